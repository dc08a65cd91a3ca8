#pragma once

#include "settingvalue.h"

#include <QtGlobal>

#include <optional>

// Arithmetic between dial positions and the settings they stand for. Pure, so the handlers
// stay thin and every rule can be tested without a widget.
namespace DialMapping {

inline constexpr qint16 FsbMinPosition = 20;
inline constexpr qint16 FsbMaxPosition = 300;
// The FSB dial reaches past both ends of 20..300, so the clamp can act.
inline constexpr qint16 FsbDialMaxPosition = FsbMaxPosition + FsbMinPosition;

// 24-bit colour, red in the lowest byte.
constexpr quint32 rgb(int red, int green, int blue)
{
    return quint32(red & 0xff) | quint32(green & 0xff) << 8 | quint32(blue & 0xff) << 16;
}

// The colour both dials get before their first turn.
inline constexpr quint32 StartTint = rgb(67, 100, 150);

// For clamped positions 20 to 300.
int FsbForPosition(qint16 position);
// Whole or half step; the rounding to one decimal comes before the snap.
double MultiplierForPosition(qint16 position);

quint32 FsbTint(qint16 position);
quint32 MultiplierTint(qint16 position);

// Where the stock chart puts a dial for a model's value; none for values off the table.
std::optional<qint16> FsbDialPosition(const SettingValue &fsb, const NumberFormat &format);
std::optional<qint16> MultiplierDialPosition(const SettingValue &multi, const NumberFormat &format);

// What a key or a wheel notch asks of a dial. The dials step by the values they show: the FSB
// dial by 1 MHz, the multiplier dial by a half step; a page goes to the next 10 MHz or whole
// multiplier (133 to 140 MHz, 13.5x to 14x); the ends are 100 and 300 MHz, 5x and 24x.
enum class DialStep { Up, Down, PageUp, PageDown, ToMinimum, ToMaximum };

inline constexpr int MinFsb = 100;
inline constexpr int MaxFsb = 300;
inline constexpr double MinMultiplier = 5;
inline constexpr double MaxMultiplier = 24;
inline constexpr qint16 MultiplierMaxPosition = 360;

// The first position that shows this FSB or multiplier; values outside the dial's span are
// taken to its nearer end.
qint16 FsbPositionFor(int fsb);
qint16 MultiplierPositionFor(double multiplier);

// Where a step takes the dial from its position.
qint16 FsbStep(qint16 position, DialStep step);
qint16 MultiplierStep(qint16 position, DialStep step);

struct PresetPosition
{
    double value;
    qint16 position;
};
inline constexpr PresetPosition FsbPresets[] = {{133, 67}, {166, 113}, {200, 160}};
// 10 and 16.5 sit on 95 and 220: those are the positions that read back as the row's value.
inline constexpr PresetPosition MultiplierPresets[] = {
    {10, 95},    {10.5, 105}, {11, 115},   {11.5, 125}, {12, 135},   {12.5, 145}, {13, 150},
    {13.5, 165}, {14, 175},   {14.5, 185}, {15, 195},   {15.5, 205}, {16, 215},   {16.5, 220},
};

} // namespace DialMapping
