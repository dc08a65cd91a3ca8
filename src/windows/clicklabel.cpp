/*
 * Turns a QLabel into a clickable control. Mouse presses are accepted here, so they do not reach
 * the window beneath. A press of any button is reported at once. A left-button click is reported
 * only when the release ends a left press that began on this label and lands inside it. Space,
 * Return and Enter go through activate(), which sends both signals the way a mouse does. A dotted
 * ring marks keyboard focus.
 */
#include "windows/clicklabel.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

ClickLabel::ClickLabel(const QString &text, QWidget *parent) : QLabel(text, parent)
{
    // StrongFocus makes the label a stop for both Tab and mouse focus, so the key handling and the
    // focus ring below can take effect.
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
}

void ClickLabel::activate()
{
    // No mouse button: a handler that reacts to presses of any button reacts to this one too.
    emit pressed(Qt::NoButton);
    emit clicked();
}

void ClickLabel::mousePressEvent(QMouseEvent *event)
{
    // Accepting every press, whatever the button, keeps it from reaching the parent window.
    event->accept();
    if (event->button() == Qt::LeftButton)
        m_leftDown = true;
    emit pressed(event->button());
}

void ClickLabel::mouseMoveEvent(QMouseEvent *event)
{
    // Moves are swallowed too, so a drag that starts on the label never moves the window.
    event->accept();
}

void ClickLabel::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
    // A release counts only when it ends a left press that began on this label; a release whose
    // press started elsewhere is ignored.
    if (event->button() != Qt::LeftButton || !m_leftDown)
        return;
    m_leftDown = false;
    // Dragging off the label before releasing cancels the click, though `pressed` has already gone
    // out.
    if (rect().contains(event->position().toPoint()))
        emit clicked();
}

void ClickLabel::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // A held key acts once, as a held mouse button does.
        if (!event->isAutoRepeat())
            activate();
        return;
    default:
        // Any other key goes to QLabel, so it can still propagate as usual.
        QLabel::keyPressEvent(event);
    }
}

void ClickLabel::paintEvent(QPaintEvent *event)
{
    QLabel::paintEvent(event);
    if (hasFocus()) {
        QPainter painter(this);
        painter.setPen(QPen(palette().color(QPalette::Highlight), 1, Qt::DotLine));
        // The rectangle is shrunk by one pixel on the right and bottom so the dotted outline stays
        // inside the widget.
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}
