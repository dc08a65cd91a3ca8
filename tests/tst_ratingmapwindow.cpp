// The rating map window through its real widgets: opened from the main window, following the
// dials, turning them, the limits, the copy and the exports.
#include "support/korvalotest.h"

#include "core_presets.h"
#include "widgets/ratingmapview.h"
#include "windows/mainwindow.h"
#include "windows/ratingmapwindow.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

using namespace KorvaloTest;
using namespace Qt::StringLiterals;

namespace {

// Goes through the model's apply, which both rewrites the settings and re-rates (see the settings
// model test), so the title and crosshair of an open map window follow at once.
void chooseCore(Fixture &f, CoreType core)
{
    f.model().apply([core](CpuSettings &s) { CorePresets::applyCorePreset(core, s); });
}

// Opens the map as a user would, by clicking the main window's Command5 widget; returns nullptr
// when the click fails, so every caller QVERIFYs the result before using it.
RatingMapWindow *openMap(Fixture &f)
{
    if (!click(f.main(), u"Command5"_s))
        return nullptr;
    return f.app->ratingMapWindow();
}

// Dereferences indexOf's result unchecked, so callers pass only settings that lie on the map grid,
// such as 133 MHz × 12.5.
RatingMap::Index cellOf(int fsb, double multiplier)
{
    return *RatingMap::indexOf(fsb, multiplier);
}

} // namespace

// Each slot builds its own Fixture, so no dial setting, limit or open window carries from one test
// to the next.
class TestRatingMapWindow : public QObject
{
    Q_OBJECT

private slots:
    void opensOnceFromTheButtonAndCtrlM();
    void crosshairFollowsTheDials();
    void clickAndDragTurnTheDials();
    void everyCellIsADialSetting();
    void keysMoveTheCrosshairAndEnterApplies_data();
    void keysMoveTheCrosshairAndEnterApplies();
    void pointingShowsTheSetting();
    void limitsNameTheBestSetting_data();
    void limitsNameTheBestSetting();
    void ctrlCCopiesTheBestLine();
    void exports();
};

void TestRatingMapWindow::opensOnceFromTheButtonAndCtrlM()
{
    Fixture f;
    FIND_CHILD(QWidget, button, f.main(), u"Command5"_s);
    QCOMPARE(button->accessibleName(), u"Rating map"_s);
    QVERIFY(button->focusPolicy() & Qt::TabFocus);

    RatingMapWindow *map = openMap(f);
    QVERIFY(map);
    QVERIFY(map->isVisible());
    QCOMPARE(map->windowTitle(), u"Rating map: Palomino/Thoroughbred"_s);
    // A size that the reopened window must still have, proving Ctrl+M shows the same window object
    // instead of building a new one.
    map->resize(900, 640);
    map->close();
    QVERIFY(!map->isVisible());

    // The main window must be active for its Ctrl+M shortcut to reach it.
    f.main()->activateWindow();
    QTest::keyClick(f.main(), Qt::Key_M, Qt::ControlModifier);
    QCOMPARE(f.app->ratingMapWindow(), map);
    QVERIFY(map->isVisible());
    QCOMPARE(map->size(), QSize(900, 640));
}

void TestRatingMapWindow::crosshairFollowsTheDials()
{
    Fixture f;
    RatingMapWindow *map = openMap(f);
    QVERIFY(map);
    FIND_CHILD(RatingMapView, view, map, u"mapView"_s);
    // Start-up: 133 MHz × 12.5.
    QCOMPARE(view->crosshair(), cellOf(133, 12.5));
    // The accessible name spells out the crosshair cell: 133 × 12.5 = 1662.5, shown as 1662MHz,
    // rated 2000+.
    QCOMPARE(view->accessibleName(), u"133MHz × 12.5x = 1662MHz → 2000+"_s);

    FIND_CHILD(QWidget, knob1, f.main(), u"knob1"_s);
    // Up on the FSB dial raises it by 1 MHz, and the crosshair moves one column with it, to 134.
    QTest::keyClick(knob1, Qt::Key_Up);
    QCOMPARE(view->crosshair(), cellOf(134, 12.5));

    // Changing the core keeps the same cell (134 × 12.5 = 1675 MHz) but renames the window and
    // re-rates the cell for Barton.
    chooseCore(f, CoreType::Barton);
    QCOMPARE(view->map()->core(), CoreType::Barton);
    QCOMPARE(map->windowTitle(), u"Rating map: Barton"_s);
    QCOMPARE(view->accessibleName(), u"134MHz × 12.5x = 1675MHz → 2200+"_s);
}

void TestRatingMapWindow::clickAndDragTurnTheDials()
{
    Fixture f;
    chooseCore(f, CoreType::Barton);
    RatingMapWindow *map = openMap(f);
    QVERIFY(map);
    FIND_CHILD(RatingMapView, view, map, u"mapView"_s);

    // A single click on a cell centre sets both dials; Label1 to Label4 then read FSB, multiplier,
    // rating and clock (200 × 11 = 2200MHz).
    QTest::mouseClick(view, Qt::LeftButton, {}, view->cellCentre(cellOf(200, 11)).toPoint());
    QCOMPARE(f.text(u"Label1"_s), u"200MHz"_s);
    QCOMPARE(f.text(u"Label2"_s), u"11x"_s);
    QCOMPARE(f.text(u"Label3"_s), u"3200+"_s);
    QCOMPARE(f.text(u"Label4"_s), u"2200MHz"_s);
    QCOMPARE(view->crosshair(), cellOf(200, 11));

    // A drag turns them all the way, the main window following.
    QTest::mousePress(view, Qt::LeftButton, {}, view->cellCentre(cellOf(166, 11)).toPoint());
    // The press alone already turns the FSB dial to 166, before any move.
    QCOMPARE(f.text(u"Label1"_s), u"166MHz"_s);
    // Built by hand so the move carries LeftButton as a held button, which makes the view treat it
    // as a drag.
    QMouseEvent move(QEvent::MouseMove, view->cellCentre(cellOf(210, 11.5)),
                     view->mapToGlobal(view->cellCentre(cellOf(210, 11.5))), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(view, &move);
    QTest::mouseRelease(view, Qt::LeftButton, {}, view->cellCentre(cellOf(210, 11.5)).toPoint());
    // After release the dials sit at the drag's end cell: 210 × 11.5 = 2415 MHz, rated 3700+; the
    // model's number is checked too, so the model is updated as well as the labels.
    QCOMPARE(f.text(u"Label1"_s), u"210MHz"_s);
    QCOMPARE(f.text(u"Label2"_s), u"11.5x"_s);
    QCOMPARE(f.text(u"Label3"_s), u"3700+"_s);
    QCOMPARE(f.model().rating().number, 3700);
}

// The dials reach every FSB and multiplier of the map exactly, and the main window then shows
// the map's rating.
void TestRatingMapWindow::everyCellIsADialSetting()
{
    Fixture f;
    chooseCore(f, CoreType::Amd64);
    // Walks every map column with the multiplier held at 12.5; the FSB label and the model's
    // rating must match RatingMap::rate for that cell, so each map column is a setting the dials
    // can reach.
    for (int column = 0; column < RatingMap::Columns; ++column) {
        const int fsb = RatingMap::fsbAt(column);
        f.main()->turnDialsTo(fsb, 12.5);
        QCOMPARE(f.text(u"Label1"_s), QString::number(fsb) + u"MHz"_s);
        QCOMPARE(f.model().rating().text, RatingMap::rate(CoreType::Amd64, fsb, 12.5).text);
    }
    // The same for every row, at FSB 200.
    for (int row = 0; row < RatingMap::Rows; ++row) {
        const double multiplier = RatingMap::multiplierAt(row);
        f.main()->turnDialsTo(200, multiplier);
        // QString::number drops a trailing .0, so 11.0 reads 11x, as the dial label does.
        QCOMPARE(f.text(u"Label2"_s), QString::number(multiplier) + u'x');
        QCOMPARE(f.model().rating().text, RatingMap::rate(CoreType::Amd64, 200, multiplier).text);
    }
}

void TestRatingMapWindow::keysMoveTheCrosshairAndEnterApplies_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<int>("fsb");
    QTest::addColumn<double>("multiplier");

    // From 133 MHz × 12.5.
    QTest::newRow("right: 1 MHz") << int(Qt::Key_Right) << Qt::KeyboardModifiers() << 134 << 12.5;
    QTest::newRow("left: 1 MHz") << int(Qt::Key_Left) << Qt::KeyboardModifiers() << 132 << 12.5;
    // From 12.5, one half step up and the next whole multiplier are both 13.0, so Up and PageUp
    // land on the same cell here.
    QTest::newRow("up: half a step") << int(Qt::Key_Up) << Qt::KeyboardModifiers() << 133 << 13.0;
    QTest::newRow("down: half a step")
        << int(Qt::Key_Down) << Qt::KeyboardModifiers() << 133 << 12.0;
    QTest::newRow("page up: the next whole multiplier")
        << int(Qt::Key_PageUp) << Qt::KeyboardModifiers() << 133 << 13.0;
    QTest::newRow("page down: the whole multiplier below")
        << int(Qt::Key_PageDown) << Qt::KeyboardModifiers() << 133 << 12.0;
    // Shift+PageUp goes to the next multiple of 10 MHz: 133 → 140, and Shift+PageDown to 130.
    QTest::newRow("shift page up: the next 10 MHz")
        << int(Qt::Key_PageUp) << Qt::KeyboardModifiers(Qt::ShiftModifier) << 140 << 12.5;
    QTest::newRow("shift page down: the 10 MHz below")
        << int(Qt::Key_PageDown) << Qt::KeyboardModifiers(Qt::ShiftModifier) << 130 << 12.5;
    // Ctrl+Right takes the same 10 MHz step as Shift+PageUp.
    QTest::newRow("ctrl right: the next 10 MHz")
        << int(Qt::Key_Right) << Qt::KeyboardModifiers(Qt::ControlModifier) << 140 << 12.5;
}

void TestRatingMapWindow::keysMoveTheCrosshairAndEnterApplies()
{
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(int, fsb);
    QFETCH(double, multiplier);

    Fixture f;
    RatingMapWindow *map = openMap(f);
    QVERIFY(map);
    FIND_CHILD(RatingMapView, view, map, u"mapView"_s);
    // Kept to prove that moving the crosshair does not re-rate.
    const QString before = f.text(u"Label3"_s);

    QTest::keyClick(view, Qt::Key(key), modifiers);
    QCOMPARE(view->crosshair(), cellOf(fsb, multiplier));
    // The accessible name follows the crosshair, not the dials.
    QCOMPARE(view->accessibleName(), view->cellText(cellOf(fsb, multiplier)));
    // Moving only points; the dials stay until Enter.
    QCOMPARE(f.text(u"Label1"_s), u"133MHz"_s);
    QCOMPARE(f.text(u"Label3"_s), before);

    // Return applies the crosshair cell to the dials.
    QTest::keyClick(view, Qt::Key_Return);
    QCOMPARE(f.text(u"Label1"_s), QString::number(fsb) + u"MHz"_s);
    QCOMPARE(f.text(u"Label2"_s), QString::number(multiplier) + u'x');
    // No core was chosen, so the map rates for the default PalominoThoroughbred core.
    QCOMPARE(f.text(u"Label3"_s),
             RatingMap::rate(CoreType::PalominoThoroughbred, fsb, multiplier).text);
}

void TestRatingMapWindow::pointingShowsTheSetting()
{
    Fixture f;
    chooseCore(f, CoreType::Barton);
    RatingMapWindow *map = openMap(f);
    QVERIFY(map);
    FIND_CHILD(RatingMapView, view, map, u"mapView"_s);
    const QPointF at = view->cellCentre(cellOf(210, 11.5));
    // cellAt is the inverse of cellCentre for a cell on the grid.
    QCOMPARE(view->cellAt(at), cellOf(210, 11.5));
    QCOMPARE(view->cellText(cellOf(210, 11.5)), u"210MHz × 11.5x = 2415MHz → 3700+"_s);
    // A point near the top-left corner lies outside the grid, so cellAt gives no cell there.
    QVERIFY(!view->cellAt(QPointF(1, 1)));
}

void TestRatingMapWindow::limitsNameTheBestSetting_data()
{
    QTest::addColumn<QString>("fsb");
    QTest::addColumn<QString>("clock");
    QTest::addColumn<QString>("best");

    // Columns hold the typed maximum FSB, the typed maximum clock and the expected line; 196 ×
    // 11.5 = 2254 MHz is the best cell with FSB ≤ 210 and clock ≤ 2300.
    QTest::newRow("a board to 210 MHz, a cooler to 2300 MHz")
        << "210"
        << "2300"
        << "Best within limits: 3400+ at 196MHz × 11.5x";
    // A comma decimal in the clock limit gives the same best cell as 2300.
    QTest::newRow("a comma") << "210"
                             << "2300,0"
                             << "Best within limits: 3400+ at 196MHz × 11.5x";
    // An empty clock field sets no clock limit, so the best cell is at the FSB limit with the top
    // multiplier, 24x.
    QTest::newRow("the board alone") << "210"
                                     << ""
                                     << "Best within limits: 9500+ at 210MHz × 24x";
    QTest::newRow("no limits") << ""
                               << ""
                               << "Best within limits: 14600+ at 299MHz × 24x";
    // 99 is below the map's lowest FSB of 100 (the CSV's first row), so no cell qualifies.
    QTest::newRow("nothing within") << "99"
                                    << ""
                                    << "No valid setting within the limits";
}

void TestRatingMapWindow::limitsNameTheBestSetting()
{
    QFETCH(QString, fsb);
    QFETCH(QString, clock);
    QFETCH(QString, best);

    Fixture f;
    chooseCore(f, CoreType::Barton);
    RatingMapWindow *map = openMap(f);
    QVERIFY(map);
    FIND_CHILD(QLineEdit, maxFsb, map, u"maxFsb"_s);
    FIND_CHILD(QLineEdit, maxClock, map, u"maxClock"_s);
    FIND_CHILD(QLabel, bestLabel, map, u"bestLabel"_s);
    // The best line is compared straight after the typing, so the window recomputes it as the
    // fields change, with no other event.
    QTest::keyClicks(maxFsb, fsb);
    QTest::keyClicks(maxClock, clock);
    QCOMPARE(bestLabel->text(), best);
    QCOMPARE(map->bestText(), best);
}

void TestRatingMapWindow::ctrlCCopiesTheBestLine()
{
    Fixture f;
    chooseCore(f, CoreType::Barton);
    RatingMapWindow *map = openMap(f);
    QVERIFY(map);
    FIND_CHILD(QLineEdit, maxFsb, map, u"maxFsb"_s);
    FIND_CHILD(QLineEdit, maxClock, map, u"maxClock"_s);
    FIND_CHILD(RatingMapView, view, map, u"mapView"_s);
    QTest::keyClicks(maxFsb, u"210"_s);
    QTest::keyClicks(maxClock, u"2300"_s);
    // Cleared so that text left from earlier cannot satisfy the compare.
    QGuiApplication::clipboard()->clear();
    map->activateWindow();
    // Ctrl+C reaches the view only once its window is active.
    QVERIFY(QTest::qWaitForWindowActive(map));
    view->setFocus();
    QTest::keyClick(view, Qt::Key_C, Qt::ControlModifier);
    // The copied line describes the best cell under the limits: 196 × 11.5 = 2254MHz, with the bus
    // at twice the FSB, 392MHz.
    QCOMPARE(QGuiApplication::clipboard()->text(),
             u"AMD AthlonXP 3400+, 512KB L2, 392MHz bus, Socket A interface @ 2254MHz "
             u"(196MHz × 11.5x)"_s);
}

void TestRatingMapWindow::exports()
{
    Fixture f;
    chooseCore(f, CoreType::Barton);
    RatingMapWindow *map = openMap(f);
    QVERIFY(map);
    FIND_CHILD(RatingMapView, view, map, u"mapView"_s);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());

    const QString csv = dir.filePath(u"map.csv"_s);
    QVERIFY(map->saveCsv(csv));
    QFile file(csv);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = file.readAll().split('\n');
    // 201 FSB columns × 39 multiplier rows, plus the header, plus the empty piece after the final
    // newline.
    QCOMPARE(lines.size(), 1 + 201 * 39 + 1);
    QCOMPARE(lines[0], "fsb,multiplier,rating,clock");
    // The first data row is the lowest FSB, 100, with the lowest multiplier, 5.
    QCOMPARE(lines[1], "100,5,700+,500MHz");
    // FSB outside, multiplier inside, as --map.
    QCOMPARE(lines[1 + 100 * 39 + 12], "200,11,3200+,2200MHz");

    const QString png = dir.filePath(u"map.png"_s);
    QVERIFY(map->savePng(png));
    const QImage image(png);
    // The PNG is drawn at twice the view's size in both directions.
    QCOMPARE(image.size(), view->size() * 2);

    const QString svg = dir.filePath(u"map.svg"_s);
    QVERIFY(map->saveSvg(svg));
    QFile svgFile(svg);
    QVERIFY(svgFile.open(QIODevice::ReadOnly));
    const QByteArray svgText = svgFile.readAll();
    QVERIFY(svgText.contains("<svg"));
    // The legend and the axes are in the picture.
    QVERIFY(svgText.contains("Multiplier"));
    QVERIFY(svgText.contains("BAD+"));
}

QTEST_MAIN(TestRatingMapWindow)
#include "tst_ratingmapwindow.moc"
