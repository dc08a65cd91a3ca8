#include "widgets/focusradiobutton.h"

FocusRadioButton::FocusRadioButton(const QString &text, QWidget *parent)
    : QRadioButton(text, parent)
{
}

void FocusRadioButton::focusInEvent(QFocusEvent *event)
{
    QRadioButton::focusInEvent(event);
    // setChecked, not click(): the choice shows through toggled() like any other selection.
    setChecked(true);
}
