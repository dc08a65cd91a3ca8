/*
 * Holds the fixed table of stock processor models behind the stock chart, and the comparison of a
 * chosen speed with the current rating. The chart looks up rows by option name, and
 * chooseStockModel copies a row's figures into the CPU settings. UpdateComparison turns the chosen
 * speed and the rating text into a percentage and a verdict, or returns nothing when they cannot
 * be compared.
 */
#include "stock/stockmodel.h"

#include <array>
#include <cmath>

namespace {

// The table is built once, on the first call, as function-local statics and lasts for the
// program's life, so spans and pointers into it stay valid.
const std::array<StockModel, 21> &table()
{
    using enum CoreType;
    using enum CpuFamily;
    static const QString xp133 = QStringLiteral("AthlonXP, 133MHz");
    static const QString xp166 = QStringLiteral("AthlonXP, 166MHz");
    static const QString barton166 = QStringLiteral("AthlonXP, 166MHz Barton");
    static const QString barton200 = QStringLiteral("AthlonXP, 200MHz Barton");
    static const QString a64 = QStringLiteral("Athlon64, 166MHz");

    // Option22 and Option21 record the rating below their caption, and the Athlon64 rows
    // record 400 above theirs; the chart has always compared these numbers, so keep them.
    static const std::array<StockModel, 21> rows{{
        {QStringLiteral("Option3"), QStringLiteral("1700+"), xp133, 1700, 256,
         PalominoThoroughbred, AthlonXP, 133, 11},
        {QStringLiteral("Option4"), QStringLiteral("1800+"), xp133, 1800, 256,
         PalominoThoroughbred, AthlonXP, 133, 11.5},
        {QStringLiteral("Option5"), QStringLiteral("1900+"), xp133, 1900, 256,
         PalominoThoroughbred, AthlonXP, 133, 12},
        {QStringLiteral("Option6"), QStringLiteral("2000+"), xp133, 2000, 256,
         PalominoThoroughbred, AthlonXP, 133, 12.5},
        {QStringLiteral("Option7"), QStringLiteral("2100+"), xp133, 2100, 256,
         PalominoThoroughbred, AthlonXP, 133, 13},
        {QStringLiteral("Option15"), QStringLiteral("2200+"), xp133, 2200, 256,
         PalominoThoroughbred, AthlonXP, 133, 13.5},
        {QStringLiteral("Option2"), QStringLiteral("2300+"), xp133, 2300, 256,
         PalominoThoroughbred, AthlonXP, 133, 14},
        {QStringLiteral("Option16"), QStringLiteral("2400+"), xp133, 2400, 256,
         PalominoThoroughbred, AthlonXP, 133, 14.5},
        {QStringLiteral("Option1"), QStringLiteral("2600+"), xp133, 2600, 256,
         PalominoThoroughbred, AthlonXP, 133, 16},
        {QStringLiteral("Option9"), QStringLiteral("2700+"), xp166, 2700, 256,
         PalominoThoroughbred, AthlonXP, 166, 13},
        {QStringLiteral("Option8"), QStringLiteral("2800+"), xp166, 2800, 256,
         PalominoThoroughbred, AthlonXP, 166, 13.5},
        {QStringLiteral("Option10"), QStringLiteral("2500+"), barton166, 2500, 512, Barton,
         AthlonXP, 166, 11},
        {QStringLiteral("Option22"), QStringLiteral("2600+"), barton166, 2500, 512, Barton,
         AthlonXP, 166, 11.5},
        {QStringLiteral("Option11"), QStringLiteral("2800+"), barton166, 2800, 512, Barton,
         AthlonXP, 166, 12.5},
        {QStringLiteral("Option21"), QStringLiteral("2900+"), barton166, 2800, 512, Barton,
         AthlonXP, 166, 12.5},
        {QStringLiteral("Option12"), QStringLiteral("3000+"), barton166, 3000, 512, Barton,
         AthlonXP, 166, 13},
        {QStringLiteral("Option13"), QStringLiteral("3000+"), barton200, 3000, 512, Barton,
         AthlonXP, 200, 10.5},
        {QStringLiteral("Option14"), QStringLiteral("3200+"), barton200, 3200, 512, Barton,
         AthlonXP, 200, 11},
        {QStringLiteral("Option18"), QStringLiteral("2800+"), a64, 3200, 1024, Amd64, Athlon64,
         166, 10},
        {QStringLiteral("Option17"), QStringLiteral("3100+"), a64, 3500, 1024, Amd64, Athlon64,
         166, 11},
        {QStringLiteral("Option19"), QStringLiteral("3400+"), a64, 3800, 1024, Amd64, Athlon64,
         166, 12},
    }};
    return rows;
}

} // namespace

std::span<const StockModel> stockModels()
{
    // The span covers all 21 rows in table order.
    return table();
}

const StockModel *stockModelByOption(QStringView option)
{
    // The search is linear: the first row with the name wins, and an unknown name gives nullptr.
    for (const StockModel &model : table()) {
        if (model.option == option)
            return &model;
    }
    return nullptr;
}

void chooseStockModel(const StockModel &model, CpuSettings &settings)
{
    // The family enum is stored as its int value, which is the code that familyOf in the rating
    // engine compares against; interface and fmopen are left as they were.
    settings.chosenspeed = static_cast<double>(model.rating);
    settings.l2 = static_cast<double>(model.l2);
    settings.cputype = model.core;
    settings.amd64 = static_cast<double>(static_cast<int>(model.family));
    settings.cpufsb = static_cast<double>(model.fsb);
    settings.multi = model.multi;
}

std::optional<ComparisonTexts> UpdateComparison(const QString &ratingText,
                                                const SettingValue &chosenspeed,
                                                const NumberFormat &format)
{
    if (ratingText == u"BAD+")
        return std::nullopt;

    // The engine only ever shows "BAD+" or a positive whole rating; anything else is left
    // alone rather than divided by.
    const std::optional<double> current = SettingValue(ratingText).wholePart(format);
    // readNumber drops the trailing '+', so 2000+ gives 2000; a zero or negative rating would
    // become the divisor, so the function stops here instead.
    if (!current || *current <= 0)
        return std::nullopt;
    const std::optional<double> chosen = chosenspeed.toNumber(format);
    // An empty chosen speed reads as 0 and is compared like any other value.
    if (!chosen || !std::isfinite(*chosen))
        return std::nullopt;

    // Each step rounds to a double on its own: 2300 against 2000 gives 14, not 15.
    const double quotient = *chosen / *current;
    const double scaled = quotient * 100;
    // The floor comes before the subtraction: 3000 against 2000 gives 150, so 50%; 1999 against
    // 2000 gives about 99.95, floored to 99, so -1%.
    const double percent = std::floor(scaled) - 100;
    // Multiplying by 100 can overflow for a huge chosen speed over a small rating.
    if (!std::isfinite(percent))
        return std::nullopt;

    ComparisonTexts texts;
    texts.percentage = SettingValue::numberText(percent, format) + u'%';
    // A rise of less than one percent still counts as faster: 2001 against 2000 shows 0% faster.
    if (*chosen > *current) {
        texts.verdict = QStringLiteral("faster than current settings");
    } else {
        texts.verdict = QStringLiteral("slower than current settings");
        // Drops the minus sign, and keeps at most three characters.
        texts.percentage = texts.percentage.mid(1, 3);
    }
    // This is checked last, so equal values override whatever the slower branch set.
    if (*chosen == *current) {
        texts.verdict = QStringLiteral("Select a different setting");
        texts.percentage = QStringLiteral(" ");
    }
    return texts;
}
