/*
 * Reports each key press as a character code through KeyPress before the base line edit handles
 * the key.
 */
#include "widgets/keypresslineedit.h"

#include <QKeyEvent>

KeyPressLineEdit::KeyPressLineEdit(const QString &text, QWidget *parent) : QLineEdit(text, parent)
{
}

std::optional<int> KeyPressLineEdit::characterCode(const QKeyEvent &event)
{
    const int key = event.key();
    // Some platforms leave the text of Backspace empty, others put DEL into Delete's.
    if (key == Qt::Key_Backspace)
        return 8;
    if (key == Qt::Key_Delete)
        return std::nullopt;
    const Qt::KeyboardModifiers modifiers = event.modifiers();
    // Ctrl with a letter gives 1 to 26, so Ctrl+V, the 22nd letter, gives 22. With Alt held as
    // well, the key's text decides.
    if (modifiers.testFlag(Qt::ControlModifier) && !modifiers.testFlag(Qt::AltModifier) &&
        key >= Qt::Key_A && key <= Qt::Key_Z)
        return key - Qt::Key_A + 1;
    const QString text = event.text();
    if (text.isEmpty())
        return std::nullopt;
    // Only the first UTF-16 unit of the text is reported.
    return text.front().unicode();
}

void KeyPressLineEdit::keyPressEvent(QKeyEvent *event)
{
    if (const auto code = characterCode(*event))
        emit KeyPress(*code);
    QLineEdit::keyPressEvent(event);
}
