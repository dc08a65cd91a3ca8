/*
 * Sorts code lines by their shape so that typed or pasted lines reach the right box. kindOf
 * removes the blanks and tells the lines apart by their leading ASCII letters and the digits after
 * them. pastedLines splits and trims a pasted text, and placeLines gives each line a box.
 */
#include "markinglines.h"

namespace MarkingLines {

namespace {

bool isAsciiLetter(QChar c)
{
    return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
}

bool isAsciiDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

qsizetype leadingLetters(QStringView line)
{
    qsizetype count = 0;
    while (count < line.size() && isAsciiLetter(line[count]))
        ++count;
    return count;
}

// False when the line ends before the run does, so a short line never matches.
bool digitsAt(QStringView line, qsizetype from, qsizetype count)
{
    if (line.size() < from + count)
        return false;
    for (qsizetype i = from; i < from + count; ++i) {
        if (!isAsciiDigit(line[i]))
            return false;
    }
    return true;
}

constexpr qsizetype SpeedDigits = 4;
constexpr qsizetype MaxCodePrefix = 4;
constexpr qsizetype SteppingLetters = 5;
constexpr qsizetype DateDigits = 4;

} // namespace

QString withoutBlanks(const QString &line)
{
    QString compact = line;
    compact.remove(u' ');
    return compact;
}

Kind kindOf(QStringView line)
{
    // Example: "AXDA 2500DKV4D" compacts to four letters, then 2500, then D, which makes it a code
    // line.
    const QString compact = withoutBlanks(line.toString());
    const qsizetype letters = leadingLetters(compact);
    // The speed is followed by the packaging letter.
    if (letters >= 1 && letters <= MaxCodePrefix && digitsAt(compact, letters, SpeedDigits) &&
        compact.size() > letters + SpeedDigits && isAsciiLetter(compact[letters + SpeedDigits]))
        return Kind::Code;
    // Checked after the code test, whose prefix is at most four letters, so five letters and four
    // digits, as in AIUHB0310, can only be a stepping line.
    if (letters == SteppingLetters && digitsAt(compact, letters, DateDigits))
        return Kind::Stepping;
    // Digits from the start, or after one letter.
    if (letters <= 1 && digitsAt(compact, letters, 1))
        return Kind::Serial;
    return Kind::Unknown;
}

QStringList pastedLines(const QString &text)
{
    QStringList lines;
    for (QStringView line : QStringView(text).split(u'\n')) {
        // trimmed drops any whitespace at the ends, so the carriage return of CRLF text goes too.
        const QString trimmed = line.trimmed().toString();
        if (!trimmed.isEmpty())
            lines.append(trimmed);
    }
    return lines;
}

std::array<std::optional<QString>, 3> placeLines(const QStringList &lines)
{
    std::array<std::optional<QString>, 3> boxes;
    QStringList unplaced;
    for (const QString &line : lines) {
        int box = -1;
        switch (kindOf(line)) {
        case Kind::Code:
            box = 0;
            break;
        case Kind::Serial:
            box = 1;
            break;
        case Kind::Stepping:
            box = 2;
            break;
        case Kind::Unknown:
            break;
        }
        if (box >= 0 && !boxes[size_t(box)])
            boxes[size_t(box)] = line;
        else
            unplaced.append(line);
    }
    // Unplaced lines fill the free boxes in pasted order, and any lines left once all three boxes
    // are full are dropped. Example: code, serial, code ends as code, serial, second code.
    for (const QString &line : std::as_const(unplaced)) {
        for (std::optional<QString> &box : boxes) {
            if (!box) {
                box = line;
                break;
            }
        }
    }
    return boxes;
}

} // namespace MarkingLines
