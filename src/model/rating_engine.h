#pragma once

#include "model/cpu_settings.h"

#include <QString>
#include <QStringView>

// The pieces of the summary line. Numbers and names read the same in every language; only the
// words around them may be translated.
struct RatingSummary
{
    QString family; // "AthlonXP"
    QString rating; // "2000", without the "+"
    QString l2;     // "256", in KB
    QString bus;    // "266", in MHz
    QString socket; // "Socket A"
};

// Where the engine writes its texts. The main window implements it; the compact window's
// rating label is reached through it only while `fmopen` is 1.
class RatingDisplay
{
public:
    virtual ~RatingDisplay() = default;
    virtual void setRatingPointSize(int points) = 0;
    virtual void setRatingText(const QString &text) = 0;
    virtual void setClockText(const QString &text) = 0;
    virtual void setSummaryText(const QString &text) = 0;
    virtual void setCompactRatingText(const QString &text) = 0;

    // The summary line the engine writes: "AMD AthlonXP 2000+, 256KB L2, 266MHz bus, Socket A
    // interface". A display in the user's language words it in that language.
    virtual QString summaryText(const RatingSummary &summary) const;
};

namespace Module1 {

inline constexpr int RatingPointSize = 48;
inline constexpr double MaxRawRating = 30000;

// What the engine shows for settings it cannot rate. The stock chart recognises the first.
inline constexpr QStringView InvalidRatingText = u"BAD+";
inline constexpr QStringView InvalidClockText = u"Invalid CPU settings!";
inline constexpr QStringView InvalidSummaryText = u" ";

// Halves round up: 32.5 gives 33, -2.5 gives -2. Saturates at the 16-bit bounds.
qint16 RoundHalfUp(double x);

// Turns the settings into the rating, clock and summary texts; the only code that rates.
// Writes `interface` after a valid run and nothing else of the settings.
void UpdateRating(CpuSettings &settings, RatingDisplay &display, const NumberFormat &format);

} // namespace Module1
