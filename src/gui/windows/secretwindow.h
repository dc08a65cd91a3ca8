#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

// Form6, the secret window behind the about window's contact line.
class SecretWindow : public QDialog
{
    Q_OBJECT

public:
    explicit SecretWindow(QWidget *owner);

signals:
    void endRequested();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    // Centred on the about window, whole on the screen.
    void showEvent(QShowEvent *event) override;

private:
    void Command1_Click() { emit endRequested(); }

    QLabel *Picture1 = nullptr;      // cartoon
    QLabel *Label1 = nullptr;        // the joke
    QPushButton *Command1 = nullptr; // "Au Revouir": ends the program
};
