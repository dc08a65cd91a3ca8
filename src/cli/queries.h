#pragma once

#include "cpu_settings.h"
#include "markingdecoder.h"
#include "rating_engine.h"
#include "ratingmap.h"
#include "stockmodel.h"

#include <QLatin1String>
#include <QString>
#include <QStringView>

#include <array>
#include <optional>
#include <vector>

// What the terminal mode asks of the core. Every answer comes from the code the windows run:
// the start-up settings and core presets, the rating engine, the stock table and its
// comparison, the marking decoder. Numbers are read and written with a point.
namespace Queries {

// A setting's number typed on the command line or in batch input: digits with at most one
// point or comma before the fraction, whatever the user's locale. No sign, blank, thousands
// separator, exponent or trailing "+": a value no dial or box could hold is refused, not rated.
struct NumberReading
{
    enum Status { Read, Unreadable, NotAboveZero };
    Status status = Unreadable;
    double value = 0;
    // The value as the settings hold it: a whole number written with leading zeros ("099")
    // keeps its text, as the compact window's FSB box keeps what was typed, so that it rates
    // as there; any other number is the number.
    SettingValue setting;
};
NumberReading readNumber(const QString &text);
// A number as results write it: the settings' text form, with a point.
QString numberText(double number);

// What the main window shows after start-up: Palomino/Thoroughbred at 133 MHz and the
// multiplier of the start-up dial position.
const CpuSettings &startupSettings();

// The start-up settings changed as a query says; an absent core keeps the start-up core as it
// is, a given one is applied as the CPU type chooser applies it.
struct RateQuery
{
    std::optional<CoreType> core;
    std::optional<SettingValue> fsb;
    std::optional<SettingValue> multiplier;
};
CpuSettings settingsFor(const RateQuery &query);

// The core a query names, or the start-up core.
CoreType coreOrStartup(std::optional<CoreType> core);
// The rating map of that core, made once.
const RatingMap &ratingMap(std::optional<CoreType> core);

// The setting a query asked for and what the engine made of it.
struct RateResult
{
    CoreType core;
    double fsb;
    double multiplier;
    Rating rating;
};
RateResult rate(const RateQuery &query);

// What the decoder window shows for these lines, as printed.
MarkingFields decode(const QString &line1, const QString &line2, const QString &line3);

// The key each decoded field has in JSON, in the window's order.
extern const std::array<QLatin1String, MarkingFields::Count> DecodeKeys;

// One stock model against a rating; no comparison when the rating is invalid.
struct StockRow
{
    const StockModel *model;
    std::optional<ComparisonTexts> comparison;
};
std::vector<StockRow> stockRows(const Rating &current);

} // namespace Queries
