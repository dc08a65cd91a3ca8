#pragma once

#include <QPointF>

// The arithmetic of dragging the rotary dial round with the mouse, as a knob with two stops.
// Angles are in degrees, clockwise from the minimum end: 0 to 300 is the sweep, above 300 the
// gap between the stops (the half next to 300 belongs to the maximum, the rest to the
// minimum), as QDial lays a non-wrapping dial out.
namespace DialDrag {

inline constexpr double SweepDegrees = 300;

// Where a pointer stands, seen from the dial's centre; `offset` is in widget coordinates
// (y grows downwards).
double pointerAngle(QPointF offset);

// The knob: where it stands, and whether it follows the pointer. After being dragged against a
// stop it waits there until the pointer comes back round to it.
struct Knob
{
    double angle = 0;
    bool following = true;

    bool operator==(const Knob &) const = default;
};

// A press sets the knob where the pointer is; a press in the gap sets the nearer stop.
Knob press(double pointer);
// The pointer moved from `from` to `to` the short way round.
Knob drag(Knob knob, double from, double to);

// The dial's value for a knob angle, rounded as QDial rounds a click.
int valueAt(double angle, int minimum, int maximum);

} // namespace DialDrag
