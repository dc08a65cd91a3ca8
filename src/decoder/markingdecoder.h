#pragma once

#include <QString>
#include <QStringList>

// What the decoder window shows: a fixed label and the decoded value, one text per label.
// The decoder only overwrites a text whose rule matches, so these texts are its memory.
struct MarkingFields
{
    QString typeText, speedText, packagingText, voltageText, maxTempText, l2CacheText,
        systemBusText, batchNoText, steppingText, yearText, weekText, batchText, downgradedText;

    // The thirteen texts in the window's order: the model line's fields, then the others.
    QStringList texts() const;

    // The label every text of the field at `index` (window's order) starts with, in English
    // ("CPU type:"); the windows translate it under the context "MarkingDecoder", as they do
    // the packaging kinds.
    static QLatin1StringView label(qsizetype index);
    static constexpr qsizetype Count = 13;
    static constexpr qsizetype PackagingIndex = 2;

    // What every field shows after the code lines have been cleared.
    static MarkingFields resetTexts();
    // What the window shows before the first reset; only the trailing blanks differ.
    static MarkingFields initialTexts();

    bool operator==(const MarkingFields &) const = default;
};

// How many places a model code line with a short letter prefix sits left of an "AXDA" line;
// 0 to 3. Characters are counted as code points.
int MarkingShift(const QString &text1);

// Decodes the three code lines of a package into the fields, cutting fixed positions counted
// in code points, so a surrogate pair is never split. Leaves a field alone when its rule does
// not match; running it again on the same texts changes nothing.
void DecodeMarking(const QString &text1, const QString &text2, const QString &text3,
                   MarkingFields &fields);
