/*
 * Lets the base class move the focus on an arrow key, then chooses the option button the focus
 * landed on.
 */
#include "widgets/arrowradiobutton.h"

#include <QApplication>
#include <QButtonGroup>
#include <QKeyEvent>

ArrowRadioButton::ArrowRadioButton(const QString &text, QWidget *parent)
    : QRadioButton(text, parent)
{
}

void ArrowRadioButton::keyPressEvent(QKeyEvent *event)
{
    QRadioButton::keyPressEvent(event);
    switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Left:
    case Qt::Key_Right:
        break;
    default:
        return;
    }
    auto *movedTo = qobject_cast<QRadioButton *>(QApplication::focusWidget());
    // Nothing is chosen when the focus stayed here, left the group or there is no group.
    if (movedTo && movedTo != this && group() && group()->buttons().contains(movedTo))
        movedTo->setChecked(true);
}
