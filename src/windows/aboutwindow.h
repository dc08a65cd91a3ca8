#pragma once

#include "windows/skinwindow.h"

// Form5, the about window. Created once and kept for the whole run.
class AboutWindow : public SkinWindow
{
    Q_OBJECT

public:
    explicit AboutWindow(QWidget *owner);

signals:
    // "Au Revouir" in the secret window.
    void endRequested();
};
