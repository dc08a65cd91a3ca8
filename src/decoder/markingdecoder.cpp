#include "decoder/markingdecoder.h"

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

enum Field {
    Type,
    Speed,
    Packaging,
    Voltage,
    MaxTemp,
    L2Cache,
    SystemBus,
    BatchNo,
    Stepping,
    Year,
    Week,
    Batch,
    Downgraded
};
static_assert(std::size(Labels) == MarkingFields::Count && Downgraded + 1 == MarkingFields::Count);
static_assert(Packaging == MarkingFields::PackagingIndex);

// A decoded field: its label, a blank, then its value in parts.
template <typename... Parts> QString decoded(Field field, const Parts &...parts)
{
    const QLatin1StringView label = Labels[field];
    QString text;
    text.reserve(label.size() + 1 + (qsizetype(parts.size()) + ...));
    text.append(label).append(u' ');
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
void lookUp(const CodeValue (&table)[N], char16_t code, Field field, QString &text)
{
    for (const CodeValue &row : table) {
        if (code == row.code || code == asciiLower(row.code)) {
            text = decoded(field, row.value);
            return;
        }
    }
}

MarkingFields fromTexts(const QStringList &texts)
{
    return {texts[0], texts[1], texts[2], texts[3],  texts[4],  texts[5], texts[6],
            texts[7], texts[8], texts[9], texts[10], texts[11], texts[12]};
}

} // namespace

MarkingFields MarkingFields::resetTexts()
{
    QStringList texts;
    for (const QLatin1StringView label : Labels)
        texts.append(label);
    texts[Year] += u' ';
    return fromTexts(texts);
}

MarkingFields MarkingFields::initialTexts()
{
    // Before the first reset the model line's labels but the voltage end in a blank.
    QStringList texts;
    for (const QLatin1StringView label : Labels)
        texts.append(label);
    for (const Field field : {Type, Speed, Packaging, MaxTemp, L2Cache, SystemBus})
        texts[field] += u' ';
    return fromTexts(texts);
}

QLatin1StringView MarkingFields::label(qsizetype index)
{
    return Labels[index];
}

QStringList MarkingFields::texts() const
{
    return {typeText,    speedText,     packagingText, voltageText,  maxTempText,
            l2CacheText, systemBusText, batchNoText,   steppingText, yearText,
            weekText,    batchText,     downgradedText};
}

int MarkingShift(const QString &text1)
{
    return shiftOf(Line(text1));
}

void DecodeMarking(const QString &text1, const QString &text2, const QString &text3,
                   MarkingFields &fields)
{
    const Line line1(text1);
    const Line line2(text2);
    if (line1.length() <= 9 || line2.length() <= 9)
        return;
    const Line line3(text3);
    if (line3.length() <= 10) {
        fields = MarkingFields::resetTexts();
        return;
    }

    // Positions below are those of an "AXDA" line; shorter prefixes read further left.
    const int shift = shiftOf(line1);

    const QStringView prefix = line1.mid(1, 4);
    if (prefix == u"AXDA" || prefix == u"axda")
        fields.typeText = decoded(Type, "Thoroughbred, 0.13u"_L1);

    fields.speedText = decoded(Speed, line1.mid(5 - shift, 4), "+"_L1);

    lookUp(PackagingCodes, line1.codeAt(9 - shift), Packaging, fields.packagingText);
    lookUp(VoltageCodes, line1.codeAt(10 - shift), Voltage, fields.voltageText);
    lookUp(MaxTempCodes, line1.codeAt(11 - shift), MaxTemp, fields.maxTempText);
    lookUp(L2CacheCodes, line1.codeAt(12 - shift), L2Cache, fields.l2CacheText);
    lookUp(SystemBusCodes, line1.codeAt(13 - shift), SystemBus, fields.systemBusText);

    // A 512 kB cache means Barton, whatever the prefix said.
    if (line1.codeAt(12 - shift) == u'4')
        fields.typeText = decoded(Type, "Barton, 0.13u"_L1);

    // Stops one short of the end: the last character of text 2 is never shown.
    fields.batchNoText = decoded(BatchNo, line2.mid(line2.length() - 4, 4));

    fields.steppingText = decoded(Stepping, line3.mid(1, 5));
    fields.yearText = decoded(Year, "20"_L1, line3.mid(6, 2));
    fields.weekText = decoded(Week, line3.mid(8, 2));
    fields.batchText = decoded(Batch, line3.mid(12, 1));

    fields.downgradedText = decoded(Downgraded, line2.mid(8, 2), "00+"_L1);
}
