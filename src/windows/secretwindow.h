#pragma once

#include <QDialog>

// Form6, the secret window behind the about window's contact line.
class SecretWindow : public QDialog
{
    Q_OBJECT

public:
    explicit SecretWindow(QWidget *owner);

signals:
    void endRequested();
};
