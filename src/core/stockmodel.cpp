/*
 * Holds a fixed table of stock processor models and uses it to fill settings and to compare
 * ratings. Every lookup reads the table in its own order. chooseStockModel copies a model's
 * numbers into the settings without rating them, and UpdateComparison sets the chosen speed
 * against a valid rating, wording the difference as a percentage and a verdict.
 */
#include "stockmodel.h"

#include "rating_engine.h"

#include <array>
#include <cmath>

namespace {

// The function-local statics are built once, on the first call, and live until the program ends,
// so the span from stockModels and the pointers from stockModelByOption stay valid.
const std::array<StockModel, 21> &table()
{
    using namespace Qt::StringLiterals;
    using enum CoreType;
    using enum CpuFamily;
    // Rows share these captions; stockColumns lists the five of them in the order they first
    // appear.
    static const QString xp133 = u"AthlonXP, 133MHz"_s;
    static const QString xp166 = u"AthlonXP, 166MHz"_s;
    static const QString barton166 = u"AthlonXP, 166MHz Barton"_s;
    static const QString barton200 = u"AthlonXP, 200MHz Barton"_s;
    static const QString a64 = u"Athlon64, 166MHz"_s;

    // Not every rating matches its caption: Option22 and Option21 record less, the Athlon64
    // rows 400 more. The comparison uses the recorded number, so it is kept as it stands.
    static const std::array<StockModel, 21> rows{{
        {u"Option3"_s, u"1700+"_s, xp133, 1700, 256, PalominoThoroughbred, AthlonXP, 133, 11},
        {u"Option4"_s, u"1800+"_s, xp133, 1800, 256, PalominoThoroughbred, AthlonXP, 133, 11.5},
        {u"Option5"_s, u"1900+"_s, xp133, 1900, 256, PalominoThoroughbred, AthlonXP, 133, 12},
        {u"Option6"_s, u"2000+"_s, xp133, 2000, 256, PalominoThoroughbred, AthlonXP, 133, 12.5},
        {u"Option7"_s, u"2100+"_s, xp133, 2100, 256, PalominoThoroughbred, AthlonXP, 133, 13},
        {u"Option15"_s, u"2200+"_s, xp133, 2200, 256, PalominoThoroughbred, AthlonXP, 133, 13.5},
        {u"Option2"_s, u"2300+"_s, xp133, 2300, 256, PalominoThoroughbred, AthlonXP, 133, 14},
        {u"Option16"_s, u"2400+"_s, xp133, 2400, 256, PalominoThoroughbred, AthlonXP, 133, 14.5},
        {u"Option1"_s, u"2600+"_s, xp133, 2600, 256, PalominoThoroughbred, AthlonXP, 133, 16},
        {u"Option9"_s, u"2700+"_s, xp166, 2700, 256, PalominoThoroughbred, AthlonXP, 166, 13},
        {u"Option8"_s, u"2800+"_s, xp166, 2800, 256, PalominoThoroughbred, AthlonXP, 166, 13.5},
        {u"Option10"_s, u"2500+"_s, barton166, 2500, 512, Barton, AthlonXP, 166, 11},
        {u"Option22"_s, u"2600+"_s, barton166, 2500, 512, Barton, AthlonXP, 166, 11.5},
        {u"Option11"_s, u"2800+"_s, barton166, 2800, 512, Barton, AthlonXP, 166, 12.5},
        {u"Option21"_s, u"2900+"_s, barton166, 2800, 512, Barton, AthlonXP, 166, 12.5},
        {u"Option12"_s, u"3000+"_s, barton166, 3000, 512, Barton, AthlonXP, 166, 13},
        {u"Option13"_s, u"3000+"_s, barton200, 3000, 512, Barton, AthlonXP, 200, 10.5},
        {u"Option14"_s, u"3200+"_s, barton200, 3200, 512, Barton, AthlonXP, 200, 11},
        {u"Option18"_s, u"2800+"_s, a64, 3200, 1024, Amd64, Athlon64, 166, 10},
        {u"Option17"_s, u"3100+"_s, a64, 3500, 1024, Amd64, Athlon64, 166, 11},
        {u"Option19"_s, u"3400+"_s, a64, 3800, 1024, Amd64, Athlon64, 166, 12},
    }};
    return rows;
}

} // namespace

std::span<const StockModel> stockModels()
{
    return table();
}

// Linear search on the exact option; the table's options are all distinct, and an unknown one
// gives nullptr.
const StockModel *stockModelByOption(QStringView option)
{
    for (const StockModel &model : table()) {
        if (model.option == option)
            return &model;
    }
    return nullptr;
}

QStringList stockColumns()
{
    QStringList columns;
    for (const StockModel &model : table()) {
        if (!columns.contains(model.column))
            columns.append(model.column);
    }
    return columns;
}

void startComparison(CpuSettings &settings)
{
    // Stored as text, which toNumber reads through the locale; having no separators, it reads as
    // 2000 under the point and comma formats alike.
    settings.chosenspeed = QStringLiteral("2000");
}

void chooseStockModel(const StockModel &model, CpuSettings &settings)
{
    // Each numeric field becomes a Number-kind value and the family its enum code, which the
    // engine's familyOf compares back; nothing is rated here, so the shown rating stays until the
    // settings are rated again.
    settings.chosenspeed = static_cast<double>(model.rating);
    settings.l2 = static_cast<double>(model.l2);
    settings.cputype = model.core;
    settings.amd64 = static_cast<double>(static_cast<int>(model.family));
    settings.cpufsb = static_cast<double>(model.fsb);
    settings.multi = model.multi;
}

std::optional<ComparisonTexts>
UpdateComparison(const Rating &rating, const SettingValue &chosenspeed, const NumberFormat &format)
{
    // A valid rating is always a positive whole number; nothing else is divided by.
    if (!rating.valid || rating.number <= 0)
        return std::nullopt;
    const std::optional<double> current = double(rating.number);
    // A chosen speed whose text spells no number gives none.
    const std::optional<double> chosen = chosenspeed.toNumber(format);
    if (!chosen || !std::isfinite(*chosen))
        return std::nullopt;

    // Each step rounds to a double on its own: 2300 against 2000 gives 14, not 15.
    const double quotient = *chosen / *current;
    const double scaled = quotient * 100;
    // 2300 against 2000: the quotient 1.15 is stored just below it, times 100 it stays below 115,
    // and the floor gives 114, so 14; 1700 against 2000 gives 85, so -15.
    const double percent = std::floor(scaled) - 100;
    // A chosen speed so large that the product overflows gives none.
    if (!std::isfinite(percent))
        return std::nullopt;

    ComparisonTexts texts;
    texts.percentage = SettingValue::numberText(percent, format) + u'%';
    if (*chosen > *current) {
        texts.verdict = QLatin1String(FasterVerdict);
    } else {
        // Also taken for equal values, which the check below overrides; "-15%" becomes "15%".
        texts.verdict = QLatin1String(SlowerVerdict);
        // Drops the minus sign, and keeps at most three characters.
        texts.percentage = texts.percentage.mid(1, 3);
    }
    // Checked last, so the equal case replaces both texts the else branch set.
    if (*chosen == *current) {
        texts.verdict = QLatin1String(SameVerdict);
        texts.percentage = QStringLiteral(" ");
    }
    return texts;
}
