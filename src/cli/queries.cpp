/*
 * Serves the terminal mode's queries from the core's presets, rating engine, stock table and
 * decoder, reading and writing every number with the point format Point. readNumber turns typed
 * text into a SettingValue. settingsFor lays a RateQuery over the start-up settings, and rate
 * passes the result to Module1::rate. ratingMap builds one RatingMap per core on first use and
 * keeps it for the life of the process.
 */
#include "queries.h"

#include "core_presets.h"
#include "dialmapping.h"

#include <memory>

using namespace Qt::StringLiterals;

namespace Queries {

namespace {

const NumberFormat Point = NumberFormat::point();

} // namespace

// The order must match the indices of MarkingFields::values and MarkingField, since
// ResultFormat::decode reads both arrays with the same index.
const std::array<QLatin1String, MarkingFields::Count> DecodeKeys{{
    "cpu_type"_L1,
    "cpu_speed"_L1,
    "packaging"_L1,
    "voltage"_L1,
    "max_temp"_L1,
    "l2_cache"_L1,
    "system_bus"_L1,
    "batch_no"_L1,
    "stepping"_L1,
    "year"_L1,
    "week"_L1,
    "batch"_L1,
    "downgraded_from"_L1,
}};

NumberReading readNumber(const QString &text)
{
    // "-5" is a number all the same, only not one a setting can have.
    const QStringView digits = text.startsWith(u'-') ? QStringView(text).sliced(1) : text;
    qsizetype digitCount = 0;
    qsizetype separators = 0;
    // Any character other than a digit, a point or a comma makes the text unreadable at once, so
    // "1e3", " 5" and "5+" are refused.
    for (const QChar c : digits) {
        if (c >= u'0' && c <= u'9')
            ++digitCount;
        else if (c == u'.' || c == u',')
            ++separators;
        else
            return {};
    }
    // "." has no digit and "1.2.3" has two separators, so both are Unreadable.
    if (digitCount == 0 || separators > 1)
        return {};
    QString pointed = digits.toString();
    // A comma is the same separator as a point: "1,5" reads as 1.5.
    pointed.replace(u',', u'.');
    const std::optional<double> value = SettingValue::readNumber(pointed, Point);
    if (!value)
        return {};
    // The sign is checked only after the digits have been read, so "-5" gives NotAboveZero rather
    // than Unreadable. "0" and "0.0" also give NotAboveZero.
    if (text.startsWith(u'-') || *value <= 0)
        return {NumberReading::NotAboveZero, *value, {}};
    // "099" has no separator, is longer than one digit and starts with 0, so it keeps its text.
    // "0.99" and "99" are stored as numbers.
    const bool leadingZeros = separators == 0 && digits.size() > 1 && digits.front() == u'0';
    return {NumberReading::Read, *value, leadingZeros ? SettingValue(text) : SettingValue(*value)};
}

QString numberText(double number)
{
    return SettingValue::numberText(number, Point);
}

const CpuSettings &startupSettings()
{
    return CorePresets::startupSettings();
}

CpuSettings settingsFor(const RateQuery &query)
{
    CpuSettings settings =
        query.core ? CorePresets::startupSettings(*query.core) : startupSettings();
    if (query.fsb)
        settings.cpufsb = *query.fsb;
    if (query.multiplier)
        settings.multi = *query.multiplier;
    return settings;
}

CoreType coreOrStartup(std::optional<CoreType> core)
{
    return core.value_or(startupSettings().cputype);
}

const RatingMap &ratingMap(std::optional<CoreType> core)
{
    // Four slots indexed by the core's value minus one, which assumes CoreType values run from 1
    // to 4.
    static std::array<std::unique_ptr<RatingMap>, 4> maps;
    const CoreType chosen = coreOrStartup(core);
    std::unique_ptr<RatingMap> &map = maps[size_t(chosen) - 1];
    if (!map)
        map = std::make_unique<RatingMap>(chosen);
    return *map;
}

RateResult rate(const RateQuery &query)
{
    const CpuSettings settings = settingsFor(query);
    // Both were stored as numbers just above.
    return RateResult{settings.cputype, settings.cpufsb.toNumber(Point).value_or(0),
                      settings.multi.toNumber(Point).value_or(0), Module1::rate(settings, Point)};
}

MarkingFields decode(const QString &line1, const QString &line2, const QString &line3)
{
    return DecodePrinted(line1, line2, line3);
}

std::vector<StockRow> stockRows(const Rating &current)
{
    std::vector<StockRow> rows;
    for (const StockModel &model : stockModels()) {
        // What choosing the model in the chart writes, then what the chart's timer shows.
        CpuSettings chosen;
        chooseStockModel(model, chosen);
        rows.push_back({&model, UpdateComparison(current, chosen.chosenspeed, Point)});
    }
    return rows;
}

} // namespace Queries
