#include "cli/queries.h"

#include "decoder/markinglines.h"
#include "dials/dialmapping.h"
#include "model/core_presets.h"
#include "model/rating_engine.h"

using namespace Qt::StringLiterals;

namespace Queries {

namespace {

const NumberFormat Point = NumberFormat::point();

// Keeps the engine's texts as the main window's labels would.
class CapturedRating final : public RatingDisplay
{
public:
    void setRatingPointSize(int) override {}
    void setRatingText(const QString &text) override { rating = text; }
    void setClockText(const QString &text) override { clock = text; }
    void setSummaryText(const QString &text) override { summary = text; }
    void setCompactRatingText(const QString &) override {}

    QString rating, clock, summary;
};

// The fields' labels as strings, to compare with the texts.
std::array<QString, MarkingFields::Count> fieldLabels()
{
    std::array<QString, MarkingFields::Count> labels;
    for (size_t i = 0; i < labels.size(); ++i)
        labels[i] = MarkingFields::label(qsizetype(i));
    return labels;
}

} // namespace

const std::array<DecodeField, MarkingFields::Count> DecodeFields{{
    {&MarkingFields::typeText, "cpu_type"_L1},
    {&MarkingFields::speedText, "cpu_speed"_L1},
    {&MarkingFields::packagingText, "packaging"_L1},
    {&MarkingFields::voltageText, "voltage"_L1},
    {&MarkingFields::maxTempText, "max_temp"_L1},
    {&MarkingFields::l2CacheText, "l2_cache"_L1},
    {&MarkingFields::systemBusText, "system_bus"_L1},
    {&MarkingFields::batchNoText, "batch_no"_L1},
    {&MarkingFields::steppingText, "stepping"_L1},
    {&MarkingFields::yearText, "year"_L1},
    {&MarkingFields::weekText, "week"_L1},
    {&MarkingFields::batchText, "batch"_L1},
    {&MarkingFields::downgradedText, "downgraded_from"_L1},
}};

NumberReading readNumber(const QString &text)
{
    // "-5" is a number all the same, only not one a setting can have.
    const QStringView digits = text.startsWith(u'-') ? QStringView(text).sliced(1) : text;
    qsizetype digitCount = 0;
    qsizetype separators = 0;
    for (const QChar c : digits) {
        if (c >= u'0' && c <= u'9')
            ++digitCount;
        else if (c == u'.' || c == u',')
            ++separators;
        else
            return {};
    }
    if (digitCount == 0 || separators > 1)
        return {};
    QString pointed = digits.toString();
    pointed.replace(u',', u'.');
    const std::optional<double> value = SettingValue::readNumber(pointed, Point);
    if (!value)
        return {};
    if (text.startsWith(u'-') || *value <= 0)
        return {NumberReading::NotAboveZero};
    return {NumberReading::Read, *value};
}

QString numberText(double number)
{
    return SettingValue::numberText(number, Point);
}

const CpuSettings &startupSettings()
{
    static const CpuSettings settings = [] {
        CpuSettings s;
        CorePresets::applyStartupSettings(s);
        s.multi = DialMapping::MultiplierForPosition(CorePresets::StartupMultiplierPosition);
        return s;
    }();
    return settings;
}

CpuSettings settingsFor(const RateQuery &query)
{
    // The chooser's preset applied once per core; a batch then copies instead of rebuilding.
    static const std::array<CpuSettings, 4> withCore = [] {
        std::array<CpuSettings, 4> all;
        for (const CorePresets::CorePreset &preset : CorePresets::corePresets()) {
            CpuSettings &settings = all[size_t(preset.core) - 1];
            settings = startupSettings();
            CorePresets::applyCorePreset(preset.core, settings);
        }
        return all;
    }();
    CpuSettings settings = query.core ? withCore[size_t(*query.core) - 1] : startupSettings();
    if (query.fsb)
        settings.cpufsb = *query.fsb;
    if (query.multiplier)
        settings.multi = *query.multiplier;
    return settings;
}

RateResult rate(const RateQuery &query)
{
    CpuSettings settings = settingsFor(query);
    CapturedRating display;
    Module1::UpdateRating(settings, display, Point);
    const bool valid = display.rating != Module1::InvalidRatingText;
    // Both were stored as numbers just above.
    return RateResult{settings.cputype,
                      settings.cpufsb.toNumber(Point).value_or(0),
                      settings.multi.toNumber(Point).value_or(0),
                      std::move(display.rating),
                      std::move(display.clock),
                      std::move(display.summary),
                      valid};
}

MarkingFields decode(const QString &line1, const QString &line2, const QString &line3)
{
    // As the decoder window reads its boxes: the blanks printed in a line are left out.
    using MarkingLines::withoutBlanks;
    MarkingFields fields = MarkingFields::initialTexts();
    DecodeMarking(withoutBlanks(line1), withoutBlanks(line2), withoutBlanks(line3), fields);
    return fields;
}

QStringView fieldValue(const MarkingFields &fields, size_t index)
{
    static const std::array<QString, MarkingFields::Count> labels = fieldLabels();
    const QString &label = labels[index];
    QStringView text = fields.*DecodeFields[index].text;
    if (!text.startsWith(label))
        return text;
    text = text.sliced(label.size());
    if (text.startsWith(u' '))
        text = text.sliced(1);
    return text;
}

std::vector<StockRow> stockRows(const QString &ratingText)
{
    std::vector<StockRow> rows;
    for (const StockModel &model : stockModels()) {
        // What choosing the model in the chart writes, then what the chart's timer shows.
        CpuSettings chosen;
        chooseStockModel(model, chosen);
        rows.push_back({&model, UpdateComparison(ratingText, chosen.chosenspeed, Point)});
    }
    return rows;
}

} // namespace Queries
