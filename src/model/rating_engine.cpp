#include "model/rating_engine.h"

#include <QStringBuilder>

#include <cmath>
#include <limits>

namespace Module1 {

namespace {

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

void showInvalid(RatingDisplay &display)
{
    display.setRatingText(QStringLiteral("BAD+"));
    display.setClockText(QStringLiteral("Invalid CPU settings!"));
    display.setSummaryText(QStringLiteral(" "));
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

void UpdateRating(CpuSettings &settings, RatingDisplay &display, const NumberFormat &format)
{
    display.setRatingPointSize(RatingPointSize);

    const auto fsbValue = settings.cpufsb.toNumber(format);
    const auto multiplier = settings.multi.toNumber(format);
    // A pasted text that spells no number cannot be rated.
    if (!fsbValue || !multiplier) {
        showInvalid(display);
        return;
    }
    const double fsb = *fsbValue;
    const double clock = fsb * *multiplier;
    if (!std::isfinite(clock)) {
        showInvalid(display);
        return;
    }
    // "099" from a compact window counts as three characters, the number 99 as two.
    const bool fsbHasThreeChars = settings.cpufsb.length(format) >= 3;
    const CoreType core = settings.cputype;

    double bartonBonus = 0;
    if (fsbHasThreeChars && core == CoreType::Barton) {
        const int fsbClass = fsb < 183 ? 166 : 200;
        if (fsbClass == 166 && clock > 2099)
            bartonBonus = clock - 2098;
        else if (fsbClass == 200 && clock > 2099)
            bartonBonus = clock - 2000;
    }

    double coreOffset = 0;
    if (core == CoreType::Morgan)
        coreOffset = -400;
    else if (core == CoreType::Barton)
        coreOffset = 200;

    const double fsbBonus = fsbHasThreeChars ? (fsb - 133) * 3.03 : 0;

    bool valid = true;
    if (SettingValue::numberText(clock, format).size() < 3)
        valid = false;
    if (!fsbHasThreeChars)
        valid = false;

    double raw = 0;
    switch (core) {
    case CoreType::Morgan:
        raw = (1.5 * clock - 500) + (fsbBonus + coreOffset);
        break;
    case CoreType::PalominoThoroughbred:
        if (clock > 1965)
            raw = (clock * 100 / 83.29) + (fsbBonus + coreOffset);
        else
            raw = (1.5 * clock - 500) + (fsbBonus + coreOffset);
        break;
    case CoreType::Barton:
        raw = ((clock * 100 / 83.29) + (fsbBonus + coreOffset)) + bartonBonus;
        if (fsb > 199) {
            // The hundreds digit while the rating has four whole digits; a sign or a point
            // there (only from nonsense settings) counts as 0.
            const QString second = SettingValue::numberText(raw, format).mid(1, 1);
            const int digit =
                (!second.isEmpty() && second[0].isDigit()) ? second[0].digitValue() : 0;
            raw -= std::floor(digit * 10.0);
        }
        break;
    case CoreType::Amd64:
        raw = clock * 3 / 2 + 400;
        break;
    }

    int rating = 0;
    if (raw <= MaxRawRating) {
        // In 16 bits this product is at most 300 * 100; wider here so that nonsense
        // settings far below zero cannot overflow before the floor below lifts them.
        rating = int(RoundHalfUp(raw / 100)) * 100;
    } else {
        valid = false; // also NaN, which compares false above
    }
    if (rating < 100)
        rating = 100;
    const QString ratingDigits = QString::number(rating);
    if (ratingDigits.size() >= 3 && ratingDigits[2] >= u'5' && ratingDigits[2] <= u'9')
        rating += 100;

    if (!valid) {
        showInvalid(display);
        return;
    }

    // Each text is built in one piece (QStringBuilder): the terminal mode rates millions.
    const QString ratingNumber = QString::number(rating);
    const QString ratingText = ratingNumber % u'+';
    display.setRatingText(ratingText);
    display.setClockText(SettingValue::numberText(std::floor(clock), format) % u"MHz");
    const Family family = familyOf(settings.amd64, format);
    settings.interface = family.socket;
    display.setSummaryText(u"AMD " % family.name % u' ' % ratingNumber % u"+, " %
                           settings.l2.toText(format) % u"KB L2, " %
                           SettingValue::numberText(2 * fsb, format) % u"MHz bus, " %
                           settings.interface.toText(format) % u" interface");
    if (settings.fmopen.equals(1, format))
        display.setCompactRatingText(ratingText);
}

} // namespace Module1
