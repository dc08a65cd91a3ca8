#include "dialdrag.h"

#include <cmath>
#include <numbers>

namespace DialDrag {

namespace {

constexpr double FullTurn = 360;
// Straight down: the gap's halves meet here.
constexpr double GapMiddle = SweepDegrees + (FullTurn - SweepDegrees) / 2;

double normalised(double angle)
{
    const double a = std::fmod(angle, FullTurn);
    return a < 0 ? a + FullTurn : a;
}

// A turn in (-180, 180]: the short way round.
double turn(double from, double to)
{
    double d = normalised(to - from);
    if (d > FullTurn / 2)
        d -= FullTurn;
    return d;
}

bool inSweep(double angle)
{
    return angle >= 0 && angle <= SweepDegrees;
}

// Follows the pointer from the knob's own angle; a stop holds it.
Knob follow(double from, double by)
{
    const double target = from + by;
    if (target > SweepDegrees)
        return {SweepDegrees, false};
    if (target < 0)
        return {0, false};
    return {target, true};
}

} // namespace

double pointerAngle(QPointF offset)
{
    // QDial's angle: anticlockwise from the right, the minimum at 240 degrees.
    const double radians = offset.isNull() ? 0 : std::atan2(-offset.y(), offset.x());
    return normalised(240 - radians * 180 / std::numbers::pi);
}

Knob press(double pointer)
{
    const double p = normalised(pointer);
    if (inSweep(p))
        return {p, true};
    return {p <= GapMiddle ? SweepDegrees : 0, false};
}

Knob drag(Knob knob, double from, double to)
{
    const double by = turn(from, to);
    if (knob.following)
        return follow(knob.angle, by);
    // Waiting at a stop: the knob moves again once the pointer passes over it.
    const double toKnob = turn(from, knob.angle);
    const bool reaches = by >= 0 ? toKnob >= 0 && toKnob <= by : toKnob <= 0 && toKnob >= by;
    if (!reaches)
        return knob;
    return follow(knob.angle, by - toKnob);
}

int valueAt(double angle, int minimum, int maximum)
{
    return int(0.5 + minimum + (maximum - minimum) * angle / SweepDegrees);
}

} // namespace DialDrag
