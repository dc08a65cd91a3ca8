#pragma once

#include "settingsmodel.h"
#include "skin/skinwindow.h"

#include <array>
#include <utility>

class FocusRadioButton;
class QTimer;

// Form2, the CPU type chooser.
class CpuTypeWindow : public SkinWindow
{
    Q_OBJECT

public:
    CpuTypeWindow(QWidget *owner, SettingsModel &model);

private:
    void Form_Load();
    void Timer1_Timer();
    void Command1_Click();

    SettingsModel &m_model;
    // Each option and the core it stands for, in the window's order.
    std::array<std::pair<FocusRadioButton *, CoreType>, 4> m_options{};

    FocusRadioButton *Option1 = nullptr; // Morgan
    FocusRadioButton *Option2 = nullptr; // Palomino/Thoroughbred
    FocusRadioButton *Option3 = nullptr; // Barton
    FocusRadioButton *Option5 = nullptr; // AMD64
    QTimer *Timer1 = nullptr;            // one tick of preselection
};
