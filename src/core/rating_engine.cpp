#include "rating_engine.h"

#include <QStringBuilder>

#include <charconv>
#include <cmath>
#include <limits>
#include <optional>

namespace Module1 {

namespace {

// A setting "has three characters" when its text form does: the number 99 has two, the text
// "099" from a compact window three, and a clock of 93.5 four.
constexpr qsizetype MinTextLength = 3;

// The performance-rating rule of the Thoroughbred and Barton cores: clock x 100 / 83.29.
constexpr double PerformanceRatioPercent = 83.29;
// Palomino/Thoroughbred clocks up to this use the linear rule below instead.
constexpr double LinearRuleMaxClock = 1965;
// The linear rule: 1.5 x clock - 500.
constexpr double LinearRuleSlope = 1.5;
constexpr double LinearRuleOffset = -500;

// Every core but AMD64 gains 3.03 points per MHz of FSB above 133.
constexpr double FsbBonusBase = 133;
constexpr double FsbBonusPerMHz = 3.03;

constexpr double MorganOffset = -400;
constexpr double BartonOffset = 200;

// Barton: FSBs from 183 MHz count as the 200 MHz class.
constexpr double BartonClass200MinFsb = 183;
// A Barton clock above 2099 MHz earns clock - 2098 in the 166 class, clock - 2000 in the 200.
constexpr double BartonBonusMinClockExclusive = 2099;
constexpr double BartonClass166BonusBase = 2098;
constexpr double BartonClass200BonusBase = 2000;
// Above this FSB a Barton loses ten times its raw rating's hundreds digit.
constexpr double HundredsDigitPenaltyMinFsbExclusive = 199;
constexpr double HundredsDigitPenaltyFactor = 10;

// AMD64: clock x 3 / 2 + 400, with neither FSB bonus nor core offset.
constexpr double Amd64Slope = 1.5;
constexpr double Amd64Offset = 400;

constexpr int RatingStep = 100;
constexpr int MinRating = 100;

// Whole part of a finite double as a 16-bit integer, saturating instead of overflowing.
qint16 saturatingInt16(double whole)
{
    if (whole >= std::numeric_limits<qint16>::max())
        return std::numeric_limits<qint16>::max();
    if (whole <= std::numeric_limits<qint16>::min())
        return std::numeric_limits<qint16>::min();
    return static_cast<qint16>(whole);
}

struct Family
{
    QString name;
    QString socket;
};

Family familyOf(const SettingValue &amd64, const NumberFormat &format)
{
    const double code = amd64.toNumber(format).value_or(0);
    if (code == static_cast<int>(CpuFamily::Athlon64))
        return {QStringLiteral("Athlon64"), QStringLiteral("Socket 754")};
    if (code == static_cast<int>(CpuFamily::Duron))
        return {QStringLiteral("Duron"), QStringLiteral("Socket A")};
    return {QStringLiteral("AthlonXP"), QStringLiteral("Socket A")};
}

// What one run works with, read once from the settings.
struct Inputs
{
    CoreType core;
    double fsb;
    double clock;
    bool fsbHasThreeChars;
    bool clockHasThreeChars;
};

// A clock of three whole digits has three characters however it is written; only a smaller
// one needs its text laid out.
bool hasThreeChars(double number)
{
    return std::fabs(number) >= 100 || SettingValue::numberTextLength(number) >= MinTextLength;
}

std::optional<Inputs> readInputs(const CpuSettings &settings, const NumberFormat &format)
{
    const auto fsb = settings.cpufsb.toNumber(format);
    const auto multiplier = settings.multi.toNumber(format);
    // A pasted text that spells no number cannot be rated.
    if (!fsb || !multiplier)
        return std::nullopt;
    const double clock = *fsb * *multiplier;
    if (!std::isfinite(clock))
        return std::nullopt;
    return Inputs{settings.cputype, *fsb, clock, settings.cpufsb.length(format) >= MinTextLength,
                  hasThreeChars(clock)};
}

double bartonBonus(const Inputs &in)
{
    if (!in.fsbHasThreeChars || in.core != CoreType::Barton)
        return 0;
    if (in.clock <= BartonBonusMinClockExclusive)
        return 0;
    const bool class200 = in.fsb >= BartonClass200MinFsb;
    return in.clock - (class200 ? BartonClass200BonusBase : BartonClass166BonusBase);
}

double coreOffset(CoreType core)
{
    switch (core) {
    case CoreType::Morgan:
        return MorganOffset;
    case CoreType::Barton:
        return BartonOffset;
    case CoreType::PalominoThoroughbred:
    case CoreType::Amd64:
        break;
    }
    return 0;
}

double fsbBonus(const Inputs &in)
{
    return in.fsbHasThreeChars ? (in.fsb - FsbBonusBase) * FsbBonusPerMHz : 0;
}

double linearRule(double clock)
{
    return LinearRuleSlope * clock + LinearRuleOffset;
}

double performanceRatioRule(double clock)
{
    return clock * 100 / PerformanceRatioPercent;
}

// Ten times the raw rating's second character: its hundreds digit while it has four whole
// digits. A sign or a point there (only from nonsense settings) counts as 0.
double hundredsDigitPenalty(double raw)
{
    const QChar second = SettingValue::numberTextChar(raw, 1);
    const int digit = second.isDigit() ? second.digitValue() : 0;
    return std::floor(digit * HundredsDigitPenaltyFactor);
}

double rawRating(const Inputs &in)
{
    const double bonuses = fsbBonus(in) + coreOffset(in.core);
    switch (in.core) {
    case CoreType::Morgan:
        return linearRule(in.clock) + bonuses;
    case CoreType::PalominoThoroughbred:
        return (in.clock > LinearRuleMaxClock ? performanceRatioRule(in.clock)
                                              : linearRule(in.clock)) +
               bonuses;
    case CoreType::Barton: {
        const double raw = performanceRatioRule(in.clock) + bonuses + bartonBonus(in);
        return in.fsb > HundredsDigitPenaltyMinFsbExclusive ? raw - hundredsDigitPenalty(raw) : raw;
    }
    case CoreType::Amd64:
        return in.clock * Amd64Slope + Amd64Offset;
    }
    return 0;
}

// Rounded to a hundred, floored at 100, and a five-digit rating whose hundreds digit is 5 to
// 9 goes up one more hundred. None above the ceiling (and for NaN).
std::optional<int> displayedRating(double raw)
{
    if (!(raw <= MaxRawRating))
        return std::nullopt;
    // In 16 bits this product is at most 300 * 100; wider here so that nonsense settings far
    // below zero cannot overflow before the floor lifts them.
    int rating = int(RoundHalfUp(raw / RatingStep)) * RatingStep;
    rating = qMax(rating, MinRating);
    char digits[16];
    const qsizetype size = std::to_chars(digits, digits + sizeof digits, rating).ptr - digits;
    if (size >= 3 && digits[2] >= '5' && digits[2] <= '9')
        rating += RatingStep;
    return rating;
}

Rating invalid()
{
    Rating r;
    r.text = InvalidRatingText.toString();
    r.clock = InvalidClockText.toString();
    r.pointSize = RatingPointSize;
    return r;
}

Rating valid(int rating, const Inputs &in, const CpuSettings &settings, const NumberFormat &format)
{
    // Each text is built in one piece (QStringBuilder): the terminal mode rates millions.
    Rating r;
    r.valid = true;
    r.number = rating;
    const QString ratingNumber = QString::number(rating);
    r.text = ratingNumber % u'+';
    r.clock = SettingValue::numberText(std::floor(in.clock), format) % u"MHz";
    const Family family = familyOf(settings.amd64, format);
    r.interface = family.socket;
    r.summary = RatingSummary{family.name, ratingNumber, settings.l2.toText(format),
                              SettingValue::numberText(2 * in.fsb, format), family.socket};
    r.pointSize = RatingPointSize;
    return r;
}

} // namespace

qint16 RoundHalfUp(double x)
{
    if (std::isnan(x))
        return 0;
    const double whole = std::floor(x);
    const double result = std::floor(x + 0.5) > whole ? whole + 1 : whole;
    return saturatingInt16(result);
}

namespace {

// The rules without the texts: the inputs read and the rating they give, if any.
struct Rated
{
    std::optional<Inputs> inputs;
    std::optional<int> rating;
};

Rated rated(const CpuSettings &settings, const NumberFormat &format)
{
    Rated r{readInputs(settings, format), std::nullopt};
    if (r.inputs && r.inputs->fsbHasThreeChars && r.inputs->clockHasThreeChars)
        r.rating = displayedRating(rawRating(*r.inputs));
    return r;
}

} // namespace

Rating rate(const CpuSettings &settings, const NumberFormat &format)
{
    const Rated r = rated(settings, format);
    return r.rating ? valid(*r.rating, *r.inputs, settings, format) : invalid();
}

std::optional<int> ratingNumber(const CpuSettings &settings, const NumberFormat &format)
{
    return rated(settings, format).rating;
}

} // namespace Module1

QString Rating::summaryText() const
{
    if (!valid)
        return Module1::InvalidSummaryText.toString();
    // In one piece (QStringBuilder): the terminal mode rates millions.
    const RatingSummary &s = summary;
    return u"AMD " % s.family % u' ' % s.rating % u"+, " % s.l2 % u"KB L2, " % s.bus %
           u"MHz bus, " % s.socket % u" interface";
}
