#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

#include <array>
#include <optional>

// The code lines as people bring them: typed with the blanks printed on the package, or
// copied several at a time from a list, in any order.
namespace MarkingLines {

// The line as the decoder reads it: every blank (space) left out ("AQXEA 0345MPMW" reads as
// "AQXEA0345MPMW"). The decoder itself counts fixed positions and takes the line as given.
QString withoutBlanks(const QString &line);

enum class Kind {
    Code,     // the model code line: letters, the speed's four digits, a letter ("AXDA2500D...")
    Serial,   // the batch and downgrade line: digits, at most one letter before them
    Stepping, // five letters, then the date code ("AIUHB0310...")
    Unknown,
};
Kind kindOf(QStringView line);

// The lines of a pasted text: split at line ends, blanks at either end dropped, empty lines
// left out.
QStringList pastedLines(const QString &text);

// Which box each line belongs in: the code line in the first, the serial line in the second,
// the stepping line in the third, whatever their order; a line that cannot be told apart (or a
// second line of a kind) takes the next free box. Boxes no line goes to are empty.
std::array<std::optional<QString>, 3> placeLines(const QStringList &lines);

} // namespace MarkingLines
