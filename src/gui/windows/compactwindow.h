#pragma once

#include "settingsmodel.h"

#include <QWidget>

class KeyPressLineEdit;
class QComboBox;
class QLabel;
class QPushButton;

// formmini and formminieur: the compact calculator, one type made twice. The two differ only
// in the separator their multiplier items are written with.
class CompactWindow : public QWidget
{
    Q_OBJECT

public:
    CompactWindow(SettingsModel &model, bool commaWindow);

    // The load steps.
    void Form_Load();
    // The rating with the core, FSB and multiplier it is for: "1800+ (Palomino, 133MHz × 11.5x)".
    QString resultLine() const;

signals:
    // The window has closed (BACK or its close box); the owner destroys it.
    void closed();

protected:
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    // The controls on the client area, below the frame where the program draws one.
    void buildControls(QWidget *area);
    // Into the task bar while minimised, out of it while on the screen.
    void showInTaskBar(bool minimised);

    void Combo1_click();
    void Combo2_click(int index);
    void Text3_KeyPress(int keyAscii);
    void Text3_Change();
    void Command1_Click();
    // A valid rating shows here while `fmopen` is 1.
    void showRating();

    SettingsModel &m_model;
    bool m_commaWindow;
    // 1 after a key press in the FSB box whose character is not a digit, 0 after a digit.
    SettingValue badchar;

    QLabel *Label1 = nullptr;          // "CPU core type"
    QComboBox *Combo1 = nullptr;       // core types
    QLabel *Label7 = nullptr;          // "Front side bus (non DDR)"
    KeyPressLineEdit *Text3 = nullptr; // FSB box
    QLabel *cpumulti = nullptr;        // "CPU multiplier"
    QComboBox *Combo2 = nullptr;       // multipliers
    QLabel *Label3 = nullptr;          // rating text
    QPushButton *Command1 = nullptr;   // BACK
};
