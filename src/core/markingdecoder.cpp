#include "markingdecoder.h"

#include "markinglines.h"

#include <QLatin1String>
#include <QStringView>
#include <QVarLengthArray>

#include <iterator>

using namespace Qt::StringLiterals;

namespace {

// Where each code point of a text starts, plus the text's end, so positions and lengths count
// whole characters. A lone surrogate counts as a character of its own.
using Bounds = QVarLengthArray<qsizetype, 32>;

Bounds boundsOf(QStringView text)
{
    Bounds bounds;
    for (qsizetype i = 0; i < text.size(); ++i) {
        bounds.append(i);
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            ++i;
    }
    bounds.append(text.size());
    return bounds;
}

// A text cut into whole characters once, then read by 1-based position.
struct Line
{
    QStringView text;
    Bounds bounds;

    explicit Line(const QString &source) : text(source), bounds(boundsOf(source)) {}

    qsizetype length() const { return bounds.size() - 1; }

    // The count characters from position; shorter where the text ends, empty past it.
    QStringView mid(qsizetype position, qsizetype count) const
    {
        const qsizetype first = position - 1;
        if (first >= length())
            return {};
        const qsizetype last = qMin(first + count, length());
        return text.sliced(bounds[first], bounds[last] - bounds[first]);
    }

    // The code character at position; 0 for none. Every code table holds ASCII only, so an
    // empty cut or a surrogate pair may safely read as "no match".
    char16_t codeAt(qsizetype position) const
    {
        const QStringView cut = mid(position, 1);
        return cut.size() == 1 ? cut[0].unicode() : u'\0';
    }
};

bool isShiftDigit(char16_t c)
{
    return c >= u'1' && c <= u'4';
}

int shiftOf(const Line &line1)
{
    // Later tests overwrite earlier ones: position 2 beats 4, which beats 3.
    int shift = 0;
    if (isShiftDigit(line1.codeAt(3)))
        shift = 2;
    if (isShiftDigit(line1.codeAt(4)))
        shift = 1;
    if (isShiftDigit(line1.codeAt(2)))
        shift = 3;
    return shift;
}

// The field labels in the window's order. A decoded field is its label, a blank and the value.
constexpr QLatin1StringView Labels[] = {
    QLatin1StringView(QT_TRANSLATE_NOOP("MarkingDecoder", "CPU type:")),
    QLatin1StringView(QT_TRANSLATE_NOOP("MarkingDecoder", "CPU speed:")),
    QLatin1StringView(QT_TRANSLATE_NOOP("MarkingDecoder", "Packaging:")),
    QLatin1StringView(QT_TRANSLATE_NOOP("MarkingDecoder", "Voltage:")),
    QLatin1StringView(QT_TRANSLATE_NOOP("MarkingDecoder", "Max temp:")),
    QLatin1StringView(QT_TRANSLATE_NOOP("MarkingDecoder", "L2 cache:")),
    QLatin1StringView(QT_TRANSLATE_NOOP("MarkingDecoder", "System bus:")),
    QLatin1StringView(QT_TRANSLATE_NOOP("MarkingDecoder", "Batch no:")),
    QLatin1StringView(QT_TRANSLATE_NOOP("MarkingDecoder", "Stepping:")),
    QLatin1StringView(QT_TRANSLATE_NOOP("MarkingDecoder", "Year:")),
    QLatin1StringView(QT_TRANSLATE_NOOP("MarkingDecoder", "Week:")),
    QLatin1StringView(QT_TRANSLATE_NOOP("MarkingDecoder", "Batch:")),
    QLatin1StringView(QT_TRANSLATE_NOOP("MarkingDecoder", "Downgraded from:")),
};

static_assert(std::size(Labels) == MarkingFields::Count &&
              size_t(MarkingField::Downgraded) + 1 == MarkingFields::Count);

using enum MarkingField;

// A decoded value from its parts.
template <typename... Parts> QString decoded(const Parts &...parts)
{
    QString text;
    text.reserve((qsizetype(parts.size()) + ...));
    (text.append(parts), ...);
    return text;
}

// One code character and the value it stands for. A letter also matches in lower case, as
// the code lines are typed either way; nothing else is folded.
struct CodeValue
{
    char16_t code;
    QLatin1StringView value;
};

constexpr CodeValue PackagingCodes[] = {
    {u'A', QLatin1StringView(QT_TRANSLATE_NOOP("MarkingDecoder", "Ceramic Pin Grid Array"))},
    {u'D', QLatin1StringView(QT_TRANSLATE_NOOP("MarkingDecoder", "Organic Pin Grid Array"))},
    {u'F', QLatin1StringView(QT_TRANSLATE_NOOP("MarkingDecoder", "Organic Pin Grid Array"))},
    {u'M', QLatin1StringView(QT_TRANSLATE_NOOP("MarkingDecoder", "Card"))},
};
constexpr CodeValue VoltageCodes[] = {
    {u'U', "1.6v"_L1},  {u'P', "1.7v"_L1},  {u'N', "1.8v"_L1},
    {u'M', "1.75v"_L1}, {u'K', "1.65v"_L1}, {u'L', "1.5v"_L1},
};
constexpr CodeValue MaxTempCodes[] = {
    {u'V', "85c"_L1},
    {u'T', "90c"_L1},
    {u'S', "95c"_L1},
    {u'Q', "100c"_L1},
};
constexpr CodeValue L2CacheCodes[] = {
    {u'1', "64kB"_L1},
    {u'2', "128kB"_L1},
    {u'3', "256kB"_L1},
    {u'4', "512kB"_L1},
};
constexpr CodeValue SystemBusCodes[] = {
    {u'B', "100MHz (200MHz DDR)"_L1},
    {u'C', "133MHz (266MHz DDR)"_L1},
    {u'D', "166MHz (333MHz DDR)"_L1},
    {u'E', "200MHz (400MHz DDR)"_L1},
};

constexpr char16_t asciiLower(char16_t c)
{
    return c >= u'A' && c <= u'Z' ? char16_t(c - u'A' + u'a') : c;
}

// A code that is not in its table leaves the field as it was.
template <size_t N>
void lookUp(const CodeValue (&table)[N], char16_t code, std::optional<QString> &value)
{
    for (const CodeValue &row : table) {
        if (code == row.code || code == asciiLower(row.code)) {
            value = QString(row.value);
            return;
        }
    }
}

} // namespace

MarkingFields MarkingFields::initialTexts()
{
    // Before the first reset the model line's labels but the voltage end in a blank.
    MarkingFields fields;
    for (const MarkingField field : {Type, Speed, Packaging, MaxTemp, L2Cache, SystemBus})
        fields[field] = QString();
    return fields;
}

QLatin1StringView MarkingFields::label(MarkingField field)
{
    return Labels[size_t(field)];
}

QString MarkingFields::text(MarkingField field) const
{
    const QLatin1StringView name = label(field);
    const std::optional<QString> &v = (*this)[field];
    return v ? name + u' ' + *v : QString(name);
}

QStringList MarkingFields::texts() const
{
    QStringList all;
    all.reserve(Count);
    for (qsizetype i = 0; i < Count; ++i)
        all.append(text(MarkingField(i)));
    return all;
}

int MarkingShift(const QString &text1)
{
    return shiftOf(Line(text1));
}

MarkingFields DecodeMarking(const QString &text1, const QString &text2, const QString &text3)
{
    MarkingFields fields = MarkingFields::initialTexts();

    const Line line1(text1);
    if (line1.length() >= CodeLineMinLength) {
        // Positions below are those of an "AXDA" line; shorter prefixes read further left.
        const int shift = shiftOf(line1);

        const QStringView prefix = line1.mid(1, 4);
        if (prefix == u"AXDA" || prefix == u"axda")
            fields[Type] = u"Thoroughbred, 0.13u"_s;

        fields[Speed] = decoded(line1.mid(5 - shift, 4), "+"_L1);

        lookUp(PackagingCodes, line1.codeAt(9 - shift), fields[Packaging]);
        lookUp(VoltageCodes, line1.codeAt(10 - shift), fields[Voltage]);
        lookUp(MaxTempCodes, line1.codeAt(11 - shift), fields[MaxTemp]);
        lookUp(L2CacheCodes, line1.codeAt(12 - shift), fields[L2Cache]);
        lookUp(SystemBusCodes, line1.codeAt(13 - shift), fields[SystemBus]);

        // A 512 kB cache means Barton, whatever the prefix said.
        if (line1.codeAt(12 - shift) == u'4')
            fields[Type] = u"Barton, 0.13u"_s;
    }

    const Line line2(text2);
    if (line2.length() >= SerialLineMinLength) {
        // Stops one short of the end: the last character of text 2 is never shown.
        fields[BatchNo] = line2.mid(line2.length() - 4, 4).toString();
        fields[Downgraded] = decoded(line2.mid(8, 2), "00+"_L1);
    }

    const Line line3(text3);
    if (line3.length() >= SteppingLineMinLength) {
        fields[Stepping] = line3.mid(1, 5).toString();
        fields[Year] = decoded("20"_L1, line3.mid(6, 2));
        fields[Week] = line3.mid(8, 2).toString();
        fields[Batch] = line3.mid(12, 1).toString();
    }
    return fields;
}

MarkingFields DecodePrinted(const QString &line1, const QString &line2, const QString &line3)
{
    using MarkingLines::withoutBlanks;
    return DecodeMarking(withoutBlanks(line1), withoutBlanks(line2), withoutBlanks(line3));
}
