#include "support/windowtest.h"
#include "app/korvaloapp.h"
#include "dials/rotarydial.h"
#include "windows/mainwindow.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <functional>
#include <memory>

namespace {

QString labelText(QWidget *window, const char *name)
{
    auto *found = window->findChild<QLabel *>(QLatin1String(name), Qt::FindDirectChildrenOnly);
    return found ? found->text() : QString();
}

void clickButton(QWidget *window, const QString &name)
{
    auto *button = window->findChild<QAbstractButton *>(name);
    QVERIFY2(button, qPrintable(name));
    // Near the left edge: a radio button takes clicks on its indicator and caption only.
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
}

int checkedOptions(QWidget *chart)
{
    const auto options = chart->findChildren<QRadioButton *>();
    return int(std::count_if(options.begin(), options.end(),
                             [](const QRadioButton *o) { return o->isChecked(); }));
}

qint16 dialPosition(KorvaloApp &app, const char *name)
{
    return app.mainWindow()->findChild<RotaryDial *>(QLatin1String(name))->position();
}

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
};

void StockChartWindowTest::opensComparingWithShownRating()
{
    int ends = 0;
    KorvaloApp app(QString(), NumberFormat::point(), [&] { ++ends; });
    app.start();

    bool acted = false;
    const auto onWindow = whenModal(QStringLiteral("Form3"), [&](QWidget *chart) {
        QCOMPARE(checkedOptions(chart), 0);
        // The first tick is at most 100 ms after opening.
        QTRY_COMPARE_WITH_TIMEOUT(labelText(chart, "Label8"),
                                  QStringLiteral("Select a different setting"), 300);
        QCOMPARE(labelText(chart, "Label7"), QStringLiteral(" "));
        // The opening writes the rating to compare with as a text.
        const CpuSettings &settings = app.mainWindow()->settings;
        QVERIFY(settings.chosenspeed.isText());
        QCOMPARE(settings.chosenspeed.toText(NumberFormat::point()), QStringLiteral("2000"));

        // Walking the focus over the options chooses none of them; nor does Escape close.
        for (int i = 0; i < 5; ++i)
            QTest::keyClick(chart->focusWidget(), Qt::Key_Tab);
        QVERIFY(qobject_cast<QRadioButton *>(chart->focusWidget()));
        QTest::keyClick(chart->focusWidget(), Qt::Key_Escape);
        QCOMPARE(checkedOptions(chart), 0);
        QVERIFY(chart->isVisible());
        acted = true;
        clickButton(chart, QStringLiteral("Command1"));
    });
    clickButton(app.mainWindow(), QStringLiteral("Command2"));
    QVERIFY(acted);

    // OK with no model chosen applies the current 133 MHz x 12.5 again.
    QCOMPARE(app.mainWindow()->ratingText(), QStringLiteral("2000+"));
    QCOMPARE(labelText(app.mainWindow(), "Label1"), QStringLiteral("133MHz"));
    QCOMPARE(labelText(app.mainWindow(), "Label2"), QStringLiteral("12.5x"));
    QVERIFY(!app.mainWindow()->findChild<QDialog *>(QStringLiteral("Form3")));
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

    int ends = 0;
    KorvaloApp app(QString(), NumberFormat::point(), [&] { ++ends; });
    app.start();

    bool acted = false;
    const auto onWindow = whenModal(QStringLiteral("Form3"), [&](QWidget *chart) {
        auto *option = chart->findChild<QRadioButton *>(choose);
        QVERIFY(option);
        if (byKeyboard) {
            option->setFocus();
            QTest::keyClick(option, Qt::Key_Space);
        } else {
            clickButton(chart, choose);
        }
        QVERIFY(option->isChecked());
        acted = true;
        clickButton(chart, QStringLiteral("Command1"));
    });
    clickButton(app.mainWindow(), QStringLiteral("Command2"));
    QVERIFY(acted);

    QCOMPARE(labelText(app.mainWindow(), "Label1"), fsbText);
    QCOMPARE(labelText(app.mainWindow(), "Label2"), multiText);
    QCOMPARE(app.mainWindow()->ratingText(), rating);
    QCOMPARE(labelText(app.mainWindow(), "Label5"), summary);
    QCOMPARE(ends, 0);
}

void StockChartWindowTest::choiceAloneLeavesMainWindowAsItWas()
{
    int ends = 0;
    KorvaloApp app(QString(), NumberFormat::point(), [&] { ++ends; });
    app.start();
    MainWindow *main = app.mainWindow();
    const qint16 fsbPosition = dialPosition(app, "knob1");
    const qint16 multiPosition = dialPosition(app, "knob2");
    const QString summary = labelText(main, "Label5");
    const NumberFormat format = NumberFormat::point();

    bool acted = false;
    const auto onWindow = whenModal(QStringLiteral("Form3"), [&](QWidget *chart) {
        // 3800 against the 2000+ shown, then 1700 against the same 2000+.
        clickButton(chart, QStringLiteral("Option19"));
        QTRY_COMPARE(labelText(chart, "Label7"), QStringLiteral("90%"));
        QCOMPARE(labelText(chart, "Label8"), QStringLiteral("faster than current settings"));
        clickButton(chart, QStringLiteral("Option3"));
        QTRY_COMPARE(labelText(chart, "Label7"), QStringLiteral("15%"));
        QCOMPARE(labelText(chart, "Label8"), QStringLiteral("slower than current settings"));
        QCOMPARE(checkedOptions(chart), 1);

        QVERIFY(main->settings.cpufsb.equals(133, format));
        QVERIFY(main->settings.multi.equals(11, format));
        QCOMPARE(main->ratingText(), QStringLiteral("2000+"));
        QCOMPARE(labelText(main, "Label4"), QStringLiteral("1662MHz"));
        QCOMPARE(labelText(main, "Label5"), summary);
        QCOMPARE(labelText(main, "Label2"), QStringLiteral("12.5x"));
        QCOMPARE(dialPosition(app, "knob1"), fsbPosition);
        QCOMPARE(dialPosition(app, "knob2"), multiPosition);
        acted = true;
        clickButton(chart, QStringLiteral("Command1"));
    });
    clickButton(main, QStringLiteral("Command2"));
    QVERIFY(acted);
    QCOMPARE(main->ratingText(), QStringLiteral("1700+"));
}

void StockChartWindowTest::badRatingIsReportedBeforeChartShows()
{
    int ends = 0;
    KorvaloApp app(QString(), NumberFormat::point(), [&] { ++ends; });
    app.start();
    MainWindow *main = app.mainWindow();
    // A two-character FSB text, as a compact window can leave it: the engine says BAD+.
    main->settings.cpufsb = QStringLiteral("99");

    bool reported = false;
    bool acted = false;
    std::unique_ptr<QTimer> onChart;
    const auto onMessage = whenModal(QStringLiteral("KorvaloMessage"), [&](QWidget *modal) {
        auto *box = qobject_cast<QMessageBox *>(modal);
        QVERIFY(box);
        QVERIFY(box->text().startsWith(BadRatingPrefix));
        QVERIFY(box->text().mid(BadRatingPrefix.size()).contains(u'@'));
        auto *chart = main->findChild<QDialog *>(QStringLiteral("Form3"));
        QVERIFY(chart);
        QVERIFY(!chart->isVisible());
        QCOMPARE(main->ratingText(), QStringLiteral("BAD+"));
        reported = true;

        onChart = whenModal(QStringLiteral("Form3"), [&](QWidget *shown) {
            // A few ticks go by; with BAD+ shown they leave the first texts alone.
            QTest::qWait(350);
            QCOMPARE(labelText(shown, "Label7"), QStringLiteral("0%"));
            QCOMPARE(labelText(shown, "Label8"), QStringLiteral("faster than current settings"));
            acted = true;
            clickButton(shown, QStringLiteral("Command1"));
        });
        QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
    });
    clickButton(main, QStringLiteral("Command2"));
    QVERIFY(reported);
    QVERIFY(acted);
    QVERIFY(main->settings.chosenspeed.isEmpty());
}

QTEST_MAIN(StockChartWindowTest)
#include "tst_stockchartwindow.moc"
