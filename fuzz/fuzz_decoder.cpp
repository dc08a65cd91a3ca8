#include "markingdecoder.h"

#include <QByteArrayView>
#include <QLatin1String>
#include <QString>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>

// Input: text 1, text 2 and text 3 separated by '\n' (text 3 takes the rest, newlines too).
// The same bytes are decoded twice: as UTF-8 the way the window's boxes would hold them, and
// as raw little-endian UTF-16, which also reaches lone surrogates.

using namespace Qt::StringLiterals;

namespace {

using enum MarkingField;

// The fields each line fills, and the length from which it fills them.
struct Group
{
    qsizetype minLength;
    std::initializer_list<MarkingField> fields;
};
const Group Groups[] = {
    {CodeLineMinLength, {Type, Speed, Packaging, Voltage, MaxTemp, L2Cache, SystemBus}},
    {SerialLineMinLength, {BatchNo, Downgraded}},
    {SteppingLineMinLength, {Stepping, Year, Week, Batch}},
};
// Fields a line long enough fills whatever its characters are.
constexpr std::array<MarkingField, 7> AlwaysDecoded = {
    Speed, BatchNo, Downgraded, Stepping, Year, Week, Batch,
};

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
    static const MarkingFields empty = MarkingFields::initialTexts();
    const QString lines[] = {texts.text1, texts.text2, texts.text3};
    const MarkingFields fields = DecodeMarking(lines[0], lines[1], lines[2]);

    const bool inputsValid =
        texts.text1.isValidUtf16() && texts.text2.isValidUtf16() && texts.text3.isValidUtf16();
    for (qsizetype i = 0; i < MarkingFields::Count; ++i) {
        const MarkingField field = MarkingField(i);
        if (inputsValid && !fields.text(field).isValidUtf16())
            fail(texts, u"invalid UTF-16 in "_s + fields.text(field));
    }

    // Each line fills its own fields whatever the others hold; a short one fills none.
    for (size_t line = 0; line < std::size(Groups); ++line) {
        QString alone[3];
        alone[line] = lines[line];
        const MarkingFields byItself = DecodeMarking(alone[0], alone[1], alone[2]);
        const bool longEnough = codePoints(lines[line]) >= Groups[line].minLength;
        for (const MarkingField field : Groups[line].fields) {
            if (fields[field] != byItself[field])
                fail(texts, MarkingFields::label(field) + u" depends on another line"_s);
            if (!longEnough && fields[field] != empty[field])
                fail(texts, MarkingFields::label(field) + u" filled from a short line"_s);
            const bool always =
                std::find(AlwaysDecoded.begin(), AlwaysDecoded.end(), field) != AlwaysDecoded.end();
            if (longEnough && always && fields[field] == empty[field])
                fail(texts, MarkingFields::label(field) + u" left empty by a whole line"_s);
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
