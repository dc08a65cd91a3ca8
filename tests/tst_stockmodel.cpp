/*
 * Checks the fixed chart of stock processor models: its count and order, lookup by option name,
 * what choosing a model writes into CpuSettings, and the texts UpdateComparison returns for a
 * shown rating against a chosen speed. Rows and comparisons are table-driven through QTest data
 * functions. Two helpers feed the tables: one builds a Rating from the text the main window shows,
 * and one builds a CpuSettings filled with values no stock row writes, so every field
 * chooseStockModel sets or leaves alone is visible. A comparison is an optional pair of texts,
 * where an empty optional means the display stays as it is, and toString lets QCOMPARE print both
 * sides of a failed comparison.
 */
#include "cpu_settings.h"
#include "settingvalue.h"
#include "stockmodel.h"

#include <QSet>
#include <QTest>

#include <limits>

// Registers Rating as a metatype so it can sit in a QTest data column and come back out through
// QFETCH.
Q_DECLARE_METATYPE(Rating)

using Comparison = std::optional<ComparisonTexts>;

// Found by QCOMPARE through argument-dependent lookup, so failures show both texts.
char *toString(const Comparison &comparison)
{
    // An empty optional prints as a marker instead of being dereferenced; QTest takes ownership of
    // the heap copy from qstrdup and frees it.
    if (!comparison)
        return qstrdup("(unchanged)");
    const QString text =
        QStringLiteral("\"%1\" / \"%2\"").arg(comparison->verdict, comparison->percentage);
    return qstrdup(text.toUtf8().constData());
}

namespace {

// The three verdict texts UpdateComparison returns; in these tables the "Select a different
// setting" verdict always pairs with a percentage of a single space.
const QString faster = QStringLiteral("faster than current settings");
const QString slower = QStringLiteral("slower than current settings");
const QString selectOther = QStringLiteral("Select a different setting");

// Takes the verdict first but builds ComparisonTexts with the percentage as its first member, so
// the tables read verdict then percentage while the aggregate keeps its own member order.
Comparison shows(const QString &verdict, const QString &percentage)
{
    return ComparisonTexts{percentage, verdict};
}

// The expected result whenever UpdateComparison declines to compare and leaves the display as it
// was.
const Comparison unchanged = std::nullopt;

// The rating the main window shows, from its text: "2000+", or "BAD+" for an invalid one.
Rating ratingOf(const QByteArray &text)
{
    Rating rating;
    rating.text = QString::fromLatin1(text);
    // Only the exact text "BAD+" is invalid, so "0+" and "-100+" give valid ratings of 0 and -100
    // for the nothing-to-compare cases.
    rating.valid = text != "BAD+";
    // chopped(1) drops the trailing plus: "2000+" becomes "2000" and then 2000. Text that does not
    // parse gives 0 from toInt.
    rating.number = rating.valid ? text.chopped(1).toInt() : 0;
    return rating;
}

// Every field holds something no stock row writes, so a missed or extra write shows.
CpuSettings foreignSettings()
{
    CpuSettings settings;
    // Texts with a comma or a leading zero ("7,5", "099") differ in kind from the numbers a stock
    // row writes, and no row uses the Morgan core, so any missed write is visible.
    settings.multi = u"7,5";
    settings.cpufsb = u"099";
    settings.cputype = CoreType::Morgan;
    settings.l2 = u"64";
    settings.interface = u"Socket 754";
    settings.amd64 = 2.0;
    settings.chosenspeed = u"2000";
    // fmopen is never a chart column, so the rows test expects this 1.0 back unchanged.
    settings.fmopen = 1.0;
    return settings;
}

// Requires a stored number, not text that merely parses as one; the point format only matters for
// the conversion to double.
void compareNumber(const SettingValue &value, double expected)
{
    QVERIFY(value.isNumber());
    QCOMPARE(value.toNumber(NumberFormat::point()), std::optional<double>(expected));
}

} // namespace

// Each private slot is a test; a slot ending in _data fills the table that its namesake then runs
// once per row.
class TestStockModel : public QObject
{
    Q_OBJECT

private slots:
    void rows_data();
    void rows();
    void optionNamesAreTheKey();
    void comparison_data();
    void comparison();
    void chosenModelAgainstRating_data();
    void chosenModelAgainstRating();
    void twinOptionsAreIndistinguishable();
    void nothingToCompare_data();
    void nothingToCompare();
};

void TestStockModel::rows_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("column");
    QTest::addColumn<int>("rating");
    QTest::addColumn<int>("l2");
    QTest::addColumn<CoreType>("core");
    QTest::addColumn<CpuFamily>("family");
    QTest::addColumn<int>("fsb");
    QTest::addColumn<double>("multi");

    // index counts rows in the order they are added, so each row states the position it must have
    // in stockModels().
    int index = 0;
    const auto row = [&index](const char *option, const char *caption, const char *column,
                              int rating, int l2, CoreType core, CpuFamily family, int fsb,
                              double multi) {
        // The option name doubles as the data tag that names the row in test output.
        QTest::newRow(option) << index++ << QString::fromLatin1(option)
                              << QString::fromLatin1(caption) << QString::fromLatin1(column)
                              << rating << l2 << core << family << fsb << multi;
    };
    const CoreType tbred = CoreType::PalominoThoroughbred;
    const CoreType barton = CoreType::Barton;
    const CpuFamily xp = CpuFamily::AthlonXP;
    const CpuFamily a64 = CpuFamily::Athlon64;

    // The rating column is what chooseStockModel writes as chosenspeed and may differ from the
    // caption: Option22 is captioned 2600+ but writes 2500, and Option18 is captioned 2800+ but
    // writes 3200.
    row("Option3", "1700+", "AthlonXP, 133MHz", 1700, 256, tbred, xp, 133, 11);
    row("Option4", "1800+", "AthlonXP, 133MHz", 1800, 256, tbred, xp, 133, 11.5);
    row("Option5", "1900+", "AthlonXP, 133MHz", 1900, 256, tbred, xp, 133, 12);
    row("Option6", "2000+", "AthlonXP, 133MHz", 2000, 256, tbred, xp, 133, 12.5);
    row("Option7", "2100+", "AthlonXP, 133MHz", 2100, 256, tbred, xp, 133, 13);
    row("Option15", "2200+", "AthlonXP, 133MHz", 2200, 256, tbred, xp, 133, 13.5);
    row("Option2", "2300+", "AthlonXP, 133MHz", 2300, 256, tbred, xp, 133, 14);
    row("Option16", "2400+", "AthlonXP, 133MHz", 2400, 256, tbred, xp, 133, 14.5);
    row("Option1", "2600+", "AthlonXP, 133MHz", 2600, 256, tbred, xp, 133, 16);
    row("Option9", "2700+", "AthlonXP, 166MHz", 2700, 256, tbred, xp, 166, 13);
    row("Option8", "2800+", "AthlonXP, 166MHz", 2800, 256, tbred, xp, 166, 13.5);
    row("Option10", "2500+", "AthlonXP, 166MHz Barton", 2500, 512, barton, xp, 166, 11);
    row("Option22", "2600+", "AthlonXP, 166MHz Barton", 2500, 512, barton, xp, 166, 11.5);
    row("Option11", "2800+", "AthlonXP, 166MHz Barton", 2800, 512, barton, xp, 166, 12.5);
    row("Option21", "2900+", "AthlonXP, 166MHz Barton", 2800, 512, barton, xp, 166, 12.5);
    row("Option12", "3000+", "AthlonXP, 166MHz Barton", 3000, 512, barton, xp, 166, 13);
    row("Option13", "3000+", "AthlonXP, 200MHz Barton", 3000, 512, barton, xp, 200, 10.5);
    row("Option14", "3200+", "AthlonXP, 200MHz Barton", 3200, 512, barton, xp, 200, 11);
    row("Option18", "2800+", "Athlon64, 166MHz", 3200, 1024, CoreType::Amd64, a64, 166, 10);
    row("Option17", "3100+", "Athlon64, 166MHz", 3500, 1024, CoreType::Amd64, a64, 166, 11);
    row("Option19", "3400+", "Athlon64, 166MHz", 3800, 1024, CoreType::Amd64, a64, 166, 12);
}

void TestStockModel::rows()
{
    QFETCH(int, index);
    QFETCH(QString, option);
    QFETCH(QString, caption);
    QFETCH(QString, column);
    QFETCH(int, rating);
    QFETCH(int, l2);
    QFETCH(CoreType, core);
    QFETCH(CpuFamily, family);
    QFETCH(int, fsb);
    QFETCH(double, multi);

    // Pins the chart at 21 rows, so adding or removing a model fails here before any index goes
    // out of range.
    QCOMPARE(stockModels().size(), size_t(21));
    const StockModel &model = stockModels()[size_t(index)];
    QCOMPARE(model.option, option);
    // The lookup must return the address of this very element in the chart, not a copy of it.
    QCOMPARE(stockModelByOption(option), &model);
    QCOMPARE(model.caption, caption);
    QCOMPARE(model.column, column);

    // Starts from foreign settings, so each compareNumber below proves an actual write rather than
    // a leftover value.
    CpuSettings settings = foreignSettings();
    chooseStockModel(model, settings);
    compareNumber(settings.chosenspeed, rating);
    compareNumber(settings.l2, l2);
    QCOMPARE(settings.cputype, core);
    // The amd64 field holds the family's enum value as a number.
    compareNumber(settings.amd64, static_cast<int>(family));
    compareNumber(settings.cpufsb, fsb);
    compareNumber(settings.multi, multi);
    // The engine derives the socket from the family later; the chart must not touch it.
    QCOMPARE(settings.interface.toText(NumberFormat::point()), QStringLiteral("Socket 754"));
    // The interface must still be stored as text, not only read back with the same wording.
    QVERIFY(settings.interface.isText());
    // fmopen keeps its foreign value of 1.0.
    compareNumber(settings.fmopen, 1);
}

void TestStockModel::optionNamesAreTheKey()
{
    // A set drops duplicate names, so a size of 21 means every option name in the chart is
    // distinct.
    QSet<QString> names;
    for (const StockModel &model : stockModels())
        names.insert(model.option);
    QCOMPARE(names.size(), 21);
    QVERIFY(!names.contains(QStringLiteral("Option20")));
    // Lookups are exact: a gap in the numbering, a number past the table, lower case and the empty
    // name all give nullptr.
    QCOMPARE(stockModelByOption(u"Option20"), nullptr);
    QCOMPARE(stockModelByOption(u"Option23"), nullptr);
    QCOMPARE(stockModelByOption(u"option3"), nullptr);
    QCOMPARE(stockModelByOption(u""), nullptr);
}

void TestStockModel::comparison_data()
{
    QTest::addColumn<Rating>("rating");
    QTest::addColumn<SettingValue>("chosenspeed");
    QTest::addColumn<NumberFormat>("format");
    QTest::addColumn<Comparison>("expected");

    // Numbers and the opening text "2000" carry no separator, so both locales agree.
    const auto row = [](const char *name, const char *ratingText, const SettingValue &chosen,
                        const Comparison &expected) {
        // Every row is checked under both number formats, so each call adds two data rows with the
        // same rating and chosen value.
        const Rating rating = ratingOf(ratingText);
        QTest::addRow("%s, point locale", name)
            << rating << chosen << NumberFormat::point() << expected;
        QTest::addRow("%s, comma locale", name)
            << rating << chosen << NumberFormat::comma() << expected;
    };
    // 2100 / 2000 = 1.05, shown as "5%" with the faster verdict.
    row("2100 against 2000+", "2000+", 2100.0, shows(faster, "5%"));
    // 2300 / 2000 = 1.15, yet the expected text is "14%", not "15%"; this pins the rounding order
    // that the row name states.
    row("2300 against 2000+ rounds the quotient first", "2000+", 2300.0, shows(faster, "14%"));
    row("2600 against 2000+", "2000+", 2600.0, shows(faster, "30%"));
    // A chosen speed that still holds the opening text "2000" reads as a number and equals the
    // rating, so the user is asked to pick something else.
    row("opening text 2000 against 2000+", "2000+", u"2000", shows(selectOther, " "));
    row("2000 against 2000+", "2000+", 2000.0, shows(selectOther, " "));
    // 1900 / 2000 = 0.95 is a 5% slowdown, and the verdict carries the direction, so the
    // percentage has no sign.
    row("1900 against 2000+ drops the minus", "2000+", 1900.0, shows(slower, "5%"));
    row("1700 against 2000+", "2000+", 1700.0, shows(slower, "15%"));
    row("1700 against 2100+", "2100+", 1700.0, shows(slower, "20%"));
    // 3800 / 1800 ≈ 2.111, so 111% faster; the percentage is not capped at two digits.
    row("3800 against 1800+ keeps three digits", "1800+", 3800.0, shows(faster, "111%"));
    row("3200 against 2800+", "2800+", 3200.0, shows(faster, "14%"));
    row("3000 against 3200+", "3200+", 3000.0, shows(slower, "7%"));
    row("2300 against 1000+ rounds the quotient first", "1000+", 2300.0, shows(faster, "129%"));
    // An empty value reads as 0, giving 0 / 2000; the expected percentage "100" has no percent
    // sign, as for the text 2.1 below.
    row("empty chosen speed reads as 0", "2000+", SettingValue(), shows(slower, "100"));
    // An invalid rating leaves the display unchanged, whatever the chosen value.
    row("BAD+ with a chosen model", "BAD+", 2100.0, unchanged);
    row("BAD+ with the opening text", "BAD+", u"2000", unchanged);
    row("BAD+ with the same rating", "BAD+", 2000.0, unchanged);

    // A text is read by the locale: the separator that groups in one locale is the fraction
    // mark in the other.
    QTest::newRow("text 2.100 is 2100 in a comma locale")
        << ratingOf("2000+") << SettingValue(u"2.100") << NumberFormat::comma()
        << shows(faster, "5%");
    // In a point locale "2.100" is 2.1, close to zero against 2000, so it gets the same slower
    // "100" as the empty value.
    QTest::newRow("text 2.100 is 2.1 in a point locale")
        << ratingOf("2000+") << SettingValue(u"2.100") << NumberFormat::point()
        << shows(slower, "100");
    // In a point locale the comma groups thousands, so "1,900" is 1900 and gives 5% slower against
    // 2000.
    QTest::newRow("text 1,900 is 1900 in a point locale")
        << ratingOf("2000+") << SettingValue(u"1,900") << NumberFormat::point()
        << shows(slower, "5%");
}

void TestStockModel::comparison()
{
    QFETCH(Rating, rating);
    QFETCH(SettingValue, chosenspeed);
    QFETCH(NumberFormat, format);
    QFETCH(Comparison, expected);
    // QCOMPARE of two optionals checks presence and, when both hold a value, the contents;
    // toString prints both sides on failure.
    QCOMPARE(UpdateComparison(rating, chosenspeed, format), expected);
}

void TestStockModel::chosenModelAgainstRating_data()
{
    QTest::addColumn<QString>("option");
    QTest::addColumn<Rating>("rating");
    QTest::addColumn<Comparison>("expected");

    const auto row = [](const char *name, const char *option, const char *ratingText,
                        const Comparison &expected) {
        QTest::newRow(name) << QString::fromLatin1(option) << ratingOf(ratingText) << expected;
    };
    row("Option6 2000+ against its own rating", "Option6", "2000+", shows(selectOther, " "));
    row("Option22 2600+ compares as 2500, slower than 2600+", "Option22", "2600+",
        shows(slower, "4%"));
    row("Option22 2600+ equals 2500+", "Option22", "2500+", shows(selectOther, " "));
    // 3200 / 2800 ≈ 1.143, shown as 14% faster.
    row("Option18 2800+ compares as 3200", "Option18", "2800+", shows(faster, "14%"));
    // 3800 / 3400 ≈ 1.118, shown as 11% faster.
    row("Option19 3400+ compares as 3800", "Option19", "3400+", shows(faster, "11%"));
    row("Option2 2300+ against 2000+ gives 14, not 15", "Option2", "2000+", shows(faster, "14%"));
    row("Option5 1900+ against 2000+ shows no minus", "Option5", "2000+", shows(slower, "5%"));
    row("Option7 against BAD+", "Option7", "BAD+", unchanged);
}

void TestStockModel::chosenModelAgainstRating()
{
    QFETCH(QString, option);
    QFETCH(Rating, rating);
    QFETCH(Comparison, expected);

    // The option must exist in the chart, or the dereference below would have nothing to point at.
    const StockModel *model = stockModelByOption(option);
    QVERIFY(model);
    CpuSettings settings = foreignSettings();
    chooseStockModel(*model, settings);
    // Compares through the value chooseStockModel wrote, so the row's rating column decides, not
    // its caption: Option22 writes 2500, and 2500 / 2600 ≈ 0.962 shows as 4% slower.
    QCOMPARE(UpdateComparison(rating, settings.chosenspeed, NumberFormat::point()), expected);
}

void TestStockModel::twinOptionsAreIndistinguishable()
{
    const StockModel *option21 = stockModelByOption(u"Option21");
    const StockModel *option11 = stockModelByOption(u"Option11");
    QVERIFY(option21 && option11);
    // Option21's caption is 2900+ while Option11's is 2800+, yet both rows carry the same numbers.
    QCOMPARE(option21->caption, QStringLiteral("2900+"));

    CpuSettings from21 = foreignSettings();
    CpuSettings from11 = foreignSettings();
    chooseStockModel(*option21, from21);
    chooseStockModel(*option11, from11);
    const NumberFormat format = NumberFormat::point();
    const auto same = [&format](const SettingValue &a, const SettingValue &b) {
        // Two values count as the same when they have the same kind and the same text in the point
        // format.
        return a.kind() == b.kind() && a.toText(format) == b.toText(format);
    };
    QVERIFY(same(from21.chosenspeed, from11.chosenspeed));
    QVERIFY(same(from21.l2, from11.l2));
    QCOMPARE(from21.cputype, from11.cputype);
    QVERIFY(same(from21.amd64, from11.amd64));
    QVERIFY(same(from21.cpufsb, from11.cpufsb));
    QVERIFY(same(from21.multi, from11.multi));

    // Sweeps the 50 ratings from 100+ to 5000+ in steps of 100 to show that both chosen speeds
    // compare identically at every one.
    for (int rating = 100; rating <= 5000; rating += 100) {
        const Rating shown = ratingOf(QByteArray::number(rating) + '+');
        QCOMPARE(UpdateComparison(shown, from21.chosenspeed, format),
                 UpdateComparison(shown, from11.chosenspeed, format));
    }
}

void TestStockModel::nothingToCompare_data()
{
    QTest::addColumn<Rating>("rating");
    QTest::addColumn<SettingValue>("chosenspeed");
    QTest::addColumn<NumberFormat>("format");

    const NumberFormat point = NumberFormat::point();
    const NumberFormat comma = NumberFormat::comma();
    const double infinity = std::numeric_limits<double>::infinity();
    // Every row here must make UpdateComparison return an empty optional.
    QTest::newRow("invalid rating") << ratingOf("BAD+") << SettingValue(2000.0) << point;
    // "0+" is a valid rating with the number 0, and dividing by it must be refused.
    QTest::newRow("zero rating would divide by zero")
        << ratingOf("0+") << SettingValue(2000.0) << point;
    QTest::newRow("negative rating") << ratingOf("-100+") << SettingValue(2000.0) << point;
    QTest::newRow("chosen speed that spells no number")
        << ratingOf("2000+") << SettingValue(u"fast") << point;
    QTest::newRow("infinite chosen speed") << ratingOf("2000+") << SettingValue(infinity) << point;
    // NaN runs under the comma format so that the other locale's path is also covered.
    QTest::newRow("not-a-number chosen speed")
        << ratingOf("2000+") << SettingValue(std::numeric_limits<double>::quiet_NaN()) << comma;
    // With a rating of 1, the largest double divided by 1 and then times 100 exceeds the double
    // range and becomes infinity.
    QTest::newRow("quotient times 100 overflows")
        << ratingOf("1+") << SettingValue(std::numeric_limits<double>::max()) << point;
}

void TestStockModel::nothingToCompare()
{
    QFETCH(Rating, rating);
    QFETCH(SettingValue, chosenspeed);
    QFETCH(NumberFormat, format);
    QCOMPARE(UpdateComparison(rating, chosenspeed, format), unchanged);
}

// Runs the tests under a core application, with no GUI.
QTEST_GUILESS_MAIN(TestStockModel)
#include "tst_stockmodel.moc"
