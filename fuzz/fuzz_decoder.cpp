#include "markingdecoder.h"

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

using enum MarkingField;

// Fields every decode (all three lines long enough) writes whatever the characters are.
constexpr std::array<MarkingField, 7> AlwaysDecoded = {
    Speed, BatchNo, Stepping, Year, Week, Batch, Downgraded,
};

// Values no rule writes; the pair checks that kept values stay whole.
MarkingFields sentinels()
{
    MarkingFields fields;
    for (size_t i = 0; i < fields.values.size(); ++i)
        fields.values[i] = u"\U0001F512 kept "_s + QString::number(i + 1);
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
    for (qsizetype i = 0; i < MarkingFields::Count; ++i) {
        const MarkingField field = MarkingField(i);
        if (inputsValid && !once.text(field).isValidUtf16())
            fail(texts, u"invalid UTF-16 in "_s + once.text(field));
    }

    // Whether a rule writes a field depends on the texts alone, never on what it showed.
    MarkingFields fromReset = reset;
    DecodeMarking(texts.text1, texts.text2, texts.text3, fromReset);
    for (qsizetype i = 0; i < MarkingFields::Count; ++i) {
        const MarkingField field = MarkingField(i);
        const bool written = once[field] != start[field];
        const std::optional<QString> &expected = written ? once[field] : reset[field];
        if (fromReset[field] != expected)
            fail(texts, u"the field "_s + MarkingFields::label(field) +
                            u" depends on its previous text"_s);
    }

    if (codePoints(texts.text1) <= 9 || codePoints(texts.text2) <= 9) {
        if (!(once == start))
            fail(texts, u"a short text 1 or text 2 still changed the fields"_s);
    } else if (codePoints(texts.text3) <= 10) {
        if (!(once == reset))
            fail(texts, u"a short text 3 did not reset the fields"_s);
    } else {
        for (const MarkingField field : AlwaysDecoded) {
            if (once[field] == start[field])
                fail(texts, u"a field every decode writes was left alone: "_s + once.text(field));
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
