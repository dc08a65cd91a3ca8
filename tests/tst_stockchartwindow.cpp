/*
 * Tests the stock chart window Form3, opened by the main window's Command2. Opening must compare
 * with the rating shown, and OK must apply the chosen model to the dials and labels. Choosing
 * alone changes the settings but leaves the main window's display as it was. A BAD+ rating is
 * reported in a message box before the chart shows, and Escape or a close request restores the
 * earlier state. Each test sets up a whenModal handler before clicking Command2, sets acted inside
 * it just before finishing, and checks acted and the main window after the click returns.
 */
#include "support/korvalotest.h"
#include "widgets/rotarydial.h"
#include "windows/mainwindow.h"

#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <memory>

using namespace KorvaloTest;

namespace {

int checkedOptions(QWidget *chart)
{
    // Counts the checked radio buttons among all of the chart's descendants; 0 means no model is
    // chosen.
    const auto options = chart->findChildren<QRadioButton *>();
    return int(std::count_if(options.begin(), options.end(),
                             [](const QRadioButton *o) { return o->isChecked(); }));
}

qint16 dialPosition(const Fixture &f, const char *name)
{
    const auto *dial = f.main()->findChild<RotaryDial *>(QLatin1String(name));
    // Gives -1 when the main window has no RotaryDial with that name, so a missing dial makes a
    // comparison fail instead of crashing.
    return dial ? dial->position() : qint16(-1);
}

// Only the prefix is compared exactly; the rest of the message is only required to contain '@'.
const QString BadRatingPrefix = QStringLiteral("BAD+ has been detected! Please report this to ");

} // namespace

class StockChartWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void opensComparingWithShownRating();
    void okTurnsDialsToChosenModel_data();
    void okTurnsDialsToChosenModel();
    void choiceAloneLeavesMainWindowAsItWas();
    void badRatingIsReportedBeforeChartShows();
    void escapeAndCloseCancel_data();
    void escapeAndCloseCancel();
};

void StockChartWindowTest::opensComparingWithShownRating()
{
    Fixture f;

    bool acted = false;
    const auto onWindow = whenModal(QStringLiteral("Form3"), [&](QWidget *chart) {
        QCOMPARE(checkedOptions(chart), 0);
        // The first tick is at most 100 ms after opening.
        QTRY_COMPARE_WITH_TIMEOUT(labelText(chart, "Label8"),
                                  QStringLiteral("Select a different setting"), 300);
        QCOMPARE(labelText(chart, "Label7"), QStringLiteral(" "));
        // The opening writes the rating to compare with as a text.
        const CpuSettings &settings = f.settings();
        QVERIFY(settings.chosenspeed.isText());
        // The comparison rating is stored as text and reads "2000" when formatted with
        // NumberFormat::point().
        QCOMPARE(settings.chosenspeed.toText(NumberFormat::point()), QStringLiteral("2000"));

        // Walking the focus over the options chooses none of them.
        for (int i = 0; i < 5; ++i)
            QTest::keyClick(chart->focusWidget(), Qt::Key_Tab);
        // After five Tab presses the focus is on a radio button, yet none is checked; moving focus
        // alone does not choose a model.
        QVERIFY(qobject_cast<QRadioButton *>(chart->focusWidget()));
        QCOMPARE(checkedOptions(chart), 0);
        // acted is set only if every check above passed, because a failing QVERIFY leaves the
        // handler early, and then QVERIFY(acted) below fails too.
        acted = true;
        QVERIFY(click(chart, "Command1"));
    });
    QVERIFY(click(f.main(), "Command2"));
    QVERIFY(acted);

    // OK with no model chosen applies the current 133 MHz x 12.5 again.
    QCOMPARE(f.text(QStringLiteral("Label3")), QStringLiteral("2000+"));
    QCOMPARE(labelText(f.main(), "Label1"), QStringLiteral("133MHz"));
    QCOMPARE(labelText(f.main(), "Label2"), QStringLiteral("12.5x"));
    // After OK, no Form3 dialog is left among the main window's children.
    QVERIFY(!f.main()->findChild<QDialog *>(QStringLiteral("Form3")));
}

void StockChartWindowTest::okTurnsDialsToChosenModel_data()
{
    QTest::addColumn<QString>("choose");
    QTest::addColumn<bool>("byKeyboard");
    QTest::addColumn<QString>("fsbText");
    QTest::addColumn<QString>("multiText");
    QTest::addColumn<QString>("rating");
    QTest::addColumn<QString>("summary");

    QTest::newRow("Option7 2100+ on 133MHz x 13")
        << "Option7" << false << "133MHz"
        << "13x"
        << "2100+"
        << "AMD AthlonXP 2100+, 256KB L2, 266MHz bus, Socket A interface";
    QTest::newRow("Option18 Athlon64 ends on a 10x multiplier")
        << "Option18" << false << "166MHz"
        << "10x"
        << "2900+"
        << "AMD Athlon64 2900+, 1024KB L2, 332MHz bus, Socket 754 interface";
    QTest::newRow("Option11 2800+ Barton on 166MHz x 12.5")
        << "Option11" << false << "166MHz"
        << "12.5x"
        << "2800+"
        << "AMD AthlonXP 2800+, 512KB L2, 332MHz bus, Socket A interface";
    // Option21 and Option11 must give the same FSB, multiplier, rating and summary.
    QTest::newRow("Option21 2900+ applies exactly what Option11 does")
        << "Option21" << false << "166MHz"
        << "12.5x"
        << "2800+"
        << "AMD AthlonXP 2800+, 512KB L2, 332MHz bus, Socket A interface";
    QTest::newRow("Option13 chosen by keyboard, Barton on 200MHz x 10.5")
        << "Option13" << true << "200MHz"
        << "10.5x"
        << "3000+"
        << "AMD AthlonXP 3000+, 512KB L2, 400MHz bus, Socket A interface";
}

void StockChartWindowTest::okTurnsDialsToChosenModel()
{
    QFETCH(QString, choose);
    QFETCH(bool, byKeyboard);
    QFETCH(QString, fsbText);
    QFETCH(QString, multiText);
    QFETCH(QString, rating);
    QFETCH(QString, summary);

    Fixture f;

    bool acted = false;
    const auto onWindow = whenModal(QStringLiteral("Form3"), [&](QWidget *chart) {
        FIND_CHILD(QRadioButton, option, chart, choose);
        // Focus followed by Space checks the radio button from the keyboard.
        if (byKeyboard) {
            option->setFocus();
            QTest::keyClick(option, Qt::Key_Space);
        } else {
            QVERIFY(click(chart, choose));
        }
        QVERIFY(option->isChecked());
        acted = true;
        QVERIFY(click(chart, "Command1"));
    });
    QVERIFY(click(f.main(), "Command2"));
    QVERIFY(acted);

    QCOMPARE(labelText(f.main(), "Label1"), fsbText);
    QCOMPARE(labelText(f.main(), "Label2"), multiText);
    QCOMPARE(f.text(QStringLiteral("Label3")), rating);
    QCOMPARE(labelText(f.main(), "Label5"), summary);
    QCOMPARE(f.ends, 0);
}

void StockChartWindowTest::choiceAloneLeavesMainWindowAsItWas()
{
    Fixture f;
    MainWindow *main = f.main();
    // Dial positions and the summary are taken before the chart opens, so they can be compared
    // while a choice is pending.
    const qint16 fsbPosition = dialPosition(f, "knob1");
    const qint16 multiPosition = dialPosition(f, "knob2");
    const QString summary = labelText(main, "Label5");
    const NumberFormat format = NumberFormat::point();

    bool acted = false;
    const auto onWindow = whenModal(QStringLiteral("Form3"), [&](QWidget *chart) {
        // 3800 against the 2000+ shown, then 1700 against the same 2000+.
        QVERIFY(click(chart, "Option19"));
        // QTRY_COMPARE waits for the chart's timer to update the texts after the click.
        QTRY_COMPARE(labelText(chart, "Label7"), QStringLiteral("90%"));
        QCOMPARE(labelText(chart, "Label8"), QStringLiteral("faster than current settings"));
        QVERIFY(click(chart, "Option3"));
        QTRY_COMPARE(labelText(chart, "Label7"), QStringLiteral("15%"));
        QCOMPARE(labelText(chart, "Label8"), QStringLiteral("slower than current settings"));
        // Choosing Option3 unchecks Option19, so exactly one option stays checked.
        QCOMPARE(checkedOptions(chart), 1);

        // The settings already hold the chosen FSB and multiplier, while Label2 still shows 12.5x
        // and the dials have not turned.
        QVERIFY(f.settings().cpufsb.equals(133, format));
        QVERIFY(f.settings().multi.equals(11, format));
        QCOMPARE(f.text(QStringLiteral("Label3")), QStringLiteral("2000+"));
        QCOMPARE(labelText(main, "Label4"), QStringLiteral("1662MHz"));
        QCOMPARE(labelText(main, "Label5"), summary);
        QCOMPARE(labelText(main, "Label2"), QStringLiteral("12.5x"));
        QCOMPARE(dialPosition(f, "knob1"), fsbPosition);
        QCOMPARE(dialPosition(f, "knob2"), multiPosition);
        acted = true;
        QVERIFY(click(chart, "Command1"));
    });
    QVERIFY(click(main, "Command2"));
    QVERIFY(acted);
    // The new rating appears in Label3 only after OK.
    QCOMPARE(f.text(QStringLiteral("Label3")), QStringLiteral("1700+"));
}

void StockChartWindowTest::badRatingIsReportedBeforeChartShows()
{
    Fixture f;
    MainWindow *main = f.main();
    // A two-character FSB text, as a compact window can leave it: the engine says BAD+.
    f.write([](CpuSettings &s) { s.cpufsb = QStringLiteral("99"); });

    bool reported = false;
    bool acted = false;
    // Declared outside the message handler, so the chart watch outlives that handler and is still
    // waiting when the chart shows after the box closes.
    std::unique_ptr<QTimer> onChart;
    const auto onMessage = whenModal(QStringLiteral("KorvaloMessage"), [&](QWidget *modal) {
        auto *box = qobject_cast<QMessageBox *>(modal);
        QVERIFY(box);
        QVERIFY(box->text().startsWith(BadRatingPrefix));
        QVERIFY(box->text().mid(BadRatingPrefix.size()).contains(u'@'));
        auto *chart = main->findChild<QDialog *>(QStringLiteral("Form3"));
        QVERIFY(chart);
        // The chart dialog already exists but is hidden while the message is up.
        QVERIFY(!chart->isVisible());
        QCOMPARE(f.text(QStringLiteral("Label3")), QStringLiteral("BAD+"));
        reported = true;

        onChart = whenModal(QStringLiteral("Form3"), [&](QWidget *shown) {
            // A few ticks go by; with BAD+ shown they leave the first texts alone.
            FIND_CHILD(QTimer, comparison, shown, "Timer1");
            QSignalSpy ticks(comparison, &QTimer::timeout);
            // Waits for at least three Timer1 ticks, then checks that Label7 and Label8 still hold
            // their first texts.
            QTRY_VERIFY(ticks.count() >= 3);
            QCOMPARE(labelText(shown, "Label7"), QStringLiteral("0%"));
            QCOMPARE(labelText(shown, "Label8"), QStringLiteral("faster than current settings"));
            acted = true;
            QVERIFY(click(shown, "Command1"));
        });
        // The chart watch is set up before OK is clicked on the box, so it catches the chart when
        // it shows.
        QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
    });
    QVERIFY(click(main, "Command2"));
    QVERIFY(reported);
    QVERIFY(acted);
    // With BAD+ shown, OK on the chart leaves the rating to compare with empty.
    QVERIFY(f.settings().chosenspeed.isEmpty());
}

void StockChartWindowTest::escapeAndCloseCancel_data()
{
    QTest::addColumn<bool>("byEscape");     // or by the window manager's close request
    QTest::addColumn<bool>("afterCompact"); // settings a compact window left, FSB as text

    QTest::newRow("Escape after choosing the Athlon64 3400+") << true << false;
    QTest::newRow("close request after choosing the Athlon64 3400+") << false << false;
    QTest::newRow("Escape after a compact window's texts") << true << true;
}

void StockChartWindowTest::escapeAndCloseCancel()
{
    QFETCH(bool, byEscape);
    QFETCH(bool, afterCompact);
    Fixture f;
    if (afterCompact) {
        // Writes FSB and multiplier as texts through the model, as a compact window leaves them,
        // before the state snapshot.
        f.model().apply([](CpuSettings &s) {
            s.cpufsb = QStringLiteral("150");
            s.multi = QStringLiteral("11.5");
            s.cputype = CoreType::Barton;
        });
    }
    // Snapshot of settings, dials and texts, compared with the state after the chart is dismissed.
    const QStringList before = f.state();

    bool acted = false;
    const auto onWindow = whenModal(QStringLiteral("Form3"), [&](QWidget *chart) {
        QVERIFY(click(chart, "Option19"));
        // The choice is in the settings at once, as it always was.
        QVERIFY(f.settings().l2.equals(1024, NumberFormat::point()));
        if (byEscape)
            QTest::keyClick(chart->focusWidget(), Qt::Key_Escape);
        else
            chart->close();
        // acted is true only if Escape or close has hidden the chart by the time the handler ends.
        acted = !chart->isVisible();
    });
    QVERIFY(click(f.main(), "Command2"));
    QVERIFY(acted);
    // Settings, dials and texts as before the chart opened; the chart is gone.
    QCOMPARE(f.state(), before);
    QVERIFY(!f.main()->findChild<QDialog *>(QStringLiteral("Form3")));
}

QTEST_MAIN(StockChartWindowTest)
#include "tst_stockchartwindow.moc"
