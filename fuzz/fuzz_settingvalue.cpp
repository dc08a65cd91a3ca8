#include "settingvalue.h"

#include <QByteArrayView>
#include <QString>

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

// Input: the whole input is a text read as a number; every full 8 bytes of it are also taken
// as a double whose text form is checked. Both run under the point and the comma locale.

using namespace Qt::StringLiterals;

namespace {

const std::array<NumberFormat, 2> Formats = {NumberFormat::point(), NumberFormat::comma()};

QString describe(const NumberFormat &format)
{
    return format.decimal == u'.' ? u"point"_s : u"comma"_s;
}

[[noreturn]] void fail(const QString &why)
{
    std::fprintf(stderr, "fuzz_settingvalue: %s\n", qPrintable(why));
    std::abort();
}

QString exact(double value)
{
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.17g", value);
    return QString::fromLatin1(buffer);
}

// The value rounded to 15 significant digits, by the C library; infinite when that rounding
// goes beyond the largest double.
double roundedTo15Digits(double value)
{
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.14e", value);
    return std::strtod(buffer, nullptr);
}

bool isAsciiDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// "-"? whole digits, then optionally the decimal separator and fraction digits; no leading
// zero in a whole part of several digits and no trailing zero in a fraction. Returns an
// empty text when the layout holds, else what is wrong.
QString layoutError(const QString &text, double value, const NumberFormat &format)
{
    qsizetype i = 0;
    const bool negative = !text.isEmpty() && text[0] == u'-';
    if (negative)
        ++i;
    if (negative != (value < 0))
        return u"sign does not match the value"_s;
    const qsizetype wholeStart = i;
    while (i < text.size() && isAsciiDigit(text[i]))
        ++i;
    const qsizetype wholeCount = i - wholeStart;
    if (wholeCount == 0)
        return u"no whole digits"_s;
    if (wholeCount > 1 && text[wholeStart] == u'0')
        return u"leading zero"_s;
    if (i == text.size())
        return {};
    if (text[i] != format.decimal)
        return u"unexpected character '"_s + text[i] + u'\'';
    ++i;
    const qsizetype fractionStart = i;
    while (i < text.size() && isAsciiDigit(text[i]))
        ++i;
    if (i != text.size())
        return u"unexpected character '"_s + text[i] + u'\'';
    if (i == fractionStart)
        return u"separator without fraction digits"_s;
    if (text.back() == u'0')
        return u"trailing zero in the fraction"_s;
    return {};
}

int significantDigits(const QString &text)
{
    qsizetype first = -1;
    qsizetype last = -1;
    qsizetype digitIndex = 0;
    for (QChar c : text) {
        if (!isAsciiDigit(c))
            continue;
        if (c != u'0') {
            if (first < 0)
                first = digitIndex;
            last = digitIndex;
        }
        ++digitIndex;
    }
    return first < 0 ? 0 : static_cast<int>(last - first + 1);
}

void checkNumberText(double value, const NumberFormat &format)
{
    const QString text = SettingValue::numberText(value, format);
    // Built only on failure: it costs more than the checks themselves.
    const auto context = [&] {
        const QString locale = describe(format);
        return u" (value "_s + exact(value) + u", text \""_s + text + u"\", "_s + locale +
               u" locale)"_s;
    };

    if (value == 0) {
        if (text != u"0"_s)
            fail(u"zero is not shown as \"0\""_s + context());
        return;
    }
    if (const QString error = layoutError(text, value, format); !error.isEmpty())
        fail(u"bad number layout: "_s + error + context());
    if (significantDigits(text) > 15)
        fail(u"more than 15 significant digits"_s + context());
    // From 1e14 up, 15 significant digits end at the units: no fraction is left.
    if ((std::trunc(value) == value || std::fabs(value) >= 1e14) && text.contains(format.decimal))
        fail(u"a whole value shows a fraction"_s + context());

    const std::optional<double> back = SettingValue::readNumber(text, format);
    const double expected = roundedTo15Digits(value);
    if (!std::isfinite(expected)) {
        // Rounding up past the largest double: the text spells a number too large to read.
        if (back)
            fail(u"an out-of-range text read back as "_s + exact(*back) + context());
        return;
    }
    if (!back)
        fail(u"the text does not read back"_s + context());
    if (*back != expected)
        fail(u"read back as "_s + exact(*back) + u", not "_s + exact(expected) + context());
    if (std::fabs(*back - value) > 1e-14 * std::fabs(value))
        fail(u"read back too far from the value: "_s + exact(*back) + context());
}

bool sameReading(const std::optional<double> &a, const std::optional<double> &b)
{
    return a.has_value() == b.has_value() && (!a || *a == *b);
}

void checkText(const QString &text)
{
    std::array<std::optional<double>, 2> readings;
    for (size_t i = 0; i < Formats.size(); ++i) {
        const NumberFormat &format = Formats[i];
        const std::optional<double> value = SettingValue::readNumber(text, format);
        readings[i] = value;
        if (!value)
            continue;
        if (!std::isfinite(*value))
            fail(u"\""_s + text + u"\" read as "_s + exact(*value) + u" under the "_s +
                 describe(format) + u" locale"_s);
        checkNumberText(*value, format);

        if (!text.trimmed().endsWith(u'+') &&
            !sameReading(SettingValue::readNumber(text + u'+', format), value))
            fail(u"a trailing \"+\" changed the reading of \""_s + text + u"\" under the "_s +
                 describe(format) + u" locale"_s);
    }
    // Without either separator the locale cannot matter.
    if (!text.contains(u'.') && !text.contains(u',') && !sameReading(readings[0], readings[1]))
        fail(u"\""_s + text + u"\" reads differently under the two locales"_s);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArrayView bytes(data, static_cast<qsizetype>(size));
    checkText(QString::fromUtf8(bytes));

    for (size_t offset = 0; offset + sizeof(double) <= size; offset += sizeof(double)) {
        double value = 0;
        std::memcpy(&value, data + offset, sizeof value);
        if (!std::isfinite(value))
            continue;
        for (const NumberFormat &format : Formats)
            checkNumberText(value, format);
    }
    return 0;
}
