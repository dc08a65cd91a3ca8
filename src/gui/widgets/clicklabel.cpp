/*
 * Turns mouse presses, releases and Space or Enter into pressed and clicked signals, and draws its
 * own keyboard focus ring. A click needs a left press and a left release on the label, while
 * activate() fires both signals at once. focusRing() sizes the ring from the text or picture and
 * paintFocusRing() draws it. Each focus change repaints the label and the part of the parent under
 * the ring.
 */
#include "widgets/clicklabel.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>

ClickLabel::ClickLabel(const QString &text, QWidget *parent) : QLabel(text, parent)
{
    setCursor(Qt::PointingHandCursor);
    // Strong focus makes the label a Tab stop that a click also focuses.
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
    event->accept();
    // Remembers that the left press began here, so a release after a press elsewhere clicks
    // nothing.
    if (event->button() == Qt::LeftButton)
        m_leftDown = true;
    emit pressed(event->button());
}

void ClickLabel::mouseMoveEvent(QMouseEvent *event)
{
    // Accepted so that moves with a button held never reach the parent.
    event->accept();
}

void ClickLabel::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
    if (event->button() != Qt::LeftButton || !m_leftDown)
        return;
    m_leftDown = false;
    // A release outside the label's box cancels the click.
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
        // Returns without the base, so these keys never travel on to the parent.
        return;
    default:
        QLabel::keyPressEvent(event);
    }
}

QRect ClickLabel::focusRing() const
{
    // An opaque label fills its box, so the ring stays 1 px inside it.
    if (autoFillBackground())
        return rect().adjusted(1, 1, -1, -1);
    QRect content;
    const QPixmap picture = pixmap();
    if (!picture.isNull()) {
        // Measured in logical pixels, so a high-DPI picture gets a ring of the same size.
        const QSize size = picture.deviceIndependentSize().toSize();
        content = QStyle::alignedRect(layoutDirection(), alignment(), size, contentsRect());
    } else {
        content = fontMetrics().boundingRect(contentsRect(), int(alignment()), text());
    }
    // The padding of 4 px at the sides and 2 px above and below can reach past the label's box.
    return content.adjusted(-4, -2, 4, 2);
}

void ClickLabel::setFocusRingColour(const QColor &colour)
{
    m_focusRingColour = colour;
}

void ClickLabel::paintFocusRing(QPainter &painter, QPoint offset) const
{
    // Solid and two pixels wide, so it shows at a glance.
    const QColor colour =
        m_focusRingColour.isValid() ? m_focusRingColour : palette().color(QPalette::Highlight);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(colour, 2));
    painter.setBrush(Qt::NoBrush);
    // Inset by 1 px so the 2 px pen, centred on the path, stays inside the ring's rectangle.
    painter.drawRoundedRect(QRectF(focusRing().translated(offset)).adjusted(1, 1, -1, -1), 3, 3);
    painter.restore();
}

void ClickLabel::paintEvent(QPaintEvent *event)
{
    QLabel::paintEvent(event);
    if (hasFocus()) {
        QPainter painter(this);
        paintFocusRing(painter, QPoint());
    }
}

void ClickLabel::focusInEvent(QFocusEvent *event)
{
    QLabel::focusInEvent(event);
    updateFocusRing();
}

void ClickLabel::focusOutEvent(QFocusEvent *event)
{
    QLabel::focusOutEvent(event);
    updateFocusRing();
}

void ClickLabel::updateFocusRing()
{
    update();
    // The ring can reach past the label, so the parent repaints that area too, in its own
    // coordinates and grown 2 px to cover the pen.
    if (QWidget *window = parentWidget())
        window->update(focusRing().translated(pos()).adjusted(-2, -2, 2, 2));
}
