#include "decoder/markingdecoder.h"

#include <QByteArrayView>
#include <QLatin1String>
#include <QString>

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

// Input: text 1, text 2 and text 3 separated by '\n' (text 3 takes the rest, newlines too).
// The same bytes are decoded twice: as UTF-8 the way the window's boxes would hold them, and
// as raw little-endian UTF-16, which also reaches lone surrogates.

using namespace Qt::StringLiterals;

namespace {

struct Field
{
    QString MarkingFields::*member;
    QLatin1String label;
};

// Every rule that writes a field starts the text with that field's own label.
const std::array<Field, 13> Fields = {{
    {&MarkingFields::typeText, "CPU type:"_L1},
    {&MarkingFields::speedText, "CPU speed:"_L1},
    {&MarkingFields::packagingText, "Packaging:"_L1},
    {&MarkingFields::voltageText, "Voltage:"_L1},
    {&MarkingFields::maxTempText, "Max temp:"_L1},
    {&MarkingFields::l2CacheText, "L2 cache:"_L1},
    {&MarkingFields::systemBusText, "System bus:"_L1},
    {&MarkingFields::batchNoText, "Batch no:"_L1},
    {&MarkingFields::steppingText, "Stepping:"_L1},
    {&MarkingFields::yearText, "Year:"_L1},
    {&MarkingFields::weekText, "Week:"_L1},
    {&MarkingFields::batchText, "Batch:"_L1},
    {&MarkingFields::downgradedText, "Downgraded from:"_L1},
}};

// Fields every decode (all three lines long enough) writes whatever the characters are.
const std::array<QString MarkingFields::*, 7> AlwaysDecoded = {
    &MarkingFields::speedText,      &MarkingFields::batchNoText, &MarkingFields::steppingText,
    &MarkingFields::yearText,       &MarkingFields::weekText,    &MarkingFields::batchText,
    &MarkingFields::downgradedText,
};

// Texts no rule writes and no label starts; the pair checks that kept texts stay whole.
MarkingFields sentinels()
{
    MarkingFields fields;
    int index = 0;
    for (const Field &field : Fields)
        fields.*field.member = u"\U0001F512 kept "_s + QString::number(++index);
    return fields;
}

struct Texts
{
    QString text1, text2, text3;
    const char *decoding;
};

[[noreturn]] void fail(const Texts &texts, const QString &why)
{
    std::fprintf(stderr,
                 "fuzz_decoder: %s\n  decoding: %s\n  text1: %s\n  text2: %s\n"
                 "  text3: %s\n",
                 qPrintable(why), texts.decoding, qPrintable(texts.text1), qPrintable(texts.text2),
                 qPrintable(texts.text3));
    std::abort();
}

// Counted like the decoder counts: a surrogate pair is one character, anything else one each.
qsizetype codePoints(const QString &text)
{
    qsizetype count = 0;
    for (qsizetype i = 0; i < text.size(); ++i, ++count) {
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            ++i;
    }
    return count;
}

void checkDecode(const Texts &texts)
{
    static const MarkingFields start = sentinels();
    static const MarkingFields reset = MarkingFields::resetTexts();
    MarkingFields once = start;
    DecodeMarking(texts.text1, texts.text2, texts.text3, once);

    MarkingFields twice = once;
    DecodeMarking(texts.text1, texts.text2, texts.text3, twice);
    if (!(twice == once))
        fail(texts, u"a second run changed the fields"_s);

    const bool inputsValid =
        texts.text1.isValidUtf16() && texts.text2.isValidUtf16() && texts.text3.isValidUtf16();
    for (const Field &field : Fields) {
        const QString &value = once.*field.member;
        if (value != start.*field.member && !value.startsWith(field.label))
            fail(texts,
                 u"a field was written without its label \""_s + field.label + u"\": "_s + value);
        if (inputsValid && !value.isValidUtf16())
            fail(texts, u"invalid UTF-16 under label \""_s + field.label + u'"');
    }

    // Whether a rule writes a field depends on the texts alone, never on what it showed.
    MarkingFields fromReset = reset;
    DecodeMarking(texts.text1, texts.text2, texts.text3, fromReset);
    for (const Field &field : Fields) {
        const bool written = once.*field.member != start.*field.member;
        const QString &expected = written ? once.*field.member : reset.*field.member;
        if (fromReset.*field.member != expected)
            fail(texts,
                 u"the field under \""_s + field.label + u"\" depends on its previous text"_s);
    }

    if (codePoints(texts.text1) <= 9 || codePoints(texts.text2) <= 9) {
        if (!(once == start))
            fail(texts, u"a short text 1 or text 2 still changed the fields"_s);
    } else if (codePoints(texts.text3) <= 10) {
        if (!(once == reset))
            fail(texts, u"a short text 3 did not reset the fields"_s);
    } else {
        for (QString MarkingFields::*member : AlwaysDecoded) {
            if (once.*member == start.*member)
                fail(texts, u"a field every decode writes was left alone: "_s + once.*member);
        }
    }
}

// The bytes up to the next '\n'; rest keeps what follows it.
QByteArrayView takeLine(QByteArrayView &rest)
{
    const qsizetype end = rest.indexOf('\n');
    const QByteArrayView line = end < 0 ? rest : rest.first(end);
    rest = end < 0 ? QByteArrayView() : rest.sliced(end + 1);
    return line;
}

QString fromUtf16Bytes(QByteArrayView bytes)
{
    QString text(bytes.size() / 2, Qt::Uninitialized);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const auto low = static_cast<unsigned char>(bytes[2 * i]);
        const auto high = static_cast<unsigned char>(bytes[2 * i + 1]);
        text[i] = QChar(static_cast<char16_t>(low | (high << 8)));
    }
    return text;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    QByteArrayView rest(data, static_cast<qsizetype>(size));
    const QByteArrayView line1 = takeLine(rest);
    const QByteArrayView line2 = takeLine(rest);
    const QByteArrayView line3 = rest;

    checkDecode(
        {QString::fromUtf8(line1), QString::fromUtf8(line2), QString::fromUtf8(line3), "UTF-8"});
    checkDecode(
        {fromUtf16Bytes(line1), fromUtf16Bytes(line2), fromUtf16Bytes(line3), "raw UTF-16"});
    return 0;
}
