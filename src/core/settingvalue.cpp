#include "settingvalue.h"

#include <QLocale>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

NumberFormat NumberFormat::system()
{
    const QLocale locale = QLocale::system();
    const QString decimal = locale.decimalPoint();
    const QString group = locale.groupSeparator();
    NumberFormat format;
    if (decimal.size() == 1)
        format.decimal = decimal.front();
    if (group.size() == 1)
        format.group = group.front();
    return format;
}

namespace {

// Enough for the longest layout: 309 whole digits of the largest double, or 323 zeros after
// the point of the smallest, with a sign and 15 digits.
constexpr int MaxNumberChars = 400;

// Lays a number out as numberText does, with '.' for the decimal separator, and returns how
// many characters it took. Shortest form with at most 15 significant digits, no exponent.
int layOutNumber(double number, char *out)
{
    const auto copy = [out](const char *text) {
        const int size = int(std::strlen(text));
        std::copy(text, text + size, out);
        return size;
    };
    if (std::isnan(number))
        return copy("NaN");
    if (std::isinf(number))
        return copy(number < 0 ? "-Infinity" : "Infinity");
    if (number == 0)
        return copy("0");

    // Whole numbers below 10^15 have at most 15 digits, so the rounding below leaves them as
    // they are; they are nearly every number the program shows.
    const double magnitude = std::fabs(number);
    if (magnitude < 1e15 && std::trunc(magnitude) == magnitude)
        return int(std::to_chars(out, out + MaxNumberChars, qint64(number)).ptr - out);

    // Round to 15 significant digits, then lay the digits out without an exponent. to_chars
    // rounds exactly as printf's "%.14e" does, without its cost and without the C locale.
    char scientific[40];
    const auto written = std::to_chars(scientific, scientific + sizeof scientific, magnitude,
                                       std::chars_format::scientific, 14);
    char *const ePos = std::find(scientific, written.ptr, 'e');
    int exponent = 0;
    std::from_chars(ePos + (ePos[1] == '+' ? 2 : 1), written.ptr, exponent);
    char digits[15];
    digits[0] = scientific[0];
    std::copy(scientific + 2, ePos, digits + 1);
    int digitCount = int(ePos - scientific) - 1;
    while (digitCount > 1 && digits[digitCount - 1] == '0')
        --digitCount;

    char *at = out;
    if (number < 0)
        *at++ = '-';
    const int wholeCount = exponent + 1;
    if (wholeCount <= 0) {
        *at++ = '0';
        *at++ = '.';
        at = std::fill_n(at, -wholeCount, '0');
        at = std::copy(digits, digits + digitCount, at);
    } else if (wholeCount >= digitCount) {
        at = std::copy(digits, digits + digitCount, at);
        at = std::fill_n(at, wholeCount - digitCount, '0');
    } else {
        at = std::copy(digits, digits + wholeCount, at);
        *at++ = '.';
        at = std::copy(digits + wholeCount, digits + digitCount, at);
    }
    return int(at - out);
}

} // namespace

QString SettingValue::numberText(double number, const NumberFormat &format)
{
    char chars[MaxNumberChars];
    const int size = layOutNumber(number, chars);
    QString text = QString::fromLatin1(chars, size);
    if (format.decimal != u'.')
        text.replace(u'.', format.decimal);
    return text;
}

int SettingValue::numberTextLength(double number)
{
    char chars[MaxNumberChars];
    return layOutNumber(number, chars);
}

QChar SettingValue::numberTextChar(double number, int index)
{
    // A positive number of 2 to 14 whole digits keeps at least one digit after the point, so
    // rounding to 15 significant digits moves it by 0.05 at most: with a fraction below 0.9
    // its whole digits are those of its whole part, which are cheap to write.
    const double whole = std::floor(number);
    if (number >= 10 && number < 1e14 && number - whole < 0.9) {
        char digits[16];
        const auto end = std::to_chars(digits, digits + sizeof digits, qint64(whole)).ptr;
        if (index >= 0 && index < end - digits)
            return QChar::fromLatin1(digits[index]);
    }
    char chars[MaxNumberChars];
    const int size = layOutNumber(number, chars);
    return index >= 0 && index < size ? QChar::fromLatin1(chars[index]) : QChar();
}

std::optional<double> SettingValue::readNumber(const QString &input, const NumberFormat &format)
{
    QString text = input.trimmed();
    if (text.endsWith(u'+'))
        text.chop(1);
    text = text.trimmed();

    std::string ascii;
    qsizetype i = 0;
    if (i < text.size() && (text[i] == u'-' || text[i] == u'+')) {
        if (text[i] == u'-')
            ascii += '-';
        ++i;
    }
    int digitCount = 0;
    bool inFraction = false;
    for (; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c >= u'0' && c <= u'9') {
            ascii += static_cast<char>(c.unicode());
            ++digitCount;
        } else if (c == format.decimal && !inFraction) {
            ascii += '.';
            inFraction = true;
        } else if (c == format.group && !inFraction) {
            continue; // thousands separators are skipped among the whole digits
        } else {
            return std::nullopt;
        }
    }
    if (digitCount == 0)
        return std::nullopt;

    // from_chars, unlike strtod, ignores the C library's locale, which QCoreApplication sets
    // from the environment: under de_DE strtod would stop at the point of "11.5".
    const char *const first = ascii.data();
    const char *const last = first + ascii.size();
    double value = 0;
    const auto read = std::from_chars(first, last, value, std::chars_format::fixed);
    if (read.ec == std::errc::result_out_of_range) {
        // Out of range either way: too large does not read, too small reads as zero.
        const bool negative = ascii.front() == '-';
        const char *const point = std::find(first, last, '.');
        if (std::find_if(first + negative, point, [](char c) { return c != '0'; }) != point)
            return std::nullopt;
        return negative ? -0.0 : 0.0;
    }
    if (read.ec != std::errc() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

QString SettingValue::toText(const NumberFormat &format) const
{
    switch (m_kind) {
    case Kind::Empty:
        return {};
    case Kind::Number:
        return numberText(m_number, format);
    case Kind::Text:
        return m_text;
    }
    return {};
}

std::optional<double> SettingValue::toNumber(const NumberFormat &format) const
{
    switch (m_kind) {
    case Kind::Empty:
        return 0.0;
    case Kind::Number:
        return m_number;
    case Kind::Text:
        return readNumber(m_text, format);
    }
    return std::nullopt;
}

std::optional<double> SettingValue::wholePart(const NumberFormat &format) const
{
    const auto number = toNumber(format);
    if (!number)
        return std::nullopt;
    return std::floor(*number);
}

bool SettingValue::equals(double number, const NumberFormat &format) const
{
    const auto value = toNumber(format);
    return value && *value == number;
}
