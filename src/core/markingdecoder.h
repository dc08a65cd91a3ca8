#pragma once

#include <QString>
#include <QStringList>

#include <array>
#include <optional>

// The thirteen decoded fields, in the window's order: the model line's, then the others.
enum class MarkingField {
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
    Downgraded,
};

// What the decoder makes of the code lines: for each field a value, or none. The label goes
// with the field, not the value, and is added (and translated) where the field is shown.
struct MarkingFields
{
    static constexpr qsizetype Count = 13;

    // None shows the label alone, an empty value the label and a blank: the empty window's
    // texts differ in that blank.
    std::array<std::optional<QString>, Count> values;

    std::optional<QString> &operator[](MarkingField field) { return values[size_t(field)]; }
    const std::optional<QString> &operator[](MarkingField field) const
    {
        return values[size_t(field)];
    }

    // The label of a field in English ("CPU type:"); the windows translate it under the
    // context "MarkingDecoder", as they do the packaging kinds.
    static QLatin1StringView label(MarkingField field);
    // The value of a field, empty for none.
    QString value(MarkingField field) const { return (*this)[field].value_or(QString()); }
    // A field as the window shows it in English: "CPU type: Thoroughbred, 0.13u".
    QString text(MarkingField field) const;
    // The thirteen texts in the window's order.
    QStringList texts() const;

    // What the window shows with no line long enough to decode.
    static MarkingFields initialTexts();

    bool operator==(const MarkingFields &) const = default;
};

// How many places a model code line with a short letter prefix sits left of an "AXDA" line;
// 0 to 3. Characters are counted as code points.
int MarkingShift(const QString &text1);

// The minimum length, in characters, at which each line is decoded on its own.
inline constexpr qsizetype CodeLineMinLength = 10;
inline constexpr qsizetype SerialLineMinLength = 10;
inline constexpr qsizetype SteppingLineMinLength = 11;

// Decodes the three code lines of a package, cutting fixed positions counted in code points,
// so a surrogate pair is never split. The fields are a function of the lines alone: each line
// long enough fills its own fields, and every field no line fills (or whose character is in
// no table) is as on the empty window. The lines are taken as given.
MarkingFields DecodeMarking(const QString &text1, const QString &text2, const QString &text3);

// The same for the lines as printed on the package, blanks and all, as the decoder window and
// the terminal mode take them.
MarkingFields DecodePrinted(const QString &line1, const QString &line2, const QString &line3);
