#pragma once

#include "windows/ratingsession.h"
#include "windows/skinwindow.h"

class FocusRadioButton;
class QTimer;

// Form2, the CPU type chooser.
class CpuTypeWindow : public SkinWindow
{
    Q_OBJECT

public:
    CpuTypeWindow(QWidget *owner, RatingSession session);

private:
    void Form_Load();
    void Timer1_Timer();
    void Command1_Click();

    RatingSession m_session;

    FocusRadioButton *Option1 = nullptr; // Morgan
    FocusRadioButton *Option2 = nullptr; // Palomino/Thoroughbred
    FocusRadioButton *Option3 = nullptr; // Barton
    FocusRadioButton *Option5 = nullptr; // AMD64
    QTimer *Timer1 = nullptr;            // one tick of preselection
};
