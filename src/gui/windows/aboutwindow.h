#pragma once

#include "skin/skinwindow.h"

class ClickLabel;

// Form5, the about window. Created once and kept for the whole run.
class AboutWindow : public SkinWindow
{
    Q_OBJECT

public:
    explicit AboutWindow(QWidget *owner);

signals:
    // "Au Revouir" in the secret window.
    void endRequested();

private:
    void Command1_Click() { leaveFromOk(); }
    void Label5_click();

    QLabel *Label2 = nullptr;       // notice text
    QLabel *Picture1 = nullptr;     // logo
    QLabel *Label3 = nullptr;       // "Thanks goes to..."
    QLabel *Label4 = nullptr;       // thanks list
    ClickLabel *Label5 = nullptr;   // contact line, the way to the secret window
    QLabel *versionLabel = nullptr; // the version, small, in the empty top left corner
};
