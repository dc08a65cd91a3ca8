#include "decoder/markingdecoder.h"

#include <QLatin1String>
#include <QStringView>
#include <QVarLengthArray>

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

QString joined(QLatin1String label, QStringView value, QLatin1String suffix = {})
{
    QString text;
    text.reserve(label.size() + value.size() + suffix.size());
    text.append(label).append(value).append(suffix);
    return text;
}

void setIfKnown(QString &field, QLatin1String text)
{
    if (!text.isNull())
        field = text;
}

QLatin1String packagingFor(char16_t code)
{
    switch (code) {
    case u'A':
    case u'a':
        return "Packaging: Ceramic Pin Grid Array"_L1;
    case u'D':
    case u'd':
    case u'F':
    case u'f':
        return "Packaging: Organic Pin Grid Array"_L1;
    case u'M':
    case u'm':
        return "Packaging: Card"_L1;
    default:
        return {};
    }
}

QLatin1String voltageFor(char16_t code)
{
    switch (code) {
    case u'U':
    case u'u':
        return "Voltage: 1.6v"_L1;
    case u'P':
    case u'p':
        return "Voltage: 1.7v"_L1;
    case u'N':
    case u'n':
        return "Voltage: 1.8v"_L1;
    case u'M':
    case u'm':
        return "Voltage: 1.75v"_L1;
    case u'K':
    case u'k':
        return "Voltage: 1.65v"_L1;
    case u'L':
    case u'l':
        return "Voltage: 1.5v"_L1;
    default:
        return {};
    }
}

QLatin1String maxTempFor(char16_t code)
{
    switch (code) {
    case u'V':
    case u'v':
        return "Max temp: 85c"_L1;
    case u'T':
    case u't':
        return "Max temp: 90c"_L1;
    case u'S':
    case u's':
        return "Max temp: 95c"_L1;
    case u'Q':
    case u'q':
        return "Max temp: 100c"_L1;
    default:
        return {};
    }
}

QLatin1String l2CacheFor(char16_t code)
{
    switch (code) {
    case u'1':
        return "L2 cache: 64kB"_L1;
    case u'2':
        return "L2 cache: 128kB"_L1;
    case u'3':
        return "L2 cache: 256kB"_L1;
    case u'4':
        return "L2 cache: 512kB"_L1;
    default:
        return {};
    }
}

QLatin1String systemBusFor(char16_t code)
{
    switch (code) {
    case u'B':
    case u'b':
        return "System bus: 100MHz (200MHz DDR)"_L1;
    case u'C':
    case u'c':
        return "System bus: 133MHz (266MHz DDR)"_L1;
    case u'D':
    case u'd':
        return "System bus: 166MHz (333MHz DDR)"_L1;
    case u'E':
    case u'e':
        return "System bus: 200MHz (400MHz DDR)"_L1;
    default:
        return {};
    }
}

} // namespace

MarkingFields MarkingFields::resetTexts()
{
    return {
        .typeText = u"CPU type:"_s,
        .speedText = u"CPU speed:"_s,
        .packagingText = u"Packaging:"_s,
        .voltageText = u"Voltage:"_s,
        .maxTempText = u"Max temp:"_s,
        .l2CacheText = u"L2 cache:"_s,
        .systemBusText = u"System bus:"_s,
        .batchNoText = u"Batch no:"_s,
        .steppingText = u"Stepping:"_s,
        .yearText = u"Year: "_s,
        .weekText = u"Week:"_s,
        .batchText = u"Batch:"_s,
        .downgradedText = u"Downgraded from:"_s,
    };
}

MarkingFields MarkingFields::initialTexts()
{
    return {
        .typeText = u"CPU type: "_s,
        .speedText = u"CPU speed: "_s,
        .packagingText = u"Packaging: "_s,
        .voltageText = u"Voltage:"_s,
        .maxTempText = u"Max temp: "_s,
        .l2CacheText = u"L2 cache: "_s,
        .systemBusText = u"System bus: "_s,
        .batchNoText = u"Batch no:"_s,
        .steppingText = u"Stepping:"_s,
        .yearText = u"Year:"_s,
        .weekText = u"Week:"_s,
        .batchText = u"Batch:"_s,
        .downgradedText = u"Downgraded from:"_s,
    };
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
        fields.typeText = u"CPU type: Thoroughbred, 0.13u"_s;

    fields.speedText = joined("CPU speed: "_L1, line1.mid(5 - shift, 4), "+"_L1);

    setIfKnown(fields.packagingText, packagingFor(line1.codeAt(9 - shift)));
    setIfKnown(fields.voltageText, voltageFor(line1.codeAt(10 - shift)));
    setIfKnown(fields.maxTempText, maxTempFor(line1.codeAt(11 - shift)));
    setIfKnown(fields.l2CacheText, l2CacheFor(line1.codeAt(12 - shift)));
    setIfKnown(fields.systemBusText, systemBusFor(line1.codeAt(13 - shift)));

    // A 512 kB cache means Barton, whatever the prefix said.
    if (line1.codeAt(12 - shift) == u'4')
        fields.typeText = u"CPU type: Barton, 0.13u"_s;

    // Stops one short of the end: the last character of text 2 is never shown.
    fields.batchNoText = joined("Batch no: "_L1, line2.mid(line2.length() - 4, 4));

    fields.steppingText = joined("Stepping: "_L1, line3.mid(1, 5));
    fields.yearText = joined("Year: 20"_L1, line3.mid(6, 2));
    fields.weekText = joined("Week: "_L1, line3.mid(8, 2));
    fields.batchText = joined("Batch: "_L1, line3.mid(12, 1));

    fields.downgradedText = joined("Downgraded from: "_L1, line2.mid(8, 2), "00+"_L1);
}
