/*
 * Checks SettingValue, which holds a number, a text or nothing, together with the CpuSettings
 * start values. Numbers are written with up to fifteen significant digits, no exponent and the
 * given format's decimal separator; text is read back as a number using that format, and a
 * separator the format does not use for decimals is skipped. numberTextLength and numberTextChar
 * are checked against numberText for chosen edge cases and random values, so callers can ask for a
 * length or a character without building the string. The locale test runs only under ctest, which
 * names the expected separators in an environment variable.
 */
#include "cpu_settings.h"
#include "settingvalue.h"

#include <QTest>

#include <cmath>
#include <limits>
#include <random>

using namespace Qt::StringLiterals;

class TestSettingValue : public QObject
{
    Q_OBJECT

private slots:
    void textForm_data();
    void textForm();
    void readsAsNumber_data();
    void readsAsNumber();
    void length_data();
    void length();
    void comparisons();
    void lengthAndCharactersWithoutTheText_data();
    void lengthAndCharactersWithoutTheText();
    void startValues();
    void systemFormatFollowsLocale();
};

void TestSettingValue::textForm_data()
{
    QTest::addColumn<SettingValue>("value");
    QTest::addColumn<bool>("commaLocale");
    QTest::addColumn<QString>("text");

    QTest::newRow("whole number") << SettingValue(133.0) << false << "133";
    QTest::newRow("one") << SettingValue(1.0) << false << "1";
    QTest::newRow("minus one") << SettingValue(-1.0) << false << "-1";
    QTest::newRow("half, point locale") << SettingValue(1529.5) << false << "1529.5";
    QTest::newRow("half, comma locale") << SettingValue(1529.5) << true << "1529,5";
    QTest::newRow("one third keeps fifteen digits")
        << SettingValue(1.0 / 3) << false << "0.333333333333333";
    QTest::newRow("negative with fraction") << SettingValue(-711.23) << false << "-711.23";
    QTest::newRow("large, no exponent") << SettingValue(1e20) << false << "100000000000000000000";
    QTest::newRow("small, no exponent") << SettingValue(0.00005) << false << "0.00005";
    // 0.1 + 0.2 is not exactly 0.3 as a double, but rounding to fifteen digits gives 0.3.
    QTest::newRow("15 digits after rounding") << SettingValue(0.1 + 0.2) << false << "0.3";
    // Minus zero is written without its sign.
    QTest::newRow("negative zero") << SettingValue(-0.0) << false << "0";
    QTest::newRow("text is itself") << SettingValue(u"099") << false << "099";
    // A value holding nothing writes the empty string.
    QTest::newRow("empty is empty text") << SettingValue() << false << "";
}

void TestSettingValue::textForm()
{
    QFETCH(SettingValue, value);
    QFETCH(bool, commaLocale);
    QFETCH(QString, text);
    QCOMPARE(value.toText(commaLocale ? NumberFormat::comma() : NumberFormat::point()), text);
}

void TestSettingValue::readsAsNumber_data()
{
    QTest::addColumn<SettingValue>("value");
    QTest::addColumn<bool>("commaLocale");
    QTest::addColumn<bool>("readable");
    QTest::addColumn<double>("number");

    QTest::newRow("rating text ignores trailing plus")
        << SettingValue(u"2100+") << false << true << 2100.0;
    QTest::newRow("leading zero") << SettingValue(u"099") << false << true << 99.0;
    QTest::newRow("point half, point locale") << SettingValue(u"11.5") << false << true << 11.5;
    // In the point format the comma is the group separator and is skipped, so 11,5 reads as 115.
    QTest::newRow("comma half, point locale: group skipped")
        << SettingValue(u"11,5") << false << true << 115.0;
    QTest::newRow("comma half, comma locale") << SettingValue(u"11,5") << true << true << 11.5;
    QTest::newRow("point half, comma locale: group skipped")
        << SettingValue(u"11.5") << true << true << 115.0;
    // A value holding nothing reads as 0, while the empty text two rows below does not read at
    // all.
    QTest::newRow("empty reads as 0") << SettingValue() << false << true << 0.0;
    QTest::newRow("number is itself") << SettingValue(12.5) << false << true << 12.5;
    QTest::newRow("negative text") << SettingValue(u"-3") << false << true << -3.0;
    QTest::newRow("letters do not read") << SettingValue(u"abc") << false << false << 0.0;
    QTest::newRow("pasted mixed text") << SettingValue(u"1a3") << false << false << 0.0;
    QTest::newRow("empty text does not read") << SettingValue(u"") << false << false << 0.0;
    QTest::newRow("lone separator") << SettingValue(u".") << false << false << 0.0;
    QTest::newRow("second decimal separator") << SettingValue(u"1.2.3") << false << false << 0.0;
    // 400 nines overflow a double, so the text does not read.
    QTest::newRow("too large for a double")
        << SettingValue(QString(400, u'9')) << false << false << 0.0;
    const QString tiny = u"0."_s + QString(400, u'0') + u'1';
    // A value below the smallest double reads as zero and keeps its sign.
    QTest::newRow("too small for a double reads as zero")
        << SettingValue(tiny) << false << true << 0.0;
    QTest::newRow("negative and too small reads as minus zero")
        << SettingValue(u'-' + tiny) << false << true << -0.0;
    QTest::newRow("too large after leading zeros")
        << SettingValue(u"-000"_s + QString(400, u'9')) << false << false << 0.0;
}

void TestSettingValue::readsAsNumber()
{
    QFETCH(SettingValue, value);
    QFETCH(bool, commaLocale);
    QFETCH(bool, readable);
    QFETCH(double, number);
    const auto read = value.toNumber(commaLocale ? NumberFormat::comma() : NumberFormat::point());
    QCOMPARE(read.has_value(), readable);
    if (readable) {
        QCOMPARE(*read, number);
        // The sign is checked on its own because -0.0 and 0.0 compare equal.
        QCOMPARE(std::signbit(*read), std::signbit(number));
    }
}

void TestSettingValue::length_data()
{
    QTest::addColumn<SettingValue>("value");
    QTest::addColumn<int>("length");

    // Length is that of the text form: the number 99 has two characters, the text 099 three.
    QTest::newRow("number 99 has two characters") << SettingValue(99.0) << 2;
    QTest::newRow("text 099 has three") << SettingValue(u"099") << 3;
    QTest::newRow("clock 93.5 has four") << SettingValue(93.5) << 4;
    QTest::newRow("rating 2000 has four") << SettingValue(2000.0) << 4;
    QTest::newRow("empty value") << SettingValue() << 0;
}

void TestSettingValue::length()
{
    QFETCH(SettingValue, value);
    QFETCH(int, length);
    QCOMPARE(value.length(NumberFormat::point()), length);
}

namespace {

QChar charAt(const QString &text, int index)
{
    // Out of range gives a null QChar, matching numberTextChar at index -1 and at the text's size.
    return index >= 0 && index < text.size() ? text[index] : QChar();
}

} // namespace

void TestSettingValue::lengthAndCharactersWithoutTheText_data()
{
    QTest::addColumn<double>("number");

    // Where rounding to 15 digits carries into the whole part, and around the fast paths.
    const double nines = 1999.9999999999998;
    QTest::newRow("fraction that rounds up into the thousands") << nines;
    QTest::newRow("fraction just below the fast path") << 2099.8999;
    QTest::newRow("fraction just above the fast path") << 2099.9001;
    QTest::newRow("two whole digits") << 10.5;
    QTest::newRow("one whole digit") << 9.99;
    QTest::newRow("fourteen whole digits") << 99999999999999.5;
    QTest::newRow("fifteen whole digits") << 999999999999999.5;
    QTest::newRow("negative") << -1234.5;
    QTest::newRow("tiny") << 1e-300;
    // NaN and infinity still have a text, and the per-character queries must match it.
    QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN();
    QTest::newRow("infinity") << std::numeric_limits<double>::infinity();
    QTest::newRow("zero") << 0.0;
}

void TestSettingValue::lengthAndCharactersWithoutTheText()
{
    QFETCH(double, number);
    // The engine asks these per cell instead of making the text; they must be the text's.
    const QString text = SettingValue::numberText(number, NumberFormat::point());
    QCOMPARE(SettingValue::numberTextLength(number), int(text.size()));
    for (int i = -1; i <= int(text.size()); ++i)
        QCOMPARE(SettingValue::numberTextChar(number, i), charAt(text, i));

    // And so for any raw rating the map can meet.
    std::mt19937_64 random(17);
    std::uniform_real_distribution<double> raw(-1000, 40000);
    for (int i = 0; i < 2000; ++i) {
        const double x = raw(random);
        const QString t = SettingValue::numberText(x, NumberFormat::point());
        QCOMPARE(SettingValue::numberTextLength(x), int(t.size()));
        QCOMPARE(SettingValue::numberTextChar(x, 1), charAt(t, 1));
    }
}

void TestSettingValue::comparisons()
{
    const auto point = NumberFormat::point();
    // Empty counts as 0 against numbers, as "" against texts.
    QVERIFY(!SettingValue().equals(1, point));
    QVERIFY(SettingValue().equals(0, point));
    QVERIFY(SettingValue().equalsText(QString(), point));
    // A text compares numerically with a number, textually with a text.
    QVERIFY(SettingValue(u"133").equals(133, point));
    QVERIFY(SettingValue(u"2000").equalsText(QStringLiteral("2000"), point));
    // Text equality is case-sensitive.
    QVERIFY(!SettingValue(u"BAD+").equalsText(QStringLiteral("bad+"), point));
    // abc does not read as a number, so it is not equal to 0, unlike a value holding nothing.
    QVERIFY(!SettingValue(u"abc").equals(0, point));
    // wholePart rounds down: -2.4 gives -3.
    QCOMPARE(SettingValue(1662.5).wholePart(point), 1662.0);
    QCOMPARE(SettingValue(-2.4).wholePart(point), -3.0);
}

void TestSettingValue::startValues()
{
    const CpuSettings settings;
    const auto point = NumberFormat::point();
    // Default CpuSettings: multiplier 13, FSB 133, core PalominoThoroughbred, L2 256, interface
    // Socket A.
    QVERIFY(settings.multi.equals(13, point));
    QVERIFY(settings.cpufsb.equals(133, point));
    QCOMPARE(settings.cputype, CoreType::PalominoThoroughbred);
    QVERIFY(settings.l2.equals(256, point));
    QCOMPARE(settings.interface.toText(point), QStringLiteral("Socket A"));
    // Empty amd64 still equals 0, while empty fmopen does not equal 1.
    QVERIFY(settings.amd64.isEmpty() && settings.amd64.equals(0, point));
    QVERIFY(settings.chosenspeed.isEmpty());
    QVERIFY(settings.fmopen.isEmpty() && !settings.fmopen.equals(1, point));
}

void TestSettingValue::systemFormatFollowsLocale()
{
    // ctest runs this suite once under the C locale and once under a German one; the run says
    // which separators it expects.
    const QByteArray expected = qgetenv("KORVALO_EXPECT_SEPARATORS");
    // The variable must hold exactly two characters, the decimal and then the group separator;
    // otherwise the test is skipped.
    if (expected.size() != 2)
        QSKIP("run by ctest, which names the separators the locale must give");
    const NumberFormat format = NumberFormat::system();
    QCOMPARE(format.decimal, QChar::fromLatin1(expected[0]));
    QCOMPARE(format.group, QChar::fromLatin1(expected[1]));
    // 1529.5 is written with the locale's decimal separator.
    QCOMPARE(SettingValue(1529.5).toText(format), u"1529"_qs + format.decimal + u'5');
}

QTEST_GUILESS_MAIN(TestSettingValue)
#include "tst_settingvalue.moc"
