#pragma once

#include <QRadioButton>

// An option button that becomes the selected one of its group as soon as it receives the
// keyboard focus, whether by Tab, an arrow key, a click or the program moving the focus.
class FocusRadioButton : public QRadioButton
{
    Q_OBJECT

public:
    explicit FocusRadioButton(const QString &text, QWidget *parent = nullptr);

protected:
    void focusInEvent(QFocusEvent *event) override;
};
