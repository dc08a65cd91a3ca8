/*
 * Tests DialMapping, the conversion between dial positions and the values they show. FSB positions
 * 20–300 give 100–300 MHz, and multiplier positions 0–360 give 5x–24x in half steps. It also
 * checks the knob tints, keyboard-style stepping that moves by shown value rather than by
 * position, and the reverse lookup from a stored setting (number or text, read with a point or
 * comma NumberFormat) back to a position. Several positions can show the same value. The tests
 * therefore check that stepping skips duplicates and that the reverse lookup returns one
 * particular position.
 */
#include "dialmapping.h"

#include <QTest>

using namespace DialMapping;

class TestDialMapping : public QObject
{
    Q_OBJECT

private slots:
    void fsbForPosition_data();
    void fsbForPosition();
    void fsbCoversEveryMegahertz();
    void multiplierForPosition_data();
    void multiplierForPosition();
    void multiplierStepsAreNineOrTenPositionsWide();
    void tints_data();
    void tints();
    void stepsByValue_data();
    void stepsByValue();
    void everyStepIsOneValue();
    void presetsReadBackAsThemselves_data();
    void presetsReadBackAsThemselves();
    void reverseLookup_data();
    void reverseLookup();
};

void TestDialMapping::fsbForPosition_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("fsb");

    QTest::newRow("lower bound 20") << 20 << 100;
    QTest::newRow("21") << 21 << 101;
    // Positions 66 and 67 both show 133, so position steps and MHz steps do not line up one to
    // one.
    QTest::newRow("66 already 133") << 66 << 133;
    QTest::newRow("67 still 133") << 67 << 133;
    QTest::newRow("112 gives 166") << 112 << 166;
    QTest::newRow("113 gives 166") << 113 << 166;
    QTest::newRow("159 one short of 200") << 159 << 199;
    QTest::newRow("160 gives 200") << 160 << 200;
    QTest::newRow("upper bound 300") << 300 << 300;
}

void TestDialMapping::fsbForPosition()
{
    QFETCH(int, position);
    QFETCH(int, fsb);
    QCOMPARE(FsbForPosition(qint16(position)), fsb);
}

void TestDialMapping::fsbCoversEveryMegahertz()
{
    // Each step raises the FSB by 0 or 1, and the 1.4 quotient agrees with 5p/7 throughout.
    for (int p = FsbMinPosition; p < FsbMaxPosition; ++p) {
        // The loop stops one short of FsbMaxPosition, so p + 1 is always a valid position.
        const int step = FsbForPosition(qint16(p + 1)) - FsbForPosition(qint16(p));
        QVERIFY2(step == 0 || step == 1, qPrintable(QString::number(p)));
        // Integer division: position 20 gives 86 + 100/7 = 86 + 14 = 100, and 300 gives 86 +
        // 1500/7 = 86 + 214 = 300.
        QCOMPARE(FsbForPosition(qint16(p)), 86 + 5 * p / 7);
    }
}

void TestDialMapping::multiplierForPosition_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<double>("multiplier");

    QTest::newRow("0 gives 5") << 0 << 5.0;
    // The rows show each multiplier value held over a run of positions; the value only changes at
    // run edges such as 8→9 and 149→150.
    QTest::newRow("8 rounds to 5.4, snaps to 5") << 8 << 5.0;
    QTest::newRow("9 rounds to 5.5") << 9 << 5.5;
    QTest::newRow("93 gives 9.5") << 93 << 9.5;
    QTest::newRow("94 is exactly 10.0") << 94 << 10.0;
    QTest::newRow("141 gives 12.5") << 141 << 12.5;
    QTest::newRow("145 start-up position") << 145 << 12.5;
    QTest::newRow("149 gives 12.5") << 149 << 12.5;
    QTest::newRow("150 rounds up to a whole 13") << 150 << 13.0;
    QTest::newRow("224 gives 16.5") << 224 << 16.5;
    QTest::newRow("225 rounds to 17") << 225 << 17.0;
    QTest::newRow("357 gives 24") << 357 << 24.0;
    QTest::newRow("360 gives 24") << 360 << 24.0;
}

void TestDialMapping::multiplierForPosition()
{
    QFETCH(int, position);
    QFETCH(double, multiplier);
    QCOMPARE(MultiplierForPosition(qint16(position)), multiplier);
}

void TestDialMapping::multiplierStepsAreNineOrTenPositionsWide()
{
    // runStart is the first position of the current run of equal multipliers; each change must be
    // exactly +0.5, and a closed run must be 9 or 10 positions long.
    int runStart = 0;
    for (int p = 1; p <= 360; ++p) {
        if (MultiplierForPosition(qint16(p)) == MultiplierForPosition(qint16(p - 1)))
            continue;
        QCOMPARE(MultiplierForPosition(qint16(p)) - MultiplierForPosition(qint16(p - 1)), 0.5);
        if (runStart > 0) // the first step starts below position 0
            QVERIFY2(p - runStart == 9 || p - runStart == 10, qPrintable(QString::number(p)));
        runStart = p;
    }
}

void TestDialMapping::tints_data()
{
    QTest::addColumn<bool>("fsbDial");
    QTest::addColumn<int>("position");
    QTest::addColumn<uint>("colour");

    // In these rows only the first channel moves with the position; the other two stay at 100 and
    // 150.
    QTest::newRow("FSB at 20") << true << 20 << uint(rgb(13, 100, 150));
    QTest::newRow("FSB at 300") << true << 300 << uint(rgb(200, 100, 150));
    QTest::newRow("multiplier at 145") << false << 145 << uint(rgb(81, 100, 150));
    QTest::newRow("multiplier at 360") << false << 360 << uint(rgb(200, 100, 150));
}

void TestDialMapping::tints()
{
    QFETCH(bool, fsbDial);
    QFETCH(int, position);
    QFETCH(uint, colour);
    // Both dials' tints are compared as plain uint, so the check is exact to the channel.
    QCOMPARE(uint(fsbDial ? FsbTint(qint16(position)) : MultiplierTint(qint16(position))), colour);
}

void TestDialMapping::stepsByValue_data()
{
    QTest::addColumn<bool>("fsbDial");
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("step");
    QTest::addColumn<double>("shows"); // after the step

    using enum DialStep;
    // Stepping moves by shown value: Up from either 133 position (66 or 67) lands on a position
    // showing 134, not on the other 133 position.
    QTest::newRow("FSB 133 up to 134") << true << 67 << int(Up) << 134.0;
    QTest::newRow("FSB 133 from its other position up to 134") << true << 66 << int(Up) << 134.0;
    QTest::newRow("FSB 133 down to 132") << true << 67 << int(Down) << 132.0;
    // PageUp and PageDown go to the next 10 MHz mark in that direction, or on by 10 from a value
    // already on a mark (140→150).
    QTest::newRow("FSB 133 pages up to the 140 mark") << true << 67 << int(PageUp) << 140.0;
    QTest::newRow("FSB 140 pages up to 150")
        << true << int(FsbPositionFor(140)) << int(PageUp) << 150.0;
    QTest::newRow("FSB 133 pages down to the 130 mark") << true << 67 << int(PageDown) << 130.0;
    QTest::newRow("FSB 205 pages down to 200") << true << 167 << int(PageDown) << 200.0;
    QTest::newRow("FSB 209 up to 210") << true << 173 << int(Up) << 210.0;
    QTest::newRow("FSB Home is 100") << true << 160 << int(ToMinimum) << 100.0;
    QTest::newRow("FSB End is 300") << true << 67 << int(ToMaximum) << 300.0;
    // At either end, a step that would pass the limit stays at the limit (100 going down, 300
    // going up).
    QTest::newRow("FSB 100 stays at 100 going down") << true << 20 << int(Down) << 100.0;
    QTest::newRow("FSB 105 pages down to 100, not past it") << true << 27 << int(PageDown) << 100.0;
    QTest::newRow("FSB 295 pages up to 300") << true << 293 << int(PageUp) << 300.0;
    QTest::newRow("multiplier 12.5 up to 13") << false << 145 << int(Up) << 13.0;
    QTest::newRow("multiplier 12.5 down to 12") << false << 145 << int(Down) << 12.0;
    // For the multiplier, paging goes to the next whole number, so 13.5 pages to 14 rather than
    // 14.5.
    QTest::newRow("multiplier 13.5 pages up to 14, not past it")
        << false << 165 << int(PageUp) << 14.0;
    QTest::newRow("multiplier 13.5 pages down to 13") << false << 165 << int(PageDown) << 13.0;
    QTest::newRow("multiplier 13 page up to 14") << false << 150 << int(PageUp) << 14.0;
    QTest::newRow("multiplier 13 page down to 12") << false << 150 << int(PageDown) << 12.0;
    QTest::newRow("multiplier Home is 5x") << false << 145 << int(ToMinimum) << 5.0;
    QTest::newRow("multiplier End is 24x") << false << 145 << int(ToMaximum) << 24.0;
    QTest::newRow("multiplier 24 stays at 24 going up") << false << 360 << int(Up) << 24.0;
    QTest::newRow("multiplier 5.5 pages down to 5") << false << 9 << int(PageDown) << 5.0;
}

void TestDialMapping::stepsByValue()
{
    QFETCH(bool, fsbDial);
    QFETCH(int, position);
    QFETCH(int, step);
    QFETCH(double, shows);

    // The rows carry the step as an int, and it is turned back into a DialStep here.
    const auto how = DialStep(step);
    if (fsbDial) {
        const qint16 to = FsbStep(qint16(position), how);
        // The returned position must stay inside the dial's range before its value is read back.
        QVERIFY(to >= FsbMinPosition && to <= FsbMaxPosition);
        QCOMPARE(double(FsbForPosition(to)), shows);
    } else {
        const qint16 to = MultiplierStep(qint16(position), how);
        QVERIFY(to >= 0 && to <= 360);
        QCOMPARE(MultiplierForPosition(to), shows);
    }
}

void TestDialMapping::everyStepIsOneValue()
{
    // Twelve presses of Right move twelve values, and the way back lands where it started.
    // Every walk stops after more steps than the dial has values: a step that sticks fails
    // here instead of hanging the run.
    QList<int> fsbs{FsbForPosition(FsbMinPosition)};
    // The walk starts at the lowest position and keeps pressing Up. It must see each MHz from 100
    // to 300 once: 201 values, each one more than the last.
    qint16 position = FsbMinPosition;
    while (FsbForPosition(position) < 300) {
        QVERIFY2(fsbs.size() <= 201, "the FSB dial never reaches 300 MHz");
        position = FsbStep(position, DialStep::Up);
        fsbs.append(FsbForPosition(position));
    }
    QCOMPARE(fsbs.size(), 201);
    for (qsizetype i = 1; i < fsbs.size(); ++i)
        QCOMPARE(fsbs[i], fsbs[i - 1] + 1);

    // From 5x to 24x in half steps is 38 steps, so 39 values.
    QList<double> multipliers{MultiplierForPosition(0)};
    position = 0;
    while (MultiplierForPosition(position) < 24) {
        QVERIFY2(multipliers.size() <= 39, "the multiplier dial never reaches 24x");
        position = MultiplierStep(position, DialStep::Up);
        multipliers.append(MultiplierForPosition(position));
    }
    QCOMPARE(multipliers.size(), 39);
    for (qsizetype i = 1; i < multipliers.size(); ++i)
        QCOMPARE(multipliers[i], multipliers[i - 1] + 0.5);
    // The way back down uses the same guard, so a Down step that sticks ends the test instead of
    // looping.
    for (int steps = 0; MultiplierForPosition(position) > 5; ++steps) {
        QVERIFY2(steps < 39, "the multiplier dial never gets back to 5x");
        position = MultiplierStep(position, DialStep::Down);
    }
    QCOMPARE(MultiplierForPosition(position), 5.0);
}

void TestDialMapping::presetsReadBackAsThemselves_data()
{
    QTest::addColumn<bool>("fsbDial");
    QTest::addColumn<double>("value");

    for (const double fsb : {133.0, 166.0, 200.0})
        QTest::addRow("FSB %g", fsb) << true << fsb;
    // Halves are exact in double, so the loop hits 16.5 exactly and the comparisons below are
    // exact.
    for (double multiplier = 10; multiplier <= 16.5; multiplier += 0.5)
        QTest::addRow("multiplier %g", multiplier) << false << multiplier;
}

void TestDialMapping::presetsReadBackAsThemselves()
{
    QFETCH(bool, fsbDial);
    QFETCH(double, value);

    // Applying a stock model must land the dial on the model's own value.
    const auto format = NumberFormat::point();
    const auto position =
        fsbDial ? FsbDialPosition(value, format) : MultiplierDialPosition(value, format);
    // The lookup yields something that converts to false when no position fits; *position is only
    // read after this check.
    QVERIFY(position);
    QCOMPARE(fsbDial ? double(FsbForPosition(*position)) : MultiplierForPosition(*position), value);
}

void TestDialMapping::reverseLookup_data()
{
    QTest::addColumn<bool>("fsbDial");
    QTest::addColumn<SettingValue>("value");
    QTest::addColumn<bool>("commaLocale");
    QTest::addColumn<int>("position"); // -1: none

    // The lookup returns one particular position per value: 133 gives 67, not 66, and 10x gives
    // 95, not 94, although both of those positions show the value.
    QTest::newRow("FSB 133") << true << SettingValue(133.0) << false << 67;
    QTest::newRow("FSB text 166") << true << SettingValue(u"166") << false << 113;
    QTest::newRow("FSB 200") << true << SettingValue(200.0) << false << 160;
    // Only the listed values are found: 150 MHz and 9.5x return none, even though the dials can
    // show them.
    QTest::newRow("FSB off the table") << true << SettingValue(150.0) << false << -1;
    QTest::newRow("multiplier 10") << false << SettingValue(10.0) << false << 95;
    QTest::newRow("multiplier 13") << false << SettingValue(13.0) << false << 150;
    QTest::newRow("multiplier 16.5") << false << SettingValue(16.5) << false << 220;
    QTest::newRow("text 11.5, point locale") << false << SettingValue(u"11.5") << false << 125;
    // With the point format, "11,5" is read as 115, which is off the table; with the comma format
    // it is 11.5.
    QTest::newRow("text 11,5, point locale reads 115")
        << false << SettingValue(u"11,5") << false << -1;
    QTest::newRow("text 11,5, comma locale") << false << SettingValue(u"11,5") << true << 125;
    QTest::newRow("multiplier 9.5 off the table") << false << SettingValue(9.5) << false << -1;
    QTest::newRow("text that is no number") << false << SettingValue(u"x") << false << -1;
}

void TestDialMapping::reverseLookup()
{
    QFETCH(bool, fsbDial);
    QFETCH(SettingValue, value);
    QFETCH(bool, commaLocale);
    QFETCH(int, position);
    const auto format = commaLocale ? NumberFormat::comma() : NumberFormat::point();
    const auto found =
        fsbDial ? FsbDialPosition(value, format) : MultiplierDialPosition(value, format);
    // −1 stands for "no position" in the rows, so a missing result and an expected one compare as
    // ints.
    QCOMPARE(found ? int(*found) : -1, position);
}

QTEST_GUILESS_MAIN(TestDialMapping)
#include "tst_dialmapping.moc"
