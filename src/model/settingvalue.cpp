/*
 * Converts between numbers and the texts of the settings fields, using a locale's decimal and
 * group marks. numberText writes at most 15 significant digits and never writes an exponent or a
 * group mark. readNumber reads a sign, digits, one decimal mark, group marks among the whole
 * digits and a trailing '+'. SettingValue's readers convert through these two functions on every
 * call.
 */
#include "model/settingvalue.h"

#include <QLocale>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

NumberFormat NumberFormat::system()
{
    const QLocale locale = QLocale::system();
    const QString decimal = locale.decimalPoint();
    const QString group = locale.groupSeparator();
    NumberFormat format;
    // A locale whose mark is longer than one character keeps the NumberFormat default for that
    // mark.
    if (decimal.size() == 1)
        format.decimal = decimal.front();
    if (group.size() == 1)
        format.group = group.front();
    return format;
}

QString SettingValue::numberText(double number, const NumberFormat &format)
{
    if (std::isnan(number))
        return QStringLiteral("NaN");
    if (std::isinf(number))
        return number < 0 ? QStringLiteral("-Infinity") : QStringLiteral("Infinity");
    // This also catches -0.0, which equals zero, so no minus sign appears.
    if (number == 0)
        return QStringLiteral("0");

    // Round to 15 significant digits, then lay the digits out without an exponent.
    char buffer[40];
    // %.14e gives one digit, a point and fourteen more digits, so the digits string holds the 15
    // significant digits without the point: for 1234.5 the buffer holds 1.23450000000000e+03,
    // digits trims to 12345 and exponent is 3.
    std::snprintf(buffer, sizeof buffer, "%.14e", std::fabs(number));
    const std::string scientific(buffer);
    const auto ePos = scientific.find('e');
    std::string digits = scientific.substr(0, 1) + scientific.substr(2, ePos - 2);
    const int exponent = std::atoi(scientific.c_str() + ePos + 1);
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();

    std::string whole;
    std::string fraction;
    const int wholeCount = exponent + 1;
    // 0.05 has exponent -2, so wholeCount is -1 and the result is whole 0, fraction 05, text 0.05.
    // For 2000, digits is 2 with wholeCount 4, padded to 2000. 1234.5 splits into 1234 and 5.
    if (wholeCount <= 0) {
        whole = "0";
        fraction = std::string(static_cast<size_t>(-wholeCount), '0') + digits;
    } else if (static_cast<size_t>(wholeCount) >= digits.size()) {
        whole = digits + std::string(static_cast<size_t>(wholeCount) - digits.size(), '0');
    } else {
        whole = digits.substr(0, static_cast<size_t>(wholeCount));
        fraction = digits.substr(static_cast<size_t>(wholeCount));
    }

    QString text = number < 0 ? QStringLiteral("-") : QString();
    text += QString::fromLatin1(whole);
    if (!fraction.empty()) {
        text += format.decimal;
        text += QString::fromLatin1(fraction);
    }
    return text;
}

std::optional<double> SettingValue::readNumber(const QString &input, const NumberFormat &format)
{
    QString text = input.trimmed();
    // Only one trailing '+' is dropped, so a rating text such as 2000+ reads as 2000.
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
    // A bare sign, a lone decimal mark or empty text holds no digit.
    if (digitCount == 0)
        return std::nullopt;

    const double value = std::strtod(ascii.c_str(), nullptr);
    if (!std::isfinite(value))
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

QString SettingValue::charAt(int position, const NumberFormat &format) const
{
    const QString text = toText(format);
    // Positions are one-based, and 0 or a position past the end gives an empty string.
    if (position < 1 || position > text.size())
        return {};
    return text.mid(position - 1, 1);
}

std::optional<double> SettingValue::toNumber(const NumberFormat &format) const
{
    switch (m_kind) {
    case Kind::Empty:
        // An empty setting reads as zero rather than failing; only text that readNumber rejects
        // gives nullopt.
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
    // The comparison is exact, and text that does not parse never equals any number.
    return value && *value == number;
}
