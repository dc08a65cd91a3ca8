#pragma once

#include "settingsmodel.h"
#include "skin/skinwindow.h"

class QLabel;
class QRadioButton;
class QTimer;
struct StockModel;

// Form3, the stock chart.
class StockChartWindow : public SkinWindow
{
    Q_OBJECT

public:
    StockChartWindow(QWidget *owner, SettingsModel &model);

    // The opening steps, run before the window is shown.
    void Form_Load();

private:
    void buildOptions();
    void Option_Click(const StockModel &model);
    void Timer1_Timer();
    void Command1_Click();

    SettingsModel &m_model;

    QLabel *Label2 = nullptr; // heading "AthlonXP, 133MHz"
    QLabel *Label3 = nullptr; // heading "AthlonXP, 166MHz"
    QLabel *Label4 = nullptr; // heading "AthlonXP, 166MHz Barton"
    QLabel *Label5 = nullptr; // heading "AthlonXP, 200MHz Barton"
    QLabel *Label6 = nullptr; // heading "Athlon64, 166MHz"
    QLabel *Label7 = nullptr; // percentage text
    QLabel *Label8 = nullptr; // verdict text
    // One option per stock model, named as the table names them (there is no Option20).
    QRadioButton *Option1 = nullptr;
    QRadioButton *Option2 = nullptr;
    QRadioButton *Option3 = nullptr;
    QRadioButton *Option4 = nullptr;
    QRadioButton *Option5 = nullptr;
    QRadioButton *Option6 = nullptr;
    QRadioButton *Option7 = nullptr;
    QRadioButton *Option8 = nullptr;
    QRadioButton *Option9 = nullptr;
    QRadioButton *Option10 = nullptr;
    QRadioButton *Option11 = nullptr;
    QRadioButton *Option12 = nullptr;
    QRadioButton *Option13 = nullptr;
    QRadioButton *Option14 = nullptr;
    QRadioButton *Option15 = nullptr;
    QRadioButton *Option16 = nullptr;
    QRadioButton *Option17 = nullptr;
    QRadioButton *Option18 = nullptr;
    QRadioButton *Option19 = nullptr;
    QRadioButton *Option21 = nullptr;
    QRadioButton *Option22 = nullptr;
    QTimer *Timer1 = nullptr; // live comparison
};
