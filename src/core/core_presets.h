#pragma once

#include "cpu_settings.h"

#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>
#include <span>

// The settings that go with each core type and with each place the program starts from. The
// chooser, the compact windows, the main window's start-up and the command line all take
// them from here.
namespace CorePresets {

// What the CPU type chooser writes for a core: cache size, socket and family.
struct CorePreset
{
    CoreType core;
    int l2;
    QStringView interface;
    CpuFamily family;
    QStringView caption; // the chooser's option caption, "Palomino/Thoroughbred"
};

std::span<const CorePreset> corePresets();
const CorePreset &corePreset(CoreType core);

// Writes `cputype`, `l2`, `interface` and `amd64` in that order, as the chooser's OK does.
void applyCorePreset(CoreType core, CpuSettings &settings);

// An entry of the compact windows' core list; a choice there writes the core's whole preset,
// as the chooser's OK does.
struct CoreChoice
{
    QStringView text; // "Palomino", "T-Bred"
    CoreType core;
};
std::span<const CoreChoice> compactCoreChoices();
std::optional<CoreType> compactCoreChoice(QStringView text);

// The compact windows' multiplier list: 5 to 24 in half steps, whole numbers without a
// separator ("5", "5.5", "6" ... "24").
QStringList multiplierItems(QChar separator);

// What the main window's start-up writes before its multiplier dial first reports (the dial
// then replaces the 13 with 12.5).
void applyStartupSettings(CpuSettings &settings);
inline constexpr qint16 StartupMultiplierPosition = 145;
inline constexpr qint16 StartupFsbPosition = 67; // agrees with the 133 MHz shown at start

// What the main window shows after start-up: Palomino/Thoroughbred at 133 MHz and the
// multiplier of the start-up dial position.
const CpuSettings &startupSettings();
// The start-up settings with a core's preset applied as the chooser's OK applies it.
const CpuSettings &startupSettings(CoreType core);

// The texts under the dials before their first turn: "133MHz" and "12.5x".
QString startupFsbText();
QString startupMultiplierText();

// What a compact window writes when it loads: 133 MHz x 11.5 and the preset of its first
// core, Palomino/Thoroughbred.
void applyCompactStartSettings(CpuSettings &settings);
inline constexpr int CompactStartCoreIndex = 1; // "Palomino"
// The compact windows' FSB box as they open: "133".
QString compactStartFsbText();

// The core names a user may type: morgan, palomino, thoroughbred, barton, amd64 (any letter
// case) or the codes 1 to 4.
std::optional<CoreType> coreTypeFromName(QStringView name);
// The lower-case name of a core, as the command line writes it ("palomino" for code 2).
QString coreTypeName(CoreType core);

} // namespace CorePresets
