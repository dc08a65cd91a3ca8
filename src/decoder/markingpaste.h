#pragma once

#include <QString>
#include <QStringList>

// Collectors copy a package's code lines from a list and paste them into the first box at once.
namespace MarkingPaste {

// The texts for the code-line boxes, in order, from a paste of several lines: one line each,
// line ends and blank lines dropped, lines past the third left out. A box without a line here
// keeps its text. Empty for a paste of one line, which the box takes like typed text.
QStringList linesForBoxes(const QString &pasted);

} // namespace MarkingPaste
