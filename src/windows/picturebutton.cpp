/*
 * Draws a button from a named SVG picture fetched through Skin::art at the widget's size and pixel
 * ratio. Over the picture it paints a pressed tint or a hover tint, and a focus ring when focused.
 * Return and Enter start an animated click; other keys, Space included, go to QAbstractButton.
 */
#include "windows/picturebutton.h"

#include "windows/skinstyle.h"

#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>

PictureButton::PictureButton(const QString &artName, const QString &accessibleName, QWidget *parent)
    : QAbstractButton(parent), m_artName(artName)
{
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    setAccessibleName(accessibleName);
    // The accessible name is also set as the button text, though paintEvent never draws the text.
    setText(accessibleName);
}

QSize PictureButton::sizeHint() const
{
    // A fixed hint; the windows place these buttons with explicit geometry anyway.
    return {105, 41};
}

void PictureButton::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // animateClick shows the pressed look briefly and then emits `clicked`, just as a mouse
        // click does.
        animateClick();
        return;
    }
    QAbstractButton::keyPressEvent(event);
}

void PictureButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF box = rect();
    if (isDown())
        painter.translate(0, 1);
    painter.drawPixmap(0, 0, Skin::art(m_artName, size(), devicePixelRatioF()));

    QPainterPath shape;
    // The tint and the focus ring share one path: a rounded rectangle inset by 2 pixels, with
    // corner radius 9.
    shape.addRoundedRect(box.adjusted(2, 2, -2, -2), 9, 9);
    // The pressed tint takes priority over the hover tint, so the two are never drawn together.
    if (isDown())
        painter.fillPath(shape, QColor(0, 20, 50, 60));
    else if (underMouse())
        painter.fillPath(shape, QColor(255, 255, 255, 28));
    if (hasFocus()) {
        painter.setPen(QPen(QColor(255, 190, 40), 2));
        painter.drawPath(shape);
    }
}
