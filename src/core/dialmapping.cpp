/*
 * Converts between dial positions and the FSB and multiplier values they show. The forward
 * formulas turn a position into a value. The reverse functions scan the positions for the first
 * one that shows at least the wanted value. The step functions combine both: they read the value
 * at the clamped position, step it, and look the result up again.
 */
#include "dialmapping.h"

#include <cmath>

namespace DialMapping {

namespace {

// Needs an exact match, so a setting that does not read as a number under the format, or reads as
// 133.5, gives none.
std::optional<qint16> presetPosition(const SettingValue &value, const NumberFormat &format,
                                     const auto &table)
{
    const auto number = value.toNumber(format);
    if (!number)
        return std::nullopt;
    for (const PresetPosition &row : table) {
        if (*number == row.value)
            return row.position;
    }
    return std::nullopt;
}

template <typename Value>
Value steppedValue(Value current, DialStep step, Value single, Value page, Value min, Value max)
{
    switch (step) {
    case DialStep::Up:
        return current + single;
    case DialStep::Down:
        return current - single;
    // A page goes to the next mark of its size (13.5x to 14x, 133 MHz to 140 MHz), so that a
    // page step never passes over a whole value.
    case DialStep::PageUp:
        // Example: 133 MHz with a page of 10 gives floor(13.3)*10+10 = 140, and 140 gives 150;
        // PageDown from 133 gives ceil(13.3)*10-10 = 130. Nothing is clamped here, since the
        // position lookup clamps.
        return Value(std::floor(double(current) / page) * page + page);
    case DialStep::PageDown:
        return Value(std::ceil(double(current) / page) * page - page);
    case DialStep::ToMinimum:
        return min;
    case DialStep::ToMaximum:
        return max;
    }
    return current;
}

} // namespace

int FsbForPosition(qint16 position)
{
    // Position 67 gives 86 + floor(47.86) = 133, 20 gives 100 and 300 gives 300.
    return 86 + int(std::floor(position / 1.4));
}

double MultiplierForPosition(qint16 position)
{
    // Position 145 gives 5 + 7.71 = 12.71, then 127 tenths, then floor(25.4)/2 = 12.5; position
    // 150 rounds to 130 tenths and gives 13.
    const double v = 5 + position / 18.8;
    // Tenths first, then down to the half step: x.0-x.4 give x, x.5-x.9 give x.5.
    const double tenths = std::round(v * 10);
    return std::floor(tenths / 5) / 2;
}

quint32 FsbTint(qint16 position)
{
    return rgb(int(std::lround(position / 1.5)), 100, 150);
}

quint32 MultiplierTint(qint16 position)
{
    return rgb(int(std::lround(position / 1.8)), 100, 150);
}

std::optional<qint16> FsbDialPosition(const SettingValue &fsb, const NumberFormat &format)
{
    return presetPosition(fsb, format, FsbPresets);
}

std::optional<qint16> MultiplierDialPosition(const SettingValue &multi, const NumberFormat &format)
{
    return presetPosition(multi, format, MultiplierPresets);
}

qint16 FsbPositionFor(int fsb)
{
    const int wanted = qBound(MinFsb, fsb, MaxFsb);
    for (qint16 position = FsbMinPosition; position < FsbMaxPosition; ++position) {
        if (FsbForPosition(position) >= wanted)
            return position;
    }
    return FsbMaxPosition;
}

qint16 MultiplierPositionFor(double multiplier)
{
    const double wanted = qBound(MinMultiplier, multiplier, MaxMultiplier);
    for (qint16 position = 0; position < MultiplierMaxPosition; ++position) {
        if (MultiplierForPosition(position) >= wanted)
            return position;
    }
    return MultiplierMaxPosition;
}

qint16 FsbStep(qint16 position, DialStep step)
{
    const int fsb = FsbForPosition(qBound(FsbMinPosition, position, FsbMaxPosition));
    // Example: 133 MHz at position 67 paged up asks for 140, which first shows at 76 (75 shows
    // 139). Down from 100 asks for 99, which the clamp returns to 100, so the dial stays at 20.
    return FsbPositionFor(steppedValue(fsb, step, 1, 10, MinFsb, MaxFsb));
}

qint16 MultiplierStep(qint16 position, DialStep step)
{
    const double multiplier =
        MultiplierForPosition(qBound(qint16(0), position, MultiplierMaxPosition));
    return MultiplierPositionFor(
        steppedValue(multiplier, step, 0.5, 1.0, MinMultiplier, MaxMultiplier));
}

} // namespace DialMapping
