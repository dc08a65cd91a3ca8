#pragma once

#include "windows/ratingsession.h"
#include "windows/skinwindow.h"

// Form2, the CPU type chooser.
class CpuTypeWindow : public SkinWindow
{
    Q_OBJECT

public:
    CpuTypeWindow(QWidget *owner, RatingSession session);

private:
    RatingSession m_session;
};
