#pragma once

#include "cpu_settings.h"
#include "rating_engine.h"
#include "settingvalue.h"

#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>
#include <span>

// One stock processor of the chart. The option name is the key: captions repeat, and a few
// rows record a rating other than the one in their caption.
struct StockModel
{
    QString option;  // object name of its option button, "Option3"
    QString caption; // text beside the option button, "1700+"
    QString column;  // heading of its column, "AthlonXP, 133MHz"
    int rating;      // written to `chosenspeed` and compared with the current rating
    int l2;
    CoreType core;
    CpuFamily family;
    int fsb;
    double multi;
};

// All 21 rows in the chart's order: column by column, each top to bottom.
std::span<const StockModel> stockModels();
// nullptr for a name the chart does not have (there is no Option20).
const StockModel *stockModelByOption(QStringView option);

// The column headings in the chart's order, each once: "AthlonXP, 133MHz" ...
QStringList stockColumns();

// What the chart writes when it opens over a valid rating: the rating it compares with until
// a model is chosen, as a text ("2000").
void startComparison(CpuSettings &settings);

// Writes `chosenspeed`, `l2`, `cputype`, `amd64`, `cpufsb` and `multi` as numbers. The
// engine is not run: the main window keeps showing the old settings until the chart's OK.
void chooseStockModel(const StockModel &model, CpuSettings &settings);

// The verdicts, in English; the chart shows them translated (context "Comparison").
inline constexpr const char *FasterVerdict =
    QT_TRANSLATE_NOOP("Comparison", "faster than current settings");
inline constexpr const char *SlowerVerdict =
    QT_TRANSLATE_NOOP("Comparison", "slower than current settings");
inline constexpr const char *SameVerdict =
    QT_TRANSLATE_NOOP("Comparison", "Select a different setting");

struct ComparisonTexts
{
    QString percentage; // Label7
    QString verdict;    // Label8

    bool operator==(const ComparisonTexts &) const = default;
};

// The chosen rating against the rating the main window shows. None means both texts stay as
// they are: the rating is invalid, or the chosen one cannot be compared at all.
std::optional<ComparisonTexts> UpdateComparison(const Rating &current,
                                                const SettingValue &chosenspeed,
                                                const NumberFormat &format);
