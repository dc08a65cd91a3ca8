#pragma once

#include <QChar>
#include <QString>

#include <optional>

// The two separators of the user's locale. The program takes them from QLocale::system();
// tests set them explicitly so point and comma locales run side by side.
struct NumberFormat
{
    QChar decimal = u'.';
    QChar group = u',';

    static NumberFormat point() { return {u'.', u','}; }
    static NumberFormat comma() { return {u',', u'.'}; }
    static NumberFormat system();
};

// A settings field: empty, a number or a text. The same field takes numbers from the dials
// and texts from the compact windows, and the rating rules depend on how each converts.
class SettingValue
{
public:
    enum class Kind { Empty, Number, Text };

    SettingValue() = default;
    SettingValue(double number) : m_kind(Kind::Number), m_number(number) {}
    SettingValue(const QString &text) : m_kind(Kind::Text), m_text(text) {}
    SettingValue(const char16_t *text) : SettingValue(QString::fromUtf16(text)) {}

    Kind kind() const { return m_kind; }
    bool isEmpty() const { return m_kind == Kind::Empty; }
    bool isNumber() const { return m_kind == Kind::Number; }
    bool isText() const { return m_kind == Kind::Text; }

    // Shortest form with at most 15 significant digits, never an exponent.
    QString toText(const NumberFormat &format) const;
    int length(const NumberFormat &format) const
    {
        // The decimal separator is one character whatever the locale.
        return isNumber() ? numberTextLength(m_number) : int(toText(format).size());
    }

    // Empty reads as 0; a text by the locale, with a trailing "+" ignored.
    // None when the text spells no number (or one too large for a double).
    std::optional<double> toNumber(const NumberFormat &format) const;
    std::optional<double> wholePart(const NumberFormat &format) const;

    // Numeric comparison; a text that spells no number equals nothing.
    bool equals(double number, const NumberFormat &format) const;
    // Exact, case-sensitive comparison of the text forms.
    bool equalsText(const QString &text, const NumberFormat &format) const
    {
        return toText(format) == text;
    }

    static QString numberText(double number, const NumberFormat &format);
    // The length of numberText, and one of its characters ('.' for the decimal separator, a
    // null character past the end), without making the text: the engine asks them per cell.
    static int numberTextLength(double number);
    static QChar numberTextChar(double number, int index);
    static std::optional<double> readNumber(const QString &text, const NumberFormat &format);

private:
    Kind m_kind = Kind::Empty;
    double m_number = 0;
    QString m_text;
};
