/*
 * Checks the steps that take typed or pasted marking text to the three input boxes. These are
 * removing blanks from a line, telling a line's kind from its pattern of letters and digits,
 * splitting pasted text into lines, and placing lines into boxes by kind. Each _data slot fills
 * rows that its partner fetches and compares against one function's result.
 */
#include "markinglines.h"

#include <QTest>

using namespace MarkingLines;
using namespace Qt::StringLiterals;

// QTest::addColumn and QFETCH need Kind registered as a meta-type to use it as a column type.
Q_DECLARE_METATYPE(MarkingLines::Kind)

class TestMarkingLines : public QObject
{
    Q_OBJECT

private slots:
    void blanksAreLeftOut_data();
    void blanksAreLeftOut();
    void kinds_data();
    void kinds();
    void pastedText_data();
    void pastedText();
    void placing_data();
    void placing();
};

// Only the space counts as a blank: spaces anywhere in the line are removed, not just those at the
// ends, while a tab is kept.
void TestMarkingLines::blanksAreLeftOut_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("read");

    QTest::newRow("stepping line as printed") << u"AQXEA 0345MPMW"_s << u"AQXEA0345MPMW"_s;
    QTest::newRow("blanks at both ends") << u" AXDA 2400 DKV3C "_s << u"AXDA2400DKV3C"_s;
    QTest::newRow("a tab is no blank") << u"AXDA\t2400"_s << u"AXDA\t2400"_s;
    QTest::newRow("no blank, as typed") << u"7654321260789X"_s << u"7654321260789X"_s;
    QTest::newRow("only blanks") << u"   "_s << QString();
}

void TestMarkingLines::blanksAreLeftOut()
{
    QFETCH(QString, typed);
    QFETCH(QString, read);
    QCOMPARE(withoutBlanks(typed), read);
}

// The rows sketch the patterns. A code line is a letter prefix, four digits and at least one
// letter after them. A stepping line is five letters followed by four digits. A serial line starts
// with a digit, or with one letter and then digits. Blanks inside a line do not change its kind,
// and only ASCII digits count as digits.
void TestMarkingLines::kinds_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<Kind>("kind");

    QTest::newRow("AXDA code line") << u"AXDA2400DKV3C"_s << Kind::Code;
    QTest::newRow("lower-case code line") << u"axda2500dkv4d"_s << Kind::Code;
    QTest::newRow("two-letter prefix") << u"AX1800DMT3C"_s << Kind::Code;
    QTest::newRow("one-letter prefix") << u"A1800DMT3C"_s << Kind::Code;
    QTest::newRow("code line with a blank") << u"AXDA 2400 DKV3C"_s << Kind::Code;
    QTest::newRow("stepping line") << u"AIUHB0310MPMW"_s << Kind::Stepping;
    QTest::newRow("stepping line as printed") << u"AQXEA 0345MPMW"_s << Kind::Stepping;
    QTest::newRow("serial line") << u"7654321260789X"_s << Kind::Serial;
    QTest::newRow("serial line with one letter first") << u"Y8562170216"_s << Kind::Serial;
    QTest::newRow("a code line needs the packaging letter") << u"AXDA24001"_s << Kind::Unknown;
    QTest::newRow("four letters and three digits") << u"AXDA240"_s << Kind::Unknown;
    QTest::newRow("code line cut after the speed") << u"AXDA2400"_s << Kind::Unknown;
    QTest::newRow("z is a letter") << u"azda2500dkv4d"_s << Kind::Code;
    QTest::newRow("stepping line cut after its date") << u"AIUHB0310"_s << Kind::Stepping;
    QTest::newRow("stepping line with three date digits") << u"AIUHB031"_s << Kind::Unknown;
    QTest::newRow("a lone digit is a serial line") << u"7"_s << Kind::Serial;
    QTest::newRow("six letters") << u"ABCDEF1234"_s << Kind::Unknown;
    QTest::newRow("empty") << QString() << Kind::Unknown;
    QTest::newRow("non-ASCII digits are no digits") << u"AXDA٢٤٠٠"_s << Kind::Unknown;
}

void TestMarkingLines::kinds()
{
    QFETCH(QString, line);
    QFETCH(Kind, kind);
    QCOMPARE(kindOf(line), kind);
}

// Both \n and \r\n end a line. Each line is trimmed of spaces and tabs at its ends but keeps its
// inner blanks, and lines left empty are dropped.
void TestMarkingLines::pastedText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("lines");

    QTest::newRow("one line") << u"AXDA2400DKV3C"_s << QStringList{"AXDA2400DKV3C"};
    QTest::newRow("three lines from a Windows list, trailing line end")
        << u"AXDA2400DKV3C\r\n7654321260789X\r\nAIUHB 0310MPMW\r\n"_s
        << QStringList{"AXDA2400DKV3C", "7654321260789X", "AIUHB 0310MPMW"};
    QTest::newRow("empty lines and blanks around are dropped")
        << u"\n  AXDA2400DKV3C  \n\n\t7654321260789X\n"_s
        << QStringList{"AXDA2400DKV3C", "7654321260789X"};
    QTest::newRow("nothing but line ends") << u"\n\r\n"_s << QStringList{};
}

void TestMarkingLines::pastedText()
{
    QFETCH(QString, text);
    QFETCH(QStringList, lines);
    QCOMPARE(pastedLines(text), lines);
}

void TestMarkingLines::placing_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QStringList>("boxes"); // "-" for a box no line goes to

    const QString code = u"AXDA2400DKV3C"_s;
    const QString serial = u"7654321260789X"_s;
    const QString stepping = u"AIUHB0310MPMW"_s;
    const QString other = u"??"_s;

    QTest::newRow("in order") << QStringList{code, serial, stepping}
                              << QStringList{code, serial, stepping};
    QTest::newRow("reversed") << QStringList{stepping, serial, code}
                              << QStringList{code, serial, stepping};
    QTest::newRow("stepping first, then code")
        << QStringList{stepping, code} << QStringList{code, "-", stepping};
    QTest::newRow("serial alone of two goes to the second box")
        << QStringList{serial, stepping} << QStringList{"-", serial, stepping};
    QTest::newRow("an unknown line takes the next free box")
        << QStringList{other, code, stepping} << QStringList{code, other, stepping};
    QTest::newRow("two unknown lines fill the boxes in order")
        << QStringList{other, u"!!"_s} << QStringList{other, u"!!"_s, "-"};
    QTest::newRow("a second code line counts as unknown")
        << QStringList{code, u"AX1800DMT3C"_s} << QStringList{code, u"AX1800DMT3C"_s, "-"};
    QTest::newRow("a fourth line finds no box")
        << QStringList{code, serial, stepping, other} << QStringList{code, serial, stepping};
}

void TestMarkingLines::placing()
{
    QFETCH(QStringList, lines);
    QFETCH(QStringList, boxes);
    // Each box holds an optional line, and an empty one is shown as "-" so a row can write the
    // expected boxes as plain strings.
    const auto placed = placeLines(lines);
    QStringList shown;
    for (const auto &box : placed)
        shown.append(box.value_or(u"-"_s));
    QCOMPARE(shown, boxes);
}

QTEST_GUILESS_MAIN(TestMarkingLines)
#include "tst_markinglines.moc"
