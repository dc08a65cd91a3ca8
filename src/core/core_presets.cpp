/*
 * Keeps the four core presets, the names users and the compact chooser give the cores, and the
 * startup values, and copies them into CpuSettings. applyCorePreset writes a preset's core, L2
 * size, interface and family; the startup functions set FSB and multiplier around it.
 * startupSettings(core) builds all four variants once and indexes them by the core's value minus
 * one, which ties CoreType to the values 1 to 4, as the digits in coreTypeFromName also do.
 */
#include "core_presets.h"

#include "dialmapping.h"

#include <array>

namespace CorePresets {

namespace {

using enum CoreType;
using enum CpuFamily;

// One row per core type: corePreset searches it by core, and startupSettings(core) places each row
// by its core value.
constexpr std::array<CorePreset, 4> Presets{{
    {Morgan, 64, u"Socket A", Duron, u"Morgan"},
    {PalominoThoroughbred, 256, u"Socket A", AthlonXP, u"Palomino/Thoroughbred"},
    {Barton, 512, u"Socket A", AthlonXP, u"Barton"},
    {Amd64, 1024, u"Socket 754", Athlon64, u"AMD64"},
}};

// Palomino and Thoroughbred rate alike.
constexpr std::array<CoreChoice, 5> CompactChoices{{
    {u"Morgan", Morgan},
    {u"Palomino", PalominoThoroughbred},
    {u"T-Bred", PalominoThoroughbred},
    {u"Barton", Barton},
    {u"AMD64", Amd64},
}};

struct CoreName
{
    QStringView name;
    CoreType core;
};

// Lower-case names for --core. The Palomino/Thoroughbred core has two, and coreTypeName gives back
// the first, "palomino".
constexpr std::array<CoreName, 5> CoreNames{{
    {u"morgan", Morgan},
    {u"palomino", PalominoThoroughbred},
    {u"thoroughbred", PalominoThoroughbred},
    {u"barton", Barton},
    {u"amd64", Amd64},
}};

constexpr double StartupFsb = 133;
constexpr double StartupMultiplier = 13;
constexpr double CompactStartFsb = 133;
constexpr double CompactStartMultiplier = 11.5;

} // namespace

std::span<const CorePreset> corePresets()
{
    return Presets;
}

const CorePreset &corePreset(CoreType core)
{
    for (const CorePreset &preset : Presets) {
        if (preset.core == core)
            return preset;
    }
    return Presets[1]; // unreachable: every CoreType has a row
}

void applyCorePreset(CoreType core, CpuSettings &settings)
{
    const CorePreset &preset = corePreset(core);
    settings.cputype = preset.core;
    settings.l2 = double(preset.l2);
    settings.interface = preset.interface.toString();
    // The family enumerator is stored as its number in the double field amd64.
    settings.amd64 = double(static_cast<int>(preset.family));
}

std::span<const CoreChoice> compactCoreChoices()
{
    return CompactChoices;
}

std::optional<CoreType> compactCoreChoice(QStringView text)
{
    for (const CoreChoice &choice : CompactChoices) {
        // An exact, case-sensitive match: "T-Bred" is found, "t-bred" is not.
        if (choice.text == text)
            return choice.core;
    }
    return std::nullopt;
}

QStringList multiplierItems(QChar separator)
{
    QStringList items;
    // Counts in halves so no fraction is summed: 10 to 48 halves gives 39 items, "5" to "24". For
    // example 25 halves gives "12", the separator and "5", as in "12,5" with a comma.
    for (int halves = 10; halves <= 48; ++halves) {
        QString item = QString::number(halves / 2);
        if (halves % 2 != 0)
            item += separator + QStringLiteral("5");
        items.append(item);
    }
    return items;
}

void applyStartupSettings(CpuSettings &settings)
{
    settings.cputype = PalominoThoroughbred;
    settings.l2 = double(corePreset(PalominoThoroughbred).l2);
    settings.interface = corePreset(PalominoThoroughbred).interface.toString();
    settings.cpufsb = StartupFsb;
    settings.multi = StartupMultiplier;
}

const CpuSettings &startupSettings()
{
    static const CpuSettings settings = [] {
        CpuSettings s;
        applyStartupSettings(s);
        // The cached settings take the multiplier of the dial position, replacing the
        // StartupMultiplier that applyStartupSettings just set.
        s.multi = DialMapping::MultiplierForPosition(StartupMultiplierPosition);
        return s;
    }();
    return settings;
}

const CpuSettings &startupSettings(CoreType core)
{
    // The chooser's preset applied once per core; a batch then copies instead of rebuilding.
    static const std::array<CpuSettings, 4> withCore = [] {
        std::array<CpuSettings, 4> all;
        for (const CorePreset &preset : Presets) {
            // Each copy starts from the startup settings, so only core, L2, interface and family
            // differ between the four.
            CpuSettings &settings = all[size_t(preset.core) - 1];
            settings = startupSettings();
            applyCorePreset(preset.core, settings);
        }
        return all;
    }();
    return withCore[size_t(core) - 1];
}

QString startupFsbText()
{
    return SettingValue::numberText(StartupFsb, NumberFormat::point()) + QStringLiteral("MHz");
}

QString startupMultiplierText()
{
    const double multiplier = DialMapping::MultiplierForPosition(StartupMultiplierPosition);
    return SettingValue::numberText(multiplier, NumberFormat::point()) + u'x';
}

QString compactStartFsbText()
{
    return SettingValue::numberText(CompactStartFsb, NumberFormat::point());
}

void applyCompactStartSettings(CpuSettings &settings)
{
    settings.cpufsb = CompactStartFsb;
    settings.multi = CompactStartMultiplier;
    applyCorePreset(compactCoreChoices()[CompactStartCoreIndex].core, settings);
}

std::optional<CoreType> coreTypeFromName(QStringView name)
{
    for (const CoreName &entry : CoreNames) {
        // Names match ignoring case, so "Barton" and "BARTON" both give Barton.
        if (name.compare(entry.name, Qt::CaseInsensitive) == 0)
            return entry.core;
    }
    // A single digit 1 to 4 becomes the CoreType of that value; "5" or "12" give nullopt.
    if (name.size() == 1 && name[0] >= u'1' && name[0] <= u'4')
        return CoreType(name[0].unicode() - u'0');
    return std::nullopt;
}

QString coreTypeName(CoreType core)
{
    for (const CoreName &entry : CoreNames) {
        if (entry.core == core)
            return entry.name.toString();
    }
    return {};
}

} // namespace CorePresets
