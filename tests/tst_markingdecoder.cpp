/*
 * Runs the marking decoder through data-driven Qt tests. Each _data slot builds rows of input
 * lines and expected field texts. Its partner slot fetches one row, calls MarkingShift or
 * DecodeMarking, and compares the result. DecodeMarking takes a code line, a serial line and a
 * stepping line and returns a MarkingFields. Fields a row expects to stay as they were are
 * compared against MarkingFields::initialTexts() rather than fixed strings. Positions are counted
 * in characters, not UTF-16 units, so rows with emoji or lone surrogates check that a surrogate
 * pair moves every later position by exactly one and is never cut.
 */
#include "markingdecoder.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Marks a field that shows as on the empty window; rows use it where no rule matches.
const QString Unchanged = u"(as on the empty window)"_s;

// Turns a table cell into the text a field should show. The Unchanged marker becomes the field's
// empty-window text, and any other cell is taken as written, so a row can name a rule's text or no
// text at all.
QString expected(const QString &cell, const QString &empty)
{
    return cell == Unchanged ? empty : cell;
}

// Gathers every field text into one list, so a whole decode can be compared in one step and
// rewritten with replaceInStrings.
QStringList textsOf(const MarkingFields &fields)
{
    return fields.texts();
}

// A cut through a surrogate pair would leave half of it behind in some field.
void verifyWholeCharacters(const MarkingFields &fields)
{
    // Checks every field, not only the ones a row expects to change, since a bad cut in any slice
    // shows up in whichever field it lands in.
    for (const QString &text : textsOf(fields))
        QVERIFY2(text.isValidUtf16(), qPrintable(u"split character in: "_s + text));
}

// These serial and stepping lines decode to the fixed texts modelLine checks at its end (Batch no:
// 0789, Downgraded from: 2600+, Stepping: AIUHB), so rows about the code line need not list those
// fields.
const QString Example2 = u"7654321260789X"_s;
const QString Example3 = u"AIUHB0310MPMW"_s;

} // namespace

class TestMarkingDecoder : public QObject
{
    Q_OBJECT

private slots:
    void shift_data();
    void shift();
    void modelLine_data();
    void modelLine();
    void everyCode_data();
    void everyCode();
    void secondAndThirdLine_data();
    void secondAndThirdLine();
    void eachLineOnItsOwn_data();
    void eachLineOnItsOwn();
    void surrogatePairAnywhereStaysWhole_data();
    void surrogatePairAnywhereStaysWhole();
};

// Only digits 1 to 4 count. One at character position 2 gives 3, else one at 4 gives 1, else one
// at 3 gives 2, and anything else gives 0. So AX2100 gives 1: its '1' at 4 outranks the '2' at 3.
void TestMarkingDecoder::shift_data()
{
    QTest::addColumn<QString>("text1");
    QTest::addColumn<int>("shift");

    QTest::newRow("AXDA letters keep 0") << u"AXDA2400DKV3C"_s << 0;
    QTest::newRow("digit at 3 gives 2") << u"AX1800DMT3C"_s << 2;
    QTest::newRow("digit at 4 beats digit at 3") << u"AX2100DMT3C"_s << 1;
    QTest::newRow("digit at 2 beats 3 and 4") << u"A123"_s << 3;
    QTest::newRow("digit at 2 beats digit at 4 alone") << u"A1X2"_s << 3;
    // 5 at position 2, 9 at 3 and 0 at 4 are all digits but none lies in 1 to 4, so there is no
    // shift.
    QTest::newRow("digits 0 and 5 to 9 never shift") << u"X590"_s << 0;
    QTest::newRow("digit 4 at 4 gives 1") << u"AXD4000DKV4E"_s << 1;
    QTest::newRow("digit 1 at 3 gives 2") << u"AX1000"_s << 2;
    QTest::newRow("digit 0 at 3 gives nothing") << u"AX0000"_s << 0;
    QTest::newRow("digit 5 at 2 gives nothing") << u"A5XX"_s << 0;
    QTest::newRow("empty line") << QString() << 0;
    // The emoji is two UTF-16 units but one character, so the '1' sits at position 2 and gives 3.
    // Counting units would put it at 3 and give 2.
    QTest::newRow("emoji before the digit is one character") << u"😀1XX"_s << 3;
}

void TestMarkingDecoder::shift()
{
    QFETCH(QString, text1);
    QFETCH(int, shift);

    QCOMPARE(MarkingShift(text1), shift);
}

// Each row gives the shift the line must have and the seven code-line fields it decodes to. The
// shift moves every field position left, so with shift 1 the speed starts at 4 and the packaging
// letter sits at 8 instead of 9.
void TestMarkingDecoder::modelLine_data()
{
    QTest::addColumn<QString>("text1");
    QTest::addColumn<int>("shift");
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("speed");
    QTest::addColumn<QString>("packaging");
    QTest::addColumn<QString>("voltage");
    QTest::addColumn<QString>("maxTemp");
    QTest::addColumn<QString>("l2Cache");
    QTest::addColumn<QString>("systemBus");

    const QString thoroughbred = u"CPU type: Thoroughbred, 0.13u"_s;
    const QString barton = u"CPU type: Barton, 0.13u"_s;
    const QString ceramic = u"Packaging: Ceramic Pin Grid Array"_s;
    const QString organic = u"Packaging: Organic Pin Grid Array"_s;
    const QString card = u"Packaging: Card"_s;
    const QString v165 = u"Voltage: 1.65v"_s;
    const QString v175 = u"Voltage: 1.75v"_s;
    const QString t85 = u"Max temp: 85c"_s;
    const QString t90 = u"Max temp: 90c"_s;
    const QString bus133 = u"System bus: 133MHz (266MHz DDR)"_s;

    // Unshifted layout: characters 5 to 8 are the speed, then 9 is packaging (D, organic), 10
    // voltage (K, 1.65v), 11 temperature (V, 85c), 12 cache (3, 256kB) and 13 bus (C, 133MHz).
    QTest::newRow("AXDA line reads Thoroughbred")
        << u"AXDA2400DKV3C"_s << 0 << thoroughbred << u"CPU speed: 2400+"_s << organic << v165
        << t85 << u"L2 cache: 256kB"_s << bus133;
    QTest::newRow("two-letter prefix, shift 2")
        << u"AX1800DMT3C"_s << 2 << Unchanged << u"CPU speed: 1800+"_s << organic << v175 << t90
        << u"L2 cache: 256kB"_s << bus133;
    QTest::newRow("lower-case axda line with cache 4 reads Barton")
        << u"axda2500dkv4d"_s << 0 << barton << u"CPU speed: 2500+"_s << organic << v165 << t85
        << u"L2 cache: 512kB"_s << u"System bus: 166MHz (333MHz DDR)"_s;
    QTest::newRow("cache 4 overrides the Thoroughbred of an AXDA prefix")
        << u"AXDA3000DKV4D"_s << 0 << barton << u"CPU speed: 3000+"_s << organic << v165 << t85
        << u"L2 cache: 512kB"_s << u"System bus: 166MHz (333MHz DDR)"_s;
    QTest::newRow("three-letter prefix, shift 1")
        << u"DHD1300AMT1B"_s << 1 << Unchanged << u"CPU speed: 1300+"_s << ceramic << v175 << t90
        << u"L2 cache: 64kB"_s << u"System bus: 100MHz (200MHz DDR)"_s;
    // Shift 1 comes from the '1' at position 4, so the speed is read from 4 as 100D and the
    // packaging from 8 (M, Card). T, 3 and C at 9 to 11 match nothing in the voltage, temperature
    // and cache tables. The bus position, 12, lies past the end of this 11-character line.
    QTest::newRow("digit at 4 wins, reading one place too far")
        << u"AX2100DMT3C"_s << 1 << Unchanged << u"CPU speed: 100D+"_s << card << Unchanged
        << Unchanged << Unchanged << Unchanged;
    QTest::newRow("lower-case letters copied into speed as typed")
        << u"ax2100dmt3c"_s << 1 << Unchanged << u"CPU speed: 100d+"_s << card << Unchanged
        << Unchanged << Unchanged << Unchanged;
    QTest::newRow("one-letter prefix, shift 3")
        << u"A1800DMT3C"_s << 3 << Unchanged << u"CPU speed: 1800+"_s << organic << v175 << t90
        << u"L2 cache: 256kB"_s << bus133;
    // A mixed-case prefix is not taken as AXDA, so the type keeps its empty-window text. The
    // letter codes, matched without regard to case as the lower-case rows show, still decode.
    QTest::newRow("mixed-case AXDA prefix leaves type")
        << u"AxDa2400DKV3C"_s << 0 << Unchanged << u"CPU speed: 2400+"_s << organic << v165 << t85
        << u"L2 cache: 256kB"_s << bus133;
    QTest::newRow("cache 4 reads Barton without AXDA prefix")
        << u"DHD2000DKV4C"_s << 1 << barton << u"CPU speed: 2000+"_s << organic << v165 << t85
        << u"L2 cache: 512kB"_s << bus133;
    // X, Y, Z and 9 at positions 9 to 12 match no table, and A at 13 is no bus code, so only type
    // and speed change.
    QTest::newRow("letters outside the tables leave their fields")
        << u"AXDA2400XYZ9A"_s << 0 << thoroughbred << u"CPU speed: 2400+"_s << Unchanged
        << Unchanged << Unchanged << Unchanged << Unchanged;
    QTest::newRow("codes past the end of a 10-character line match nothing")
        << u"AXDA2400DK"_s << 0 << thoroughbred << u"CPU speed: 2400+"_s << organic << v165
        << Unchanged << Unchanged << Unchanged;
    QTest::newRow("emoji in the speed is one character")
        << u"AXDA24😀0DKV3C"_s << 0 << thoroughbred << u"CPU speed: 24😀0+"_s << organic << v165
        << t85 << u"L2 cache: 256kB"_s << bus133;
    // The emoji at position 9 still counts as one character, so the codes after it stay at 10 to
    // 13 and decode as usual.
    QTest::newRow("emoji as packaging code matches nothing")
        << u"AXDA2400😀KV3C"_s << 0 << thoroughbred << u"CPU speed: 2400+"_s << Unchanged << v165
        << t85 << u"L2 cache: 256kB"_s << bus133;
}

void TestMarkingDecoder::modelLine()
{
    QFETCH(QString, text1);
    QFETCH(int, shift);
    QFETCH(QString, type);
    QFETCH(QString, speed);
    QFETCH(QString, packaging);
    QFETCH(QString, voltage);
    QFETCH(QString, maxTemp);
    QFETCH(QString, l2Cache);
    QFETCH(QString, systemBus);

    // Checking the shift first ties each row's expected fields to the layout that this shift
    // gives.
    QCOMPARE(MarkingShift(text1), shift);

    // Comparing untouched fields with the empty-window texts keeps the test independent of what
    // those texts say.
    const MarkingFields before = MarkingFields::initialTexts();
    const MarkingFields fields = DecodeMarking(text1, Example2, Example3);

    QCOMPARE(fields.text(MarkingField::Type), expected(type, before.text(MarkingField::Type)));
    QCOMPARE(fields.text(MarkingField::Speed), expected(speed, before.text(MarkingField::Speed)));
    QCOMPARE(fields.text(MarkingField::Packaging),
             expected(packaging, before.text(MarkingField::Packaging)));
    QCOMPARE(fields.text(MarkingField::Voltage),
             expected(voltage, before.text(MarkingField::Voltage)));
    QCOMPARE(fields.text(MarkingField::MaxTemp),
             expected(maxTemp, before.text(MarkingField::MaxTemp)));
    QCOMPARE(fields.text(MarkingField::L2Cache),
             expected(l2Cache, before.text(MarkingField::L2Cache)));
    QCOMPARE(fields.text(MarkingField::SystemBus),
             expected(systemBus, before.text(MarkingField::SystemBus)));
    // The model line never touches what the other two lines decode.
    QCOMPARE(fields.text(MarkingField::BatchNo), u"Batch no: 0789"_s);
    QCOMPARE(fields.text(MarkingField::Downgraded), u"Downgraded from: 2600+"_s);
    QCOMPARE(fields.text(MarkingField::Stepping), u"Stepping: AIUHB"_s);
    verifyWholeCharacters(fields);
}

// Builds one row per code letter of every table, with its 1-based position in an unshifted AXDA
// line. It then adds near-miss rows; an empty text column marks a row where no field may change.
void TestMarkingDecoder::everyCode_data()
{
    QTest::addColumn<int>("position"); // in an AXDA line
    QTest::addColumn<QChar>("code");
    QTest::addColumn<QString>("text");

    const struct
    {
        int position;
        const char *codes;
        QString text;
    } table[] = {
        {9, "Aa", u"Packaging: Ceramic Pin Grid Array"_s},
        {9, "DdFf", u"Packaging: Organic Pin Grid Array"_s},
        {9, "Mm", u"Packaging: Card"_s},
        {10, "Uu", u"Voltage: 1.6v"_s},
        {10, "Pp", u"Voltage: 1.7v"_s},
        {10, "Nn", u"Voltage: 1.8v"_s},
        {10, "Mm", u"Voltage: 1.75v"_s},
        {10, "Kk", u"Voltage: 1.65v"_s},
        {10, "Ll", u"Voltage: 1.5v"_s},
        {11, "Vv", u"Max temp: 85c"_s},
        {11, "Tt", u"Max temp: 90c"_s},
        {11, "Ss", u"Max temp: 95c"_s},
        {11, "Qq", u"Max temp: 100c"_s},
        {12, "1", u"L2 cache: 64kB"_s},
        {12, "2", u"L2 cache: 128kB"_s},
        {12, "3", u"L2 cache: 256kB"_s},
        {12, "4", u"L2 cache: 512kB"_s},
        {13, "Bb", u"System bus: 100MHz (200MHz DDR)"_s},
        {13, "Cc", u"System bus: 133MHz (266MHz DDR)"_s},
        {13, "Dd", u"System bus: 166MHz (333MHz DDR)"_s},
        {13, "Ee", u"System bus: 200MHz (400MHz DDR)"_s},
    };
    for (const auto &row : table) {
        // Each letter of a codes string becomes its own row, so both cases of every letter are
        // checked separately.
        for (const char *c = row.codes; *c; ++c) {
            QTest::addRow("%s from %c at %d", qPrintable(row.text), *c, row.position)
                << row.position << QChar::fromLatin1(*c) << row.text;
        }
    }
    // Near misses: neighbouring letters, the other case of a digit's key, and non-ASCII
    // letters that fold to a table letter all leave the field alone.
    for (const char *miss : {"B", "E", "G", "O", "R", "W", "0", "5", "!"}) {
        for (int position = 9; position <= 13; ++position) {
            const QChar code = QChar::fromLatin1(*miss);
            // Leaves out letters that really are codes at that position, such as B and E at 13,
            // which the table rows already expect to decode.
            const bool inSomeTable = (position == 9 && QStringView(u"DdFf").contains(code)) ||
                                     (position == 13 && QStringView(u"BbEe").contains(code));
            if (!inSomeTable)
                QTest::addRow("%c at %d matches nothing", *miss, position)
                    << position << code << QString();
        }
    }
    // Dotless i upper-cases to I, and the Kelvin sign lower-cases to k (K at 10 means 1.65v).
    // These rows check that matching without regard to case does not go through Unicode case
    // mapping.
    QTest::newRow("dotless i matches no table") << 10 << QChar(u'ı') << QString();
    QTest::newRow("Kelvin sign is no K") << 10 << QChar(0x212A) << QString();
}

void TestMarkingDecoder::everyCode()
{
    QFETCH(int, position);
    QFETCH(QChar, code);
    QFETCH(QString, text);

    // X appears in no table at any position, so only the placed code can change a field. The AXDA
    // prefix keeps the shift at 0, so positions are those of the table.
    QString line = u"AXDA2400XXXXX"_s;
    // Table positions are 1-based, while QString indices start at 0.
    line[position - 1] = code;
    const MarkingFields before = MarkingFields::initialTexts();
    const MarkingFields fields = DecodeMarking(line, Example2, Example3);

    // Only the field at this position may change, and only to its table's text.
    const MarkingField byPosition[] = {MarkingField::Packaging, MarkingField::Voltage,
                                       MarkingField::MaxTemp, MarkingField::L2Cache,
                                       MarkingField::SystemBus};
    for (int at = 9; at <= 13; ++at) {
        const MarkingField field = byPosition[at - 9];
        // An empty expected text means the code matches nothing, so even its own position keeps
        // the empty-window text.
        const QString expectedText = at == position && !text.isEmpty() ? text : before.text(field);
        QCOMPARE(fields.text(field), expectedText);
    }
    // Cache code 4 switches the type to Barton; every other line here keeps the Thoroughbred of
    // the AXDA prefix.
    const bool barton = position == 12 && code == u'4';
    QCOMPARE(fields.text(MarkingField::Type),
             barton ? u"CPU type: Barton, 0.13u"_s : u"CPU type: Thoroughbred, 0.13u"_s);
}

// Serial line: characters 8 and 9 followed by 00 give the downgrade speed, and the four characters
// before the last give the batch number, so 0123456789 yields 7800+ and 5678. Stepping line:
// characters 1 to 5 are the stepping, 6 and 7 follow 20 as the year, 8 and 9 are the week, and 12
// is the batch letter.
void TestMarkingDecoder::secondAndThirdLine_data()
{
    QTest::addColumn<QString>("text1");
    QTest::addColumn<QString>("text2");
    QTest::addColumn<QString>("text3");
    QTest::addColumn<QString>("batchNo");
    QTest::addColumn<QString>("stepping");
    QTest::addColumn<QString>("year");
    QTest::addColumn<QString>("week");
    QTest::addColumn<QString>("batch");
    QTest::addColumn<QString>("downgraded");

    const QString axda = u"AXDA2400DKV3C"_s;
    const QString batchNo = u"Batch no: 0789"_s;
    const QString stepping = u"Stepping: AIUHB"_s;
    const QString year = u"Year: 2003"_s;
    const QString week = u"Week: 10"_s;
    const QString downgraded = u"Downgraded from: 2600+"_s;
    const QString accentedLine3 = u"Ün😀éB0310MPMW"_s;

    QTest::newRow("example lines under an AXDA line")
        << axda << Example2 << Example3 << batchNo << stepping << year << week << u"Batch: M"_s
        << downgraded;
    QTest::newRow("example lines under a shifted line")
        << u"DHD1300AMT1B"_s << Example2 << Example3 << batchNo << stepping << year << week
        << u"Batch: M"_s << downgraded;
    QTest::newRow("example lines under any 10 characters")
        << u"0000000000"_s << Example2 << Example3 << batchNo << stepping << year << week
        << u"Batch: M"_s << downgraded;
    QTest::newRow("lower-case text 3 keeps its case")
        << u"axda2500dkv4d"_s << Example2 << u"aiuhb0310mpmw"_s << batchNo << u"Stepping: aiuhb"_s
        << year << week << u"Batch: m"_s << downgraded;
    // The batch letter is character 12, which an 11-character line lacks, so it comes out empty
    // while the other stepping fields still decode.
    QTest::newRow("text 3 of 11 characters leaves batch empty")
        << axda << Example2 << u"AIUHB0310MP"_s << batchNo << stepping << year << week
        << u"Batch: "_s << downgraded;
    // The blank takes position 6, so the year reads ' 0' after 20, the week reads 31 from
    // positions 8 and 9, and the batch letter at 12 is P.
    QTest::newRow("blank in text 3 is not skipped")
        << axda << Example2 << u"AIUHB 0310MPMW"_s << batchNo << stepping << u"Year: 20 0"_s
        << u"Week: 31"_s << u"Batch: P"_s << downgraded;
    QTest::newRow("text 2 of exactly 10 characters")
        << axda << u"0123456789"_s << Example3 << u"Batch no: 5678"_s << stepping << year << week
        << u"Batch: M"_s << u"Downgraded from: 7800+"_s;
    QTest::newRow("accentedLine3 letters and emoji in text 3 count once each")
        << axda << Example2 << accentedLine3 << batchNo << u"Stepping: Ün😀éB"_s << year << week
        << u"Batch: M"_s << downgraded;
    QTest::newRow("emoji in text 2 counts once from the end")
        << axda << u"765432126078😀9X"_s << Example3 << u"Batch no: 78😀9"_s << stepping << year
        << week << u"Batch: M"_s << downgraded;
    QTest::newRow("emoji in the downgrade code of text 2")
        << axda << u"7654321😀60789X"_s << Example3 << batchNo << stepping << year << week
        << u"Batch: M"_s << u"Downgraded from: 😀600+"_s;
}

void TestMarkingDecoder::secondAndThirdLine()
{
    QFETCH(QString, text1);
    QFETCH(QString, text2);
    QFETCH(QString, text3);
    QFETCH(QString, batchNo);
    QFETCH(QString, stepping);
    QFETCH(QString, year);
    QFETCH(QString, week);
    QFETCH(QString, batch);
    QFETCH(QString, downgraded);

    const MarkingFields fields = DecodeMarking(text1, text2, text3);

    QCOMPARE(fields.text(MarkingField::BatchNo), batchNo);
    QCOMPARE(fields.text(MarkingField::Stepping), stepping);
    QCOMPARE(fields.text(MarkingField::Year), year);
    QCOMPARE(fields.text(MarkingField::Week), week);
    QCOMPARE(fields.text(MarkingField::Batch), batch);
    QCOMPARE(fields.text(MarkingField::Downgraded), downgraded);
    verifyWholeCharacters(fields);
}

// The flags say whether each line's group of fields must differ from the empty window. The rows
// fix the length thresholds, counted in characters: 10 for the code line, 10 for the serial line
// and 11 for the stepping line. A line below its threshold leaves its whole group alone.
void TestMarkingDecoder::eachLineOnItsOwn_data()
{
    QTest::addColumn<QString>("text1");
    QTest::addColumn<QString>("text2");
    QTest::addColumn<QString>("text3");
    QTest::addColumn<bool>("code");     // line 1's seven fields decoded
    QTest::addColumn<bool>("serial");   // batch number and downgrade
    QTest::addColumn<bool>("stepping"); // stepping, year, week, batch

    const QString code = u"AXDA2400DKV3C"_s;
    QTest::newRow("all three lines") << code << Example2 << Example3 << true << true << true;
    QTest::newRow("the code line alone")
        << code << QString() << QString() << true << false << false;
    QTest::newRow("code line of exactly 10 characters alone")
        << u"AXDA2400DK"_s << QString() << QString() << true << false << false;
    QTest::newRow("code line of 9 characters, the others whole")
        << u"AXDA2400D"_s << Example2 << Example3 << false << true << true;
    QTest::newRow("code line of 9 characters in 10 UTF-16 units")
        << u"AXDA2400😀"_s << Example2 << Example3 << false << true << true;
    QTest::newRow("serial line alone, exactly 10 characters")
        << QString() << u"0123456789"_s << QString() << false << true << false;
    QTest::newRow("serial line of 9 characters")
        << code << u"765432126"_s << Example3 << true << false << true;
    QTest::newRow("serial line of 9 characters in 10 UTF-16 units")
        << code << u"76543212😀"_s << Example3 << true << false << true;
    QTest::newRow("stepping line alone, exactly 11 characters")
        << QString() << QString() << u"AIUHB0310MP"_s << false << false << true;
    QTest::newRow("stepping line of 10 characters")
        << code << Example2 << u"AIUHB0310M"_s << true << true << false;
    QTest::newRow("stepping line of 10 characters in 11 UTF-16 units")
        << code << Example2 << u"AIUHB031😀M"_s << true << true << false;
    QTest::newRow("no line long enough")
        << u"AXDA"_s << u"7654"_s << u"AIUHB"_s << false << false << false;
}

void TestMarkingDecoder::eachLineOnItsOwn()
{
    QFETCH(QString, text1);
    QFETCH(QString, text2);
    QFETCH(QString, text3);
    QFETCH(bool, code);
    QFETCH(bool, serial);
    QFETCH(bool, stepping);

    using enum MarkingField;
    const MarkingFields empty = MarkingFields::initialTexts();
    // Decoding each line with the other two empty shows what that line produces by itself, for
    // comparison with the full decode.
    const MarkingFields alone[] = {DecodeMarking(text1, {}, {}), DecodeMarking({}, text2, {}),
                                   DecodeMarking({}, {}, text3)};
    const MarkingFields fields = DecodeMarking(text1, text2, text3);
    const struct
    {
        bool decoded;
        // Refers into alone, which outlives the loop below.
        const MarkingFields &byItself;
        std::initializer_list<MarkingField> fields;
    } groups[] = {
        {code, alone[0], {Type, Speed, Packaging, Voltage, MaxTemp, L2Cache, SystemBus}},
        {serial, alone[1], {BatchNo, Downgraded}},
        {stepping, alone[2], {Stepping, Year, Week, Batch}},
    };
    for (const auto &group : groups) {
        bool filled = false;
        for (const MarkingField field : group.fields) {
            // A line fills its fields whatever the others hold, and nothing else.
            QCOMPARE(fields.text(field), group.byItself.text(field));
            // A group counts as decoded when any of its fields differs from the empty window, and
            // this must agree with the row's flag.
            filled = filled || fields.text(field) != empty.text(field);
        }
        QCOMPARE(filled, group.decoded);
    }
}

void TestMarkingDecoder::surrogatePairAnywhereStaysWhole_data()
{
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("character");

    const QString pair = u"𝄞"_s;
    // Guards that the literal really is one surrogate pair, so the test exercises a two-unit
    // character.
    QCOMPARE(pair.size(), 2);
    QTest::newRow("non-BMP character anywhere in text 1") << 0 << pair;
    QTest::newRow("non-BMP character anywhere in text 2") << 1 << pair;
    QTest::newRow("non-BMP character anywhere in text 3") << 2 << pair;
    // A lone half of a pair is a character of its own, never joined to its neighbour.
    QTest::newRow("lone low surrogate anywhere in text 1") << 0 << QString(QChar(0xdc00));
    QTest::newRow("lone high surrogate anywhere in text 1") << 0 << QString(QChar(0xd800));
    QTest::newRow("lone low surrogate anywhere in text 2") << 1 << QString(QChar(0xdfff));
}

void TestMarkingDecoder::surrogatePairAnywhereStaysWhole()
{
    QFETCH(int, line);
    QFETCH(QString, character);

    // A character outside the BMP must decode exactly like one inside it.
    const QString single = u"§"_s;
    const QStringList base{u"AXDA2400DKV3C"_s, Example2, Example3};
    // The base lines are ASCII, so each index from 0 to size, end included, is a character
    // boundary. This covers every place the extra character can sit relative to every field slice.
    for (qsizetype at = 0; at <= base[line].size(); ++at) {
        QStringList withPair = base;
        withPair[line].insert(at, character);
        QStringList withSingle = base;
        withSingle[line].insert(at, single);

        const MarkingFields fields = DecodeMarking(withPair[0], withPair[1], withPair[2]);
        const MarkingFields reference = DecodeMarking(withSingle[0], withSingle[1], withSingle[2]);

        // A lone surrogate is not valid UTF-16 even when kept whole, so the whole-character check
        // applies only to a real pair.
        if (character.size() == 2)
            verifyWholeCharacters(fields);
        // Swapping § for the inserted character in the reference gives what the decode must show:
        // the same fields, with the character wherever § landed.
        QCOMPARE(textsOf(fields), textsOf(reference).replaceInStrings(single, character));
    }
}

QTEST_GUILESS_MAIN(TestMarkingDecoder)
#include "tst_markingdecoder.moc"
