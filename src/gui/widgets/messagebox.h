#pragma once

#include <QString>

class QWidget;

// The program's message box: its title, an OK button only, no icon. Blocks until dismissed.
void showKorvaloMessage(QWidget *owner, const QString &text);
