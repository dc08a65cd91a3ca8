#pragma once

// WCAG 2 relative luminance and contrast ratio, for checking text against what lies behind it.

#include <QColor>
#include <QFont>

#include <algorithm>
#include <cmath>

namespace Contrast {

inline double channel(int value)
{
    const double c = value / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

inline double luminance(const QColor &colour)
{
    return 0.2126 * channel(colour.red()) + 0.7152 * channel(colour.green()) +
           0.0722 * channel(colour.blue());
}

// From 1 (the same colour) to 21 (black on white); AA asks 4.5 of ordinary text.
inline double ratio(const QColor &a, const QColor &b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// What WCAG 2 AA asks of a text: 4.5:1, or 3:1 for large text (18 point, or 14 point bold).
// The skin sizes its fonts in pixels at 96 dpi.
inline double requiredForAA(const QFont &font)
{
    const double points = font.pixelSize() > 0 ? font.pixelSize() * 72.0 / 96 : font.pointSizeF();
    const bool large = points >= 18 || (font.bold() && points >= 14);
    return large ? 3.0 : 4.5;
}

} // namespace Contrast
