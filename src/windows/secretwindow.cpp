/*
 * Holds the secret dialog; the constructor sets only its object name and title.
 */
#include "windows/secretwindow.h"

SecretWindow::SecretWindow(QWidget *owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("Form6"));
    setWindowTitle(QStringLiteral("FRENCHMAN POWER!"));
}
