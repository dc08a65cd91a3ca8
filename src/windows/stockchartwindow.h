#pragma once

#include "windows/ratingsession.h"
#include "windows/skinwindow.h"

// Form3, the stock chart.
class StockChartWindow : public SkinWindow
{
    Q_OBJECT

public:
    StockChartWindow(QWidget *owner, RatingSession session);

    // The opening steps, run before the window is shown.
    void Form_Load();

private:
    RatingSession m_session;
};
