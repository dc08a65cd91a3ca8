#pragma once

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

private:
    void onValueChanged();

    quint32 m_colour = 0x966443; // RGB(67, 100, 150)
    bool m_silent = false;
};
