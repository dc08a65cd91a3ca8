#pragma once

#include "cpu_settings.h"

#include <QString>
#include <QStringView>

#include <optional>

// The pieces of the summary line. Numbers and names read the same in every language; only the
// words around them may be translated.
struct RatingSummary
{
    QString family; // "AthlonXP"
    QString rating; // "2000", without the "+"
    QString l2;     // "256", in KB
    QString bus;    // "266", in MHz
    QString socket; // "Socket A"

    bool operator==(const RatingSummary &) const = default;
};

// What the engine makes of one setting. Every view reads this value: the main window words the
// summary in the user's language, the terminal mode writes it in English.
struct Rating
{
    bool valid = false;
    int number = 0; // 2000; 0 for settings that cannot be rated
    QString text;   // "2000+", or InvalidRatingText
    QString clock;  // "1663MHz", or InvalidClockText
    RatingSummary summary;
    QString interface; // the socket of the family, which a valid run writes to the settings
    int pointSize = 0; // of the rating text

    // "AMD AthlonXP 2000+, 256KB L2, 266MHz bus, Socket A interface"; InvalidSummaryText
    // when invalid.
    QString summaryText() const;

    bool operator==(const Rating &) const = default;
};

namespace Module1 {

inline constexpr int RatingPointSize = 48;
inline constexpr double MaxRawRating = 30000;

// What the engine shows for settings it cannot rate.
inline constexpr QStringView InvalidRatingText = u"BAD+";
inline constexpr QStringView InvalidClockText = u"Invalid CPU settings!";
inline constexpr QStringView InvalidSummaryText = u" ";

// Halves round up: 32.5 gives 33, -2.5 gives -2. Saturates at the 16-bit bounds.
qint16 RoundHalfUp(double x);

// Rates a setting; the only code that does.
Rating rate(const CpuSettings &settings, const NumberFormat &format);
// Only the number rate() gives a valid setting, none for an invalid one; without the texts,
// for the rating map's thousands of cells.
std::optional<int> ratingNumber(const CpuSettings &settings, const NumberFormat &format);

} // namespace Module1
