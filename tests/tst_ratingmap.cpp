/*
 * Checks RatingMap, a grid of ratings for one core type over every FSB and multiplier step,
 * against Module1::rate. It also checks how settings map to cell indexes and back, and best(),
 * which picks the highest-rated cell within optional FSB and clock limits. Columns are FSB steps
 * and rows are multiplier steps, as indexOf, fsbAt and multiplierAt show.
 */
#include "core_presets.h"
#include "ratingmap.h"

#include <QTest>

#include <optional>

// Both declarations let QTest hold these types in data columns.
Q_DECLARE_METATYPE(CoreType)
Q_DECLARE_METATYPE(std::optional<double>)

class TestRatingMap : public QObject
{
    Q_OBJECT

private slots:
    void cellsAreTheEnginesRatings_data();
    void cellsAreTheEnginesRatings();
    void indexOfSettings_data();
    void indexOfSettings();
    void bestWithinLimits_data();
    void bestWithinLimits();
};

void TestRatingMap::cellsAreTheEnginesRatings_data()
{
    QTest::addColumn<CoreType>("core");
    QTest::addColumn<int>("fsb");
    QTest::addColumn<double>("multiplier");
    QTest::addColumn<int>("rating");

    // The corners, the Barton's 183 and 199/200 MHz steps and the Palomino's linear rule.
    QTest::newRow("Morgan, lowest corner") << CoreType::Morgan << 100 << 5.0 << 100;
    QTest::newRow("Palomino 133 x 12.5") << CoreType::PalominoThoroughbred << 133 << 12.5 << 2000;
    QTest::newRow("Barton 166 x 11") << CoreType::Barton << 166 << 11.0 << 2500;
    QTest::newRow("Barton 200 x 11") << CoreType::Barton << 200 << 11.0 << 3200;
    QTest::newRow("AMD64 highest corner") << CoreType::Amd64 << 300 << 24.0 << 11200;
}

void TestRatingMap::cellsAreTheEnginesRatings()
{
    QFETCH(CoreType, core);
    QFETCH(int, fsb);
    QFETCH(double, multiplier);
    QFETCH(int, rating);

    const RatingMap map(core);
    // indexOf is static because the grid layout is the same for every core.
    const std::optional<RatingMap::Index> at = RatingMap::indexOf(fsb, multiplier);
    QVERIFY(at);
    const RatingMap::Cell &cell = map.cell(*at);
    QCOMPARE(cell.fsb, fsb);
    QCOMPARE(cell.multiplier, multiplier);
    // fsb * multiplier is an int times a double, so the cell's clock is compared with the exact
    // product.
    QCOMPARE(cell.clock, fsb * multiplier);
    QVERIFY(cell.valid);
    QCOMPARE(cell.rating, rating);

    // The terminal's settings for the core, so the map says what --rate says.
    CpuSettings settings = CorePresets::startupSettings(core);
    // Only the FSB and multiplier are overridden, so every other setting comes from the startup
    // preset.
    settings.cpufsb = double(fsb);
    settings.multi = multiplier;
    QCOMPARE(Module1::rate(settings, NumberFormat::point()).number, rating);
    // The static RatingMap::rate must agree with both the cell and the engine.
    QCOMPARE(RatingMap::rate(core, fsb, multiplier).number, rating);
}

void TestRatingMap::indexOfSettings_data()
{
    QTest::addColumn<double>("fsb");
    QTest::addColumn<double>("multiplier");
    QTest::addColumn<int>("column"); // -1: no cell
    QTest::addColumn<int>("row");

    // There is one column per MHz from 100 and one row per half step from 5: column = fsb - 100
    // and row = (multiplier - 5) x 2. So 200 x 11 is column 100, row 12, and 300 x 24 is column
    // 200, row 38.
    QTest::newRow("first cell") << 100.0 << 5.0 << 0 << 0;
    QTest::newRow("last cell") << 300.0 << 24.0 << 200 << 38;
    QTest::newRow("200 x 11") << 200.0 << 11.0 << 100 << 12;
    QTest::newRow("below the FSB") << 99.0 << 11.0 << -1 << -1;
    QTest::newRow("above the FSB") << 301.0 << 11.0 << -1 << -1;
    QTest::newRow("below the multiplier") << 200.0 << 4.5 << -1 << -1;
    QTest::newRow("above the multiplier") << 200.0 << 24.5 << -1 << -1;
    // Settings between steps map to no cell rather than to the nearest one.
    QTest::newRow("between FSB steps") << 133.5 << 11.0 << -1 << -1;
    QTest::newRow("between multiplier steps") << 133.0 << 11.25 << -1 << -1;
}

void TestRatingMap::indexOfSettings()
{
    QFETCH(double, fsb);
    QFETCH(double, multiplier);
    QFETCH(int, column);
    QFETCH(int, row);

    const std::optional<RatingMap::Index> at = RatingMap::indexOf(fsb, multiplier);
    if (column < 0) {
        QVERIFY(!at);
        return;
    }
    QVERIFY(at);
    QCOMPARE(at->column, column);
    QCOMPARE(at->row, row);
    // fsbAt and multiplierAt turn the index back into the settings it came from.
    QCOMPARE(RatingMap::fsbAt(column), int(fsb));
    QCOMPARE(RatingMap::multiplierAt(row), multiplier);
}

void TestRatingMap::bestWithinLimits_data()
{
    QTest::addColumn<CoreType>("core");
    QTest::addColumn<std::optional<double>>("maxFsb");
    QTest::addColumn<std::optional<double>>("maxClock");
    QTest::addColumn<int>("fsb"); // 0: none within the limits
    QTest::addColumn<double>("multiplier");
    QTest::addColumn<int>("rating");

    // An empty limit means there is no bound on that axis.
    const std::optional<double> none;
    // A board that stops at 210 MHz: the Barton's best is its top corner there.
    QTest::newRow("Barton, FSB up to 210")
        << CoreType::Barton << std::optional(210.0) << none << 210 << 24.0 << 9500;
    // And a cooler good for 2300 MHz: 196 MHz still counts as the 200 class, without the
    // penalty above 199.
    QTest::newRow("Barton, FSB up to 210, clock up to 2300")
        << CoreType::Barton << std::optional(210.0) << std::optional(2300.0) << 196 << 11.5 << 3400;
    // 197 x 11 = 2167 stays within the 2200 MHz limit.
    QTest::newRow("Barton, FSB up to 200, clock up to 2200")
        << CoreType::Barton << std::optional(200.0) << std::optional(2200.0) << 197 << 11.0 << 3200;
    QTest::newRow("Barton, no limits") << CoreType::Barton << none << none << 299 << 24.0 << 14600;
    // 300 x 24 rates the same at a higher clock.
    QTest::newRow("AMD64, no limits") << CoreType::Amd64 << none << none << 299 << 24.0 << 11200;
    // Every 2300 MHz setting rates 3900+: the lowest FSB wins.
    QTest::newRow("AMD64, clock up to 2300")
        << CoreType::Amd64 << std::optional(210.0) << std::optional(2300.0) << 100 << 23.0 << 3900;
    QTest::newRow("Palomino, FSB up to 166")
        << CoreType::PalominoThoroughbred << std::optional(166.0) << none << 165 << 24.0 << 4900;
    // 285 x 7 = 1995 stays within the 2000 MHz limit.
    QTest::newRow("Morgan, clock up to 2000")
        << CoreType::Morgan << none << std::optional(2000.0) << 285 << 7.0 << 2600;
    // A limit on the bound admits the cell on it.
    QTest::newRow("only the lowest cell")
        << CoreType::Morgan << std::optional(100.0) << std::optional(500.0) << 100 << 5.0 << 100;
    // The lowest cell, 100 x 5, runs at 500 MHz, above the 499 limit, so no cell qualifies.
    QTest::newRow("nothing within")
        << CoreType::Morgan << std::optional(100.0) << std::optional(499.0) << 0 << 0.0 << 0;
    // A 99 MHz limit lies below the first FSB column.
    QTest::newRow("FSB below the map")
        << CoreType::Barton << std::optional(99.0) << none << 0 << 0.0 << 0;
}

void TestRatingMap::bestWithinLimits()
{
    QFETCH(CoreType, core);
    QFETCH(std::optional<double>, maxFsb);
    QFETCH(std::optional<double>, maxClock);
    QFETCH(int, fsb);
    QFETCH(double, multiplier);
    QFETCH(int, rating);

    const RatingMap map(core);
    // The limits are passed with the FSB limit first and the clock limit second.
    const std::optional<RatingMap::Index> best = map.best({maxFsb, maxClock});
    if (fsb == 0) {
        QVERIFY(!best);
        return;
    }
    QVERIFY(best);
    const RatingMap::Cell &cell = map.cell(*best);
    QCOMPARE(cell.fsb, fsb);
    QCOMPARE(cell.multiplier, multiplier);
    QCOMPARE(cell.rating, rating);
}

QTEST_APPLESS_MAIN(TestRatingMap)
#include "tst_ratingmap.moc"
