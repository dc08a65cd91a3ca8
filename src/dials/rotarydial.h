#pragma once

#include "dials/dialdrag.h"

#include <QDial>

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

private:
    void onValueChanged();
    double pointerAngle(const QMouseEvent *event) const;

    quint32 m_colour = 0x966443; // RGB(67, 100, 150)
    bool m_silent = false;
    bool m_dragging = false;
    DialDrag::Knob m_knob;
    double m_pointer = 0;
};
