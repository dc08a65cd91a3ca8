/*
 * A QDial that paints its own tinted knob and scale in a 200-unit square. Its keys, wheel and
 * shown value can go through an optional stepper and scale. With m_stepper set, keys and wheel
 * notches become DialStep calls; without it, QDial handles them. Mouse drags follow a knob angle
 * kept by DialDrag rather than jumping to where the pointer is released. Every value change raises
 * PositionChanged unless initPosition sets the value silently, and setPosition raises it even when
 * the value is unchanged.
 */
#include "widgets/rotarydial.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QWheelEvent>

#include <cmath>

namespace {

QColor fromPacked(quint32 rgb)
{
    // The low byte is red, the next green, then blue; for example, 0x0000ff gives red 255.
    return QColor(int(rgb & 0xff), int(rgb >> 8 & 0xff), int(rgb >> 16 & 0xff));
}

// QDial's own non-wrapping sweep, so mouse and paint agree.
constexpr double SweepDegrees = DialDrag::SweepDegrees;

} // namespace

RotaryDial::RotaryDial(QWidget *parent) : QDial(parent)
{
    // Non-wrapping keeps the value inside the sweep that paintEvent and the drag code use.
    setWrapping(false);
    setNotchesVisible(false);
    setFocusPolicy(Qt::StrongFocus);
    setSingleStep(1);
    setPageStep(10);
    connect(this, &QAbstractSlider::valueChanged, this, &RotaryDial::onValueChanged);
}

void RotaryDial::setPosition(qint16 position)
{
    // setValue with the current value emits no valueChanged, so the signal is raised directly and
    // listeners hear every call.
    if (position == value()) {
        emit PositionChanged();
        return;
    }
    setValue(position); // the valueChanged connection raises the event
}

void RotaryDial::initPosition(qint16 position)
{
    // setValue emits valueChanged synchronously, so m_silent must be set before the call and
    // cleared after for onValueChanged to stay quiet.
    m_silent = true;
    setValue(position);
    m_silent = false;
}

void RotaryDial::setColour(quint32 rgb)
{
    // Only the lower 24 bits are kept; repaint draws the new tint at once rather than queuing it.
    m_colour = rgb & 0xffffff;
    repaint();
}

double RotaryDial::shownValue() const
{
    return m_scale ? m_scale->valueAt(position()) : double(position());
}

void RotaryDial::setShownValue(double value)
{
    if (!m_scale) {
        setValue(int(std::lround(value)));
        return;
    }
    const Scale &s = *m_scale;
    // The value is clamped to the scale and snapped to the nearest step from its minimum. For
    // example, with minimum 100 and step 0.5, a value of 101.3 gives 2.6 steps, rounded to 3,
    // which is 101.5.
    const double steps = std::round((qBound(s.minimum, value, s.maximum) - s.minimum) / s.step);
    setValue(s.positionFor(s.minimum + steps * s.step));
}

void RotaryDial::step(DialMapping::DialStep step)
{
    // Calls m_stepper without a check; the key and wheel handlers call this only when it is set.
    setValue(m_stepper(position(), step));
}

void RotaryDial::keyPressEvent(QKeyEvent *event)
{
    using enum DialMapping::DialStep;
    if (!m_stepper) {
        QDial::keyPressEvent(event);
        return;
    }
    switch (event->key()) {
    case Qt::Key_Right:
    case Qt::Key_Up:
        step(Up);
        break;
    case Qt::Key_Left:
    case Qt::Key_Down:
        step(Down);
        break;
    case Qt::Key_PageUp:
        step(PageUp);
        break;
    case Qt::Key_PageDown:
        step(PageDown);
        break;
    case Qt::Key_Home:
        step(ToMinimum);
        break;
    case Qt::Key_End:
        step(ToMaximum);
        break;
    default:
        QDial::keyPressEvent(event);
        return;
    }
    // The event is accepted only for keys handled here; the rest go to QDial.
    event->accept();
}

void RotaryDial::wheelEvent(QWheelEvent *event)
{
    if (!m_stepper) {
        QDial::wheelEvent(event);
        return;
    }
    // One notch (15 degrees) is one step, up turning the dial up; a smooth wheel's small
    // deltas add up to notches.
    constexpr int Notch = 120;
    // Vertical delta is preferred and horizontal used otherwise. The remainder carries across
    // events: deltas of 40, 40 and 50 make one step with 10 left over.
    m_wheelAngle +=
        event->angleDelta().y() != 0 ? event->angleDelta().y() : event->angleDelta().x();
    while (m_wheelAngle >= Notch) {
        m_wheelAngle -= Notch;
        step(DialMapping::DialStep::Up);
    }
    while (m_wheelAngle <= -Notch) {
        m_wheelAngle += Notch;
        step(DialMapping::DialStep::Down);
    }
    event->accept();
}

void RotaryDial::onValueChanged()
{
    if (!m_silent)
        emit PositionChanged();
}

double RotaryDial::pointerAngle(const QMouseEvent *event) const
{
    // The whole pixel the pointer is on, as QDial reads a click.
    const QPoint at = event->position().toPoint();
    // Measured from the widget's centre, where paintEvent places the knob.
    return DialDrag::pointerAngle(QPointF(at.x() - width() / 2.0, at.y() - height() / 2.0));
}

void RotaryDial::mousePressEvent(QMouseEvent *event)
{
    // QDial sets the value where the pointer is, or refuses the press.
    QDial::mousePressEvent(event);
    // A drag starts only if QDial accepted the press; the pointer and knob angles recorded here
    // are the base for mouseMoveEvent.
    m_dragging = event->isAccepted();
    if (m_dragging) {
        m_pointer = pointerAngle(event);
        m_knob = DialDrag::press(m_pointer);
    }
}

void RotaryDial::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_dragging || !(event->buttons() & Qt::LeftButton)) {
        QDial::mouseMoveEvent(event);
        return;
    }
    event->accept();
    const double pointer = pointerAngle(event);
    // The knob moves by the pointer's change since the last event, not to the pointer's absolute
    // angle.
    m_knob = DialDrag::drag(m_knob, m_pointer, pointer);
    m_pointer = pointer;
    setSliderPosition(DialDrag::valueAt(m_knob.angle, minimum(), maximum()));
}

void RotaryDial::mouseReleaseEvent(QMouseEvent *event)
{
    // Only the release of the left button, with no other button still held, ends the drag here.
    if (!m_dragging || event->button() != Qt::LeftButton || event->buttons() != Qt::NoButton) {
        QDial::mouseReleaseEvent(event);
        return;
    }
    // QDial would set the value where the pointer is let go; the knob stays where it is.
    event->accept();
    m_dragging = false;
    setSliderDown(false);
}

void RotaryDial::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const int side = qMin(width(), height());
    painter.translate(width() / 2.0, height() / 2.0);
    // All drawing uses a 200 × 200 square centred on the widget, scaled to its smaller side.
    painter.scale(side / 200.0, side / 200.0);

    const QColor tint = fromPacked(m_colour);
    // A span of 1 when minimum equals maximum avoids dividing by zero. The minimum maps to
    // −SweepDegrees/2 and the maximum to +SweepDegrees/2.
    const double span = maximum() > minimum() ? maximum() - minimum() : 1;
    const double pointerAngle = -SweepDegrees / 2 + SweepDegrees * (value() - minimum()) / span;
    paintScale(painter, tint, pointerAngle);
    paintKnob(painter, tint);
    paintPointer(painter, tint, pointerAngle);

    if (hasFocus()) {
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(palette().color(QPalette::Highlight), 2, Qt::DotLine));
        // At radius 98, the focus ring lies just inside the 100-unit half side.
        painter.drawEllipse(QPointF(0, 0), 98, 98);
    }
}

// Scale marks around the knob; the marks the pointer has passed light up.
void RotaryDial::paintScale(QPainter &painter, const QColor &tint, double pointerAngle)
{
    // 31 marks with every fifth major, which gives 7 major marks at both ends and every sixth of
    // the sweep.
    constexpr int Marks = 31;
    for (int i = 0; i < Marks; ++i) {
        const double angle = -SweepDegrees / 2 + SweepDegrees * i / (Marks - 1);
        const bool major = i % 5 == 0;
        // The 0.01 degree allowance counts a mark at the pointer's own angle as passed despite
        // rounding.
        const bool passed = angle <= pointerAngle + 0.01;
        painter.save();
        painter.rotate(angle);
        painter.setPen(QPen(passed ? tint.lighter(115) : QColor(176, 190, 206), major ? 4 : 2.5,
                            Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(QPointF(0, -94), QPointF(0, major ? -80 : -85));
        painter.restore();
    }
}

// The knob's body: a soft drop shade, a tinted rim and a brushed face.
void RotaryDial::paintKnob(QPainter &painter, const QColor &tint)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 40));
    // The shadow is offset down and right, under the rim drawn next.
    painter.drawEllipse(QPointF(2, 4), 74, 74);

    QRadialGradient rim(QPointF(-20, -26), 110);
    rim.setColorAt(0, tint.lighter(160));
    rim.setColorAt(0.6, tint);
    rim.setColorAt(1, tint.darker(160));
    painter.setBrush(rim);
    painter.setPen(QPen(tint.darker(200), 1.5));
    painter.drawEllipse(QPointF(0, 0), 72, 72);

    QRadialGradient face(QPointF(-14, -18), 80);
    face.setColorAt(0, QColor(252, 253, 255));
    face.setColorAt(0.7, QColor(214, 222, 232));
    face.setColorAt(1, QColor(176, 188, 204));
    painter.setBrush(face);
    painter.setPen(QPen(QColor(120, 134, 152), 1));
    painter.drawEllipse(QPointF(0, 0), 56, 56);
}

// The grip ridges and the pointer, turned with the knob, and the cap in the middle.
void RotaryDial::paintPointer(QPainter &painter, const QColor &tint, double pointerAngle)
{
    painter.save();
    painter.rotate(pointerAngle);
    painter.setPen(QPen(QColor(255, 255, 255, 120), 1.2));
    // 24 ridges, each turned 15 degrees from the last, go once around the knob.
    for (int i = 0; i < 24; ++i) {
        painter.drawLine(QPointF(0, -62), QPointF(0, -70));
        painter.rotate(15);
    }
    painter.restore();

    painter.save();
    painter.rotate(pointerAngle);
    painter.setPen(Qt::NoPen);
    painter.setBrush(tint.darker(170));
    QPainterPath pointer;
    pointer.addRoundedRect(QRectF(-4.5, -52, 9, 30), 4.5, 4.5);
    painter.drawPath(pointer);
    painter.restore();

    painter.setBrush(QColor(255, 255, 255, 150));
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(QPointF(0, 0), 9, 9);
}
