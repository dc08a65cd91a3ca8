#pragma once

#include <QLineEdit>

#include <optional>

class QKeyEvent;

// A one-line text box that reports the character code of each key press before the box
// handles the key, so a filter can look at the character before it lands. Keys that produce
// no character (Delete, cursor keys, modifiers alone) report nothing. The key is never
// blocked here.
class KeyPressLineEdit : public QLineEdit
{
    Q_OBJECT

public:
    explicit KeyPressLineEdit(const QString &text, QWidget *parent = nullptr);

    // The code a key press carries: its first character, the control code of Ctrl with a
    // letter (Ctrl+V is 22), 8 for Backspace; none for keys without a character.
    static std::optional<int> characterCode(const QKeyEvent &event);

signals:
    void KeyPress(int keyAscii);

protected:
    void keyPressEvent(QKeyEvent *event) override;
};
