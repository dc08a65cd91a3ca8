/*
 * Checks Module1::rate, which turns CPU settings into a Rating carrying rating text, clock text, a
 * summary, a point size, validity and a number, over a table of rows; Module1::RoundHalfUp is also
 * tested on its own. Each row is a Setup, which settingsFor copies into a default CpuSettings.
 * Settings given as text are read through the NumberFormat passed to rate, so commaLocale shows
 * the same text reading differently. Invalid settings give fixed texts defined in Module1.
 */
#include "rating_engine.h"

#include <QTest>

namespace {

// One row's inputs: the core type and the four settings the rows vary; every other CpuSettings
// field keeps its default.
struct Setup
{
    CoreType core = CoreType::PalominoThoroughbred;
    // Copied into CpuSettings::amd64; rows leave it empty or set 0.0, 1.0 or 2.0. The summary's
    // family name follows it: the last row, a CoreType::Morgan core with an empty family, gets the
    // name the CoreType::PalominoThoroughbred rows get, not the one the other CoreType::Morgan
    // rows get.
    SettingValue family;
    // The L2 size in KB, which the summary prints as given, for example 256KB L2.
    double l2 = 256;
    // The FSB and multiplier take either a number or text, as the rows' double and u""
    // initialisers show; text is parsed with the NumberFormat given to rate.
    SettingValue fsb;
    SettingValue multi;
};

CpuSettings settingsFor(const Setup &setup)
{
    CpuSettings settings;
    settings.cputype = setup.core;
    settings.amd64 = setup.family;
    settings.l2 = setup.l2;
    settings.cpufsb = setup.fsb;
    settings.multi = setup.multi;
    return settings;
}

} // namespace

// Lets QTest store a Setup in a data column and QFETCH read it back.
Q_DECLARE_METATYPE(Setup)

class TestRatingEngine : public QObject
{
    Q_OBJECT

private slots:
    void ratingTable_data();
    void ratingTable();
    void commaLocale_data();
    void commaLocale();
    void validityAndNumber();
    void roundHalfUp_data();
    void roundHalfUp();
};

void TestRatingEngine::ratingTable_data()
{
    QTest::addColumn<Setup>("setup");
    QTest::addColumn<QString>("rating");
    QTest::addColumn<QString>("clock");
    QTest::addColumn<QString>("summary");

    // Each helper fixes the core, family and L2 for one core type, so rows give only the FSB and
    // multiplier; a64 takes SettingValue so its rows can also pass text.
    const auto xp = [](double fsb, double multi) {
        return Setup{CoreType::PalominoThoroughbred, {}, 256, fsb, multi};
    };
    const auto barton = [](double fsb, double multi) {
        return Setup{CoreType::Barton, 0.0, 512, fsb, multi};
    };
    const auto a64 = [](SettingValue fsb, SettingValue multi) {
        return Setup{CoreType::Amd64, 1.0, 1024, fsb, multi};
    };
    const auto duron = [](double fsb, double multi) {
        return Setup{CoreType::Morgan, 2.0, 64, fsb, multi};
    };
    // Every invalid row expects these two texts and a summary of a single space.
    const QString bad = QStringLiteral("BAD+");
    const QString invalid = QStringLiteral("Invalid CPU settings!");

    // 133 x 12.5 = 1662.5 is shown as 1662MHz, so the clock text drops the fraction; the summary's
    // bus is twice the FSB, 266MHz.
    QTest::newRow("start-up display 133 x 12.5")
        << xp(133, 12.5) << "2000+"
        << "1662MHz"
        << "AMD AthlonXP 2000+, 256KB L2, 266MHz bus, Socket A interface";
    QTest::newRow("133 x 13") << xp(133, 13) << "2100+"
                              << "1729MHz"
                              << "AMD AthlonXP 2100+, 256KB L2, 266MHz bus, Socket A interface";
    QTest::newRow("compact load 133 x 11.5")
        << xp(133, 11.5) << "1800+"
        << "1529MHz"
        << "AMD AthlonXP 1800+, 256KB L2, 266MHz bus, Socket A interface";
    QTest::newRow("clock above 1965 uses the 83.29 rule")
        << xp(133, 16) << "2600+"
        << "2128MHz"
        << "AMD AthlonXP 2600+, 256KB L2, 266MHz bus, Socket A interface";
    // 131 x 15 is exactly 1965, the last clock the 1.5 rule covers.
    QTest::newRow("clock of exactly 1965 keeps the 1.5 rule")
        << xp(131, 15) << "2400+"
        << "1965MHz"
        << "AMD AthlonXP 2400+, 256KB L2, 262MHz bus, Socket A interface";
    QTest::newRow("Barton 166 x 12.5") << barton(166, 12.5) << "2800+"
                                       << "2075MHz"
                                       << "AMD AthlonXP 2800+, 512KB L2, 332MHz bus, Socket A "
                                          "interface";
    QTest::newRow("Barton bonus 60 in class 166")
        << barton(166, 13) << "3000+"
        << "2158MHz"
        << "AMD AthlonXP 3000+, 512KB L2, 332MHz bus, Socket A interface";
    QTest::newRow("Barton bonus 200 minus hundreds digit x 10")
        << barton(200, 11) << "3200+"
        << "2200MHz"
        << "AMD AthlonXP 3200+, 512KB L2, 400MHz bus, Socket A interface";
    // Together with the next row this marks where FSB class 166 ends and class 200 begins: the
    // same multiplier of 12 gives 3100+ at 182 and 3200+ at 183.
    QTest::newRow("Barton 182 is still FSB class 166")
        << barton(182, 12) << "3100+"
        << "2184MHz"
        << "AMD AthlonXP 3100+, 512KB L2, 364MHz bus, Socket A interface";
    QTest::newRow("Barton 183 is FSB class 200")
        << barton(183, 12) << "3200+"
        << "2196MHz"
        << "AMD AthlonXP 3200+, 512KB L2, 366MHz bus, Socket A interface";
    // 188 x 11 = 2068 is below the bonus clock, so being in class 200 adds nothing here.
    QTest::newRow("Barton at 2068 MHz, below the bonus clock, earns nothing")
        << barton(188, 11) << "2800+"
        << "2068MHz"
        << "AMD AthlonXP 2800+, 512KB L2, 376MHz bus, Socket A interface";
    QTest::newRow("Barton at 2100 MHz in class 200 earns 100")
        << barton(200, 10.5) << "3000+"
        << "2100MHz"
        << "AMD AthlonXP 3000+, 512KB L2, 400MHz bus, Socket A interface";
    QTest::newRow("Athlon64 166 x 12") << a64(166.0, 12.0) << "3400+"
                                       << "1992MHz"
                                       << "AMD Athlon64 3400+, 1024KB L2, 332MHz bus, Socket 754 "
                                          "interface";
    QTest::newRow("a half rounds up") << a64(100.0, 19.0) << "3300+"
                                      << "1900MHz"
                                      << "AMD Athlon64 3300+, 1024KB L2, 200MHz bus, Socket 754 "
                                         "interface";
    QTest::newRow("Duron 100 x 12") << duron(100, 12) << "800+"
                                    << "1200MHz"
                                    << "AMD Duron 800+, 64KB L2, 200MHz bus, Socket A interface";
    // 100 x 5 = 500 MHz; the raw rating falls below zero and the result is raised to the 100+
    // floor.
    QTest::newRow("negative raw rating floors to 100")
        << duron(100, 5) << "100+"
        << "500MHz"
        << "AMD Duron 100+, 64KB L2, 200MHz bus, Socket A interface";
    QTest::newRow("third character 5 adds 100")
        << a64(300.0, 22.5) << "10600+"
        << "6750MHz"
        << "AMD Athlon64 10600+, 1024KB L2, 600MHz bus, Socket 754 interface";
    QTest::newRow("third character 2 stays") << a64(300.0, 24.0) << "11200+"
                                             << "7200MHz"
                                             << "AMD Athlon64 11200+, 1024KB L2, 600MHz bus, "
                                                "Socket 754 interface";
    QTest::newRow("Barton at 2100 MHz in class 166 earns 2")
        << Setup{CoreType::Barton, 0.0, 512, 175.0, 12.0} << "2900+"
        << "2100MHz"
        << "AMD AthlonXP 2900+, 512KB L2, 350MHz bus, Socket A interface";
    QTest::newRow("Barton 156 x 14.5 in class 166")
        << Setup{CoreType::Barton, 0.0, 512, 156.0, 14.5} << "3100+"
        << "2262MHz"
        << "AMD AthlonXP 3100+, 512KB L2, 312MHz bus, Socket A interface";
    QTest::newRow("Duron 100 x 11 loses the Morgan offset and FSB bonus")
        << Setup{CoreType::Morgan, 2.0, 64, 100.0, 11.0} << "700+"
        << "1100MHz"
        << "AMD Duron 700+, 64KB L2, 200MHz bus, Socket A interface";
    QTest::newRow("Barton 287 x 8 loses ten times its hundreds digit")
        << Setup{CoreType::Barton, 0.0, 512, 287.0, 8.0} << "3600+"
        << "2296MHz"
        << "AMD AthlonXP 3600+, 512KB L2, 574MHz bus, Socket A interface";
    QTest::newRow("Barton 223 x 10 in class 200")
        << Setup{CoreType::Barton, 0.0, 512, 223.0, 10.0} << "3400+"
        << "2230MHz"
        << "AMD AthlonXP 3400+, 512KB L2, 446MHz bus, Socket A interface";
    QTest::newRow("Barton 199 x 9 keeps its hundreds digit")
        << Setup{CoreType::Barton, 0.0, 512, 199.0, 9.0} << "2600+"
        << "1791MHz"
        << "AMD AthlonXP 2600+, 512KB L2, 398MHz bus, Socket A interface";
    QTest::newRow("Barton 200 x 9 loses its hundreds digit")
        << Setup{CoreType::Barton, 0.0, 512, 200.0, 9.0} << "2500+"
        << "1800MHz"
        << "AMD AthlonXP 2500+, 512KB L2, 400MHz bus, Socket A interface";
    QTest::newRow("Barton 199 x 5 below the hundreds-digit FSB")
        << Setup{CoreType::Barton, 0.0, 512, 199.0, 5.0} << "1600+"
        << "995MHz"
        << "AMD AthlonXP 1600+, 512KB L2, 398MHz bus, Socket A interface";
    QTest::newRow("Barton 200 x 5 at the hundreds-digit FSB")
        << Setup{CoreType::Barton, 0.0, 512, 200.0, 5.0} << "1500+"
        << "1000MHz"
        << "AMD AthlonXP 1500+, 512KB L2, 400MHz bus, Socket A interface";
    QTest::newRow("Barton 229 x 22.5 in class 200")
        << Setup{CoreType::Barton, 0.0, 512, 229.0, 22.5} << "9700+"
        << "5152MHz"
        << "AMD AthlonXP 9700+, 512KB L2, 458MHz bus, Socket A interface";
    QTest::newRow("Barton 184 x 19.5 in class 200")
        << Setup{CoreType::Barton, 0.0, 512, 184.0, 19.5} << "6300+"
        << "3588MHz"
        << "AMD AthlonXP 6300+, 512KB L2, 368MHz bus, Socket A interface";
    QTest::newRow("Barton 104 x 22 in class 166")
        << Setup{CoreType::Barton, 0.0, 512, 104.0, 22.0} << "3000+"
        << "2288MHz"
        << "AMD AthlonXP 3000+, 512KB L2, 208MHz bus, Socket A interface";
    QTest::newRow("Barton 300 x 24 loses its thousands digit")
        << Setup{CoreType::Barton, 0.0, 512, 300.0, 24.0} << "14600+"
        << "7200MHz"
        << "AMD AthlonXP 14600+, 512KB L2, 600MHz bus, Socket A interface";
    // These multipliers are exact binary fractions, so FSB times multiplier is exact in a double:
    // 128 x 16.3984375 and 256 x 8.19921875 are both 2099, 256 x 8.203125 is 2100, and 128 x
    // 15.359375 is 1966, which puts each row exactly on a boundary with no rounding error.
    QTest::newRow("Barton clock of exactly 2099 in class 166 earns nothing")
        << Setup{CoreType::Barton, 0.0, 512, 128.0, 16.3984375} << "2700+"
        << "2099MHz"
        << "AMD AthlonXP 2700+, 512KB L2, 256MHz bus, Socket A interface";
    QTest::newRow("Barton clock of exactly 2099 in class 200 earns nothing")
        << Setup{CoreType::Barton, 0.0, 512, 256.0, 8.19921875} << "3100+"
        << "2099MHz"
        << "AMD AthlonXP 3100+, 512KB L2, 512MHz bus, Socket A interface";
    QTest::newRow("Barton clock of 2100 in class 200 earns 100")
        << Setup{CoreType::Barton, 0.0, 512, 256.0, 8.203125} << "3200+"
        << "2100MHz"
        << "AMD AthlonXP 3200+, 512KB L2, 512MHz bus, Socket A interface";
    QTest::newRow("Palomino clock of 1966 uses the 83.29 rule")
        << Setup{CoreType::PalominoThoroughbred, 0.0, 256, 128.0, 15.359375} << "2300+"
        << "1966MHz"
        << "AMD AthlonXP 2300+, 256KB L2, 256MHz bus, Socket A interface";
    QTest::newRow("Duron 145 x 6.5") << Setup{CoreType::Morgan, 2.0, 64, 145.0, 6.5} << "600+"
                                     << "942MHz"
                                     << "AMD Duron 600+, 64KB L2, 290MHz bus, Socket A interface";
    QTest::newRow("Duron 103 x 14.5") << Setup{CoreType::Morgan, 2.0, 64, 103.0, 14.5} << "1200+"
                                      << "1493MHz"
                                      << "AMD Duron 1200+, 64KB L2, 206MHz bus, Socket A interface";
    QTest::newRow("Duron 299 x 24 has third character 4")
        << Setup{CoreType::Morgan, 2.0, 64, 299.0, 24.0} << "10400+"
        << "7176MHz"
        << "AMD Duron 10400+, 64KB L2, 598MHz bus, Socket A interface";
    QTest::newRow("Athlon64 103 x 5.5 has no FSB bonus")
        << Setup{CoreType::Amd64, 1.0, 1024, 103.0, 5.5} << "1200+"
        << "566MHz"
        << "AMD Athlon64 1200+, 1024KB L2, 206MHz bus, Socket 754 interface";
    // Given as text so the value parsed is exactly what was typed; 1000 x 19.7333... = 19733.33,
    // shown as 19733MHz, and the raw rating lands exactly on the 30000 ceiling.
    QTest::newRow("Athlon64 raw rating of exactly 30000 is valid")
        << Setup{CoreType::Amd64, 1.0, 1024, u"1000", u"19.73333333333333"} << "30000+"
        << "19733MHz"
        << "AMD Athlon64 30000+, 1024KB L2, 2000MHz bus, Socket 754 interface";
    // 19.7336 pushes the raw rating just past 30000, which makes the whole rating invalid rather
    // than capping it.
    QTest::newRow("Athlon64 raw rating just above 30000 is invalid")
        << Setup{CoreType::Amd64, 1.0, 1024, u"1000", u"19.7336"} << "BAD+"
        << "Invalid CPU settings!"
        << " ";
    // 20 x 5 = 100, a clock whose text has three characters, and the rating is valid.
    QTest::newRow("clock of exactly 100 has three characters")
        << Setup{CoreType::PalominoThoroughbred, 0.0, 256, u"020", u"5"} << "100+"
        << "100MHz"
        << "AMD AthlonXP 100+, 256KB L2, 40MHz bus, Socket A interface";
    // The text 099 counts as three characters even though it reads as 99; 99 x 11.5 = 1138.5,
    // shown as 1138MHz.
    QTest::newRow("FSB text 099 has three characters")
        << Setup{CoreType::PalominoThoroughbred, 0.0, 256, u"099", u"11.5"} << "1100+"
        << "1138MHz"
        << "AMD AthlonXP 1100+, 256KB L2, 198MHz bus, Socket A interface";
    // With the same 256 KB L2 and the same 393 x 5 = 1965, this CoreType::Barton row rates 3300+
    // where the CoreType::PalominoThoroughbred row rates 3200+, so the core type matters beyond
    // the L2 value.
    QTest::newRow("Barton 393 x 5 typed in a compact window")
        << Setup{CoreType::Barton, {}, 256, u"393", u"5"} << "3300+"
        << "1965MHz"
        << "AMD AthlonXP 3300+, 256KB L2, 786MHz bus, Socket A interface";
    // 1965 x 1 keeps the clock at 1965 while the FSB, and so the bus of 3930, is far larger than
    // in other rows.
    QTest::newRow("Palomino clock of exactly 1965 with a large FSB bonus")
        << Setup{CoreType::PalominoThoroughbred, {}, 256, u"1965", u"1"} << "8000+"
        << "1965MHz"
        << "AMD AthlonXP 8000+, 256KB L2, 3930MHz bus, Socket A interface";
    QTest::newRow("Palomino 393 x 5 typed in a compact window")
        << Setup{CoreType::PalominoThoroughbred, {}, 256, u"393", u"5"} << "3200+"
        << "1965MHz"
        << "AMD AthlonXP 3200+, 256KB L2, 786MHz bus, Socket A interface";
    QTest::newRow("third character 9 adds 100")
        << Setup{CoreType::Amd64, 1.0, 1024, u"7000", u"1"} << "11000+"
        << "7000MHz"
        << "AMD Athlon64 11000+, 1024KB L2, 14000MHz bus, Socket 754 interface";
    QTest::newRow("third character 4 stays")
        << Setup{CoreType::Amd64, 1.0, 1024, u"6667", u"1"} << "10400+"
        << "6667MHz"
        << "AMD Athlon64 10400+, 1024KB L2, 13334MHz bus, Socket 754 interface";
    // 1000 x 19.7 = 19700; a raw rating of 29950 rounds to the 30000 ceiling and stays valid,
    // while 19.8 in the next row gives 30100 and is invalid.
    QTest::newRow("raw rating 29950 rounds up to the ceiling")
        << a64(u"1000", 19.7) << "30000+"
        << "19700MHz"
        << "AMD Athlon64 30000+, 1024KB L2, 2000MHz bus, Socket 754 interface";
    QTest::newRow("raw rating 30100 is invalid") << a64(u"1000", 19.8) << bad << invalid << " ";
    // 999 x 24 = 23976 MHz, well past the ceiling.
    QTest::newRow("raw rating above 30000 is invalid")
        << a64(u"999", u"24") << bad << invalid << " ";
    // 17 x 5.5 = 93.5 has four characters and is valid, while 18 x 5.5 = 99 in the next row has
    // two and is invalid.
    QTest::newRow("clock 93.5 has four characters")
        << Setup{CoreType::PalominoThoroughbred, {}, 256, u"017", u"5.5"} << "100+"
        << "93MHz"
        << "AMD AthlonXP 100+, 256KB L2, 34MHz bus, Socket A interface";
    QTest::newRow("clock 99 has two characters")
        << Setup{CoreType::PalominoThoroughbred, {}, 256, u"018", u"5.5"} << bad << invalid << " ";
    // The FSB text 99 has only two characters, unlike 099 above.
    QTest::newRow("FSB text of two characters")
        << Setup{CoreType::PalominoThoroughbred, {}, 256, u"99", u"11.5"} << bad << invalid << " ";
    // Text that does not read as a number makes the settings invalid rather than counting as zero.
    QTest::newRow("pasted FSB text that is no number")
        << Setup{CoreType::PalominoThoroughbred, {}, 256, u"1x3", u"11.5"} << bad << invalid << " ";
    QTest::newRow("multiplier text that is no number")
        << Setup{CoreType::Barton, {}, 512, u"200", u"abc"} << bad << invalid << " ";
    // 999 x -99999999 = -99899999001 is printed in full as the clock, and the rating still floors
    // to 100+ instead of wrapping around.
    QTest::newRow("huge negative raw rating does not overflow")
        << Setup{CoreType::Morgan, {}, 256, u"999", u"-99999999"} << "100+"
        << "-99899999001MHz"
        << "AMD AthlonXP 100+, 256KB L2, 1998MHz bus, Socket A interface";
}

void TestRatingEngine::ratingTable()
{
    QFETCH(Setup, setup);
    QFETCH(QString, rating);
    QFETCH(QString, clock);
    QFETCH(QString, summary);

    // Every row uses the point format, so both numbers and text such as 11.5 are read with a
    // decimal point.
    const Rating result = Module1::rate(settingsFor(setup), NumberFormat::point());
    QCOMPARE(result.text, rating);
    QCOMPARE(result.clock, clock);
    QCOMPARE(result.summaryText(), summary);
    // The point size is the same constant for valid and invalid rows.
    QCOMPARE(result.pointSize, Module1::RatingPointSize);
}

void TestRatingEngine::commaLocale_data()
{
    QTest::addColumn<Setup>("setup");
    QTest::addColumn<QString>("rating");
    QTest::addColumn<QString>("clock");

    // Number settings skip text parsing and rate the same as with the point format.
    QTest::newRow("number settings rate the same")
        << Setup{CoreType::PalominoThoroughbred, {}, 256, 133.0, 12.5} << "2000+"
        << "1662MHz";
    // With the comma format 11,5 reads as 11.5: 133 x 11.5 = 1529.5, shown as 1529MHz.
    QTest::newRow("comma text reads as a half")
        << Setup{CoreType::PalominoThoroughbred, {}, 256, u"133", u"11,5"} << "1800+"
        << "1529MHz";
    // With the comma format the point is not a decimal separator, so 11.5 reads as 115: 133 x 115
    // = 15295.
    QTest::newRow("point text reads as 115")
        << Setup{CoreType::PalominoThoroughbred, {}, 256, u"133", u"11.5"} << "18400+"
        << "15295MHz";
}

void TestRatingEngine::commaLocale()
{
    QFETCH(Setup, setup);
    QFETCH(QString, rating);
    QFETCH(QString, clock);
    const Rating result = Module1::rate(settingsFor(setup), NumberFormat::comma());
    QCOMPARE(result.text, rating);
    QCOMPARE(result.clock, clock);
}

void TestRatingEngine::validityAndNumber()
{
    // The value carries what views decide on, so none of them reads it back from a text.
    const auto point = NumberFormat::point();
    const Rating amd64 =
        Module1::rate(settingsFor({CoreType::Amd64, 1.0, 1024, 166.0, 12.0}), point);
    QVERIFY(amd64.valid);
    QCOMPARE(amd64.number, 3400);
    QCOMPARE(amd64.interface, QStringLiteral("Socket 754"));
    QCOMPARE(amd64.summary.family, QStringLiteral("Athlon64"));
    QCOMPARE(amd64.summary.rating, QStringLiteral("3400"));

    // The FSB text 99 has two characters, which makes these settings invalid.
    const Rating bad = Module1::rate(settingsFor({CoreType::Amd64, 1.0, 1024, u"99", 12.0}), point);
    QVERIFY(!bad.valid);
    // An invalid rating carries 0 and an empty interface, so views can decide without checking the
    // texts.
    QCOMPARE(bad.number, 0);
    QVERIFY(bad.interface.isEmpty());
    QCOMPARE(bad.text, Module1::InvalidRatingText);
    QCOMPARE(bad.clock, Module1::InvalidClockText);
    QCOMPARE(bad.summaryText(), Module1::InvalidSummaryText);
    QCOMPARE(bad.pointSize, Module1::RatingPointSize);
}

void TestRatingEngine::roundHalfUp_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<int>("rounded");

    // Halves round toward positive infinity, so -2.5 gives -2 rather than -3.
    QTest::newRow("positive half up") << 32.5 << 33;
    QTest::newRow("negative half up") << -2.5 << -2;
    // 19.4375 is below a half and rounds down.
    QTest::newRow("below half down") << 19.9375 - 0.5 << 19;
    QTest::newRow("ceiling 300") << 300.0 << 300;
    // Results are clamped to the 16-bit signed range instead of overflowing.
    QTest::newRow("saturates high") << 1e12 << 32767;
    QTest::newRow("saturates low") << -1e12 << -32768;
}

void TestRatingEngine::roundHalfUp()
{
    QFETCH(double, x);
    QFETCH(int, rounded);
    // The cast lets QCOMPARE compare the result against the int column.
    QCOMPARE(int(Module1::RoundHalfUp(x)), rounded);
}

QTEST_GUILESS_MAIN(TestRatingEngine)
#include "tst_rating_engine.moc"
