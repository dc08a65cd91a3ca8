#pragma once

#include "dialdrag.h"
#include "dialmapping.h"

#include <QDial>

#include <functional>
#include <optional>

class QPainter;

// A rotary knob that reports every program write of its position, also one that leaves the
// position as it was, during the write. Users turn it by mouse, wheel, keyboard or assistive
// technology (QDial's accessibility); all of these raise the same event.
class RotaryDial : public QDial
{
    Q_OBJECT

public:
    explicit RotaryDial(QWidget *parent = nullptr);

    qint16 position() const { return qint16(value()); }
    // Raises PositionChanged before it returns, nested if called from a handler.
    void setPosition(qint16 position);

    quint32 colour() const { return m_colour; }
    void setColour(quint32 rgb);

    // Sets the position without raising the event (the starting position).
    void initPosition(qint16 position);

    // Where a key or a wheel notch takes the dial from a position: the dials step by the
    // values they show, not by raw positions. Without one, keys and wheel step QDial's way.
    using Stepper = std::function<qint16(qint16 position, DialMapping::DialStep step)>;
    void setStepper(Stepper stepper) { m_stepper = std::move(stepper); }

    // The values the dial shows, as assistive technology reads and sets them: the value at a
    // position, the first position that shows a value, their range and their step.
    struct Scale
    {
        double minimum;
        double maximum;
        double step;
        std::function<double(qint16 position)> valueAt;
        std::function<qint16(double value)> positionFor;
    };
    void setScale(Scale scale) { m_scale = std::move(scale); }
    const std::optional<Scale> &scale() const { return m_scale; }
    // What the dial shows now; its raw position without a scale.
    double shownValue() const;
    // Turns the dial to the step nearest `value` within the range, as the keys do.
    void setShownValue(double value);

signals:
    // No delta: the handlers read the position from the dial.
    void PositionChanged();

protected:
    void paintEvent(QPaintEvent *event) override;
    // A drag turns the dial like a knob with stops: dragged past an end, it stays there until
    // the pointer comes back round (QDial would jump to the other end halfway through the gap).
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

private:
    void onValueChanged();
    // Moves by one step as a turn would: the change event follows when the position changes.
    void step(DialMapping::DialStep step);
    double pointerAngle(const QMouseEvent *event) const;
    static void paintScale(QPainter &painter, const QColor &tint, double pointerAngle);
    static void paintKnob(QPainter &painter, const QColor &tint);
    static void paintPointer(QPainter &painter, const QColor &tint, double pointerAngle);

    quint32 m_colour = 0x966443; // RGB(67, 100, 150)
    bool m_silent = false;
    bool m_dragging = false;
    DialDrag::Knob m_knob;
    double m_pointer = 0;
    Stepper m_stepper;
    std::optional<Scale> m_scale;
    int m_wheelAngle = 0; // eighths of a degree not yet turned into notches
};
