/*
 * Splits a paste into non-empty lines without carriage returns, returning at most three only when
 * at least two exist.
 */
#include "decoder/markingpaste.h"

namespace MarkingPaste {

QStringList linesForBoxes(const QString &pasted)
{
    constexpr qsizetype Boxes = 3;
    QStringList lines;
    for (QString line : pasted.split(u'\n')) {
        line.remove(u'\r');
        if (!line.isEmpty())
            lines.append(line);
    }
    if (lines.size() < 2)
        return {};
    return lines.mid(0, Boxes);
}

} // namespace MarkingPaste
