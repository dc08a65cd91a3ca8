/*
 * Drives the main window through KorvaloTest::Fixture. The Fixture builds the application and
 * window and gives access to label texts by object name, the stored settings and the count of
 * ends. The tests cover the start-up labels and dials, turning the dials by key and wheel, direct
 * setPosition writes and their clamping, which surfaces drag the window, the partner link,
 * quitting and closing, skin artwork loading and caching, and how the command line is joined.
 * m_urls lives as long as the test object, so its opened list must be cleared before a test reads
 * it.
 */
#include "dialmapping.h"
#include "korvaloapp.h"
#include "skin/skinstyle.h"
#include "support/korvalotest.h"
#include "widgets/clicklabel.h"
#include "widgets/picturebutton.h"
#include "widgets/rotarydial.h"
#include "windows/mainwindow.h"

#include <QDesktopServices>
#include <QImage>
#include <QKeySequence>
#include <QLabel>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <QUrl>
#include <QWheelEvent>

#include <memory>

using namespace KorvaloTest;

class TestMainWindow : public QObject
{
    Q_OBJECT

private slots:
    void startUpState();
    void startUpStateCommaLocale();
    void turningByKeyboard_data();
    void turningByKeyboard();
    void fsbPositionSamples_data();
    void fsbPositionSamples();
    void multiplierPositionSamples_data();
    void multiplierPositionSamples();
    void everyWriteRaisesTheEvent();
    void fsbClamp_data();
    void fsbClamp();
    void dragSources_data();
    void dragSources();
    void partnerLinkOncePerPress();
    void quitEndsAtOnce();
    void closeRequestEnds();
    void artworkLoads();
    void missingArtIsReportedOnce();
    void commandLine_data();
    void commandLine();

private:
    BrowserStub m_urls;
};

void TestMainWindow::startUpState()
{
    Fixture f;
    QVERIFY(f.main()->isVisible());
    QCOMPARE(f.main()->windowTitle(), QStringLiteral("Korvalo"));
    QCOMPARE(f.text("Label1"), QStringLiteral("133MHz"));
    QCOMPARE(f.text("Label2"), QStringLiteral("12.5x"));
    QCOMPARE(f.text("Label3"), QStringLiteral("2000+"));
    QCOMPARE(f.text("Label4"), QStringLiteral("1662MHz"));
    QCOMPARE(f.text("Label5"),
             QStringLiteral("AMD AthlonXP 2000+, 256KB L2, 266MHz bus, Socket A interface"));
    // 48 points at 96 dpi, raised from the design's 36 by the engine.
    FIND_CHILD(QLabel, rating, f.main(), "Label3");
    QCOMPARE(rating->font().pixelSize(), 64);
    FIND_CHILD(RotaryDial, knob1, f.main(), "knob1");
    FIND_CHILD(RotaryDial, knob2, f.main(), "knob2");
    // The start-up tints match the start-up positions 67 and 145 in their first channel.
    QCOMPARE(knob1->colour(), DialMapping::rgb(67, 100, 150));
    QCOMPARE(knob2->colour(), DialMapping::rgb(81, 100, 150));
    QCOMPARE(int(knob1->position()), 67);
    QCOMPARE(int(knob2->position()), 145);
    const auto point = NumberFormat::point();
    // The multiplier setting is stored as a number equal to 12.5, and amd64 is left empty.
    QVERIFY(f.settings().multi.isNumber() && f.settings().multi.equals(12.5, point));
    QVERIFY(f.settings().amd64.isEmpty());
}

void TestMainWindow::startUpStateCommaLocale()
{
    Fixture f(NumberFormat::comma());
    // The comma locale only changes the decimal separator; whole-number texts stay the same.
    QCOMPARE(f.text("Label2"), QStringLiteral("12,5x"));
    QCOMPARE(f.text("Label3"), QStringLiteral("2000+"));
    QCOMPARE(f.text("Label4"), QStringLiteral("1662MHz"));
}

void TestMainWindow::turningByKeyboard_data()
{
    // Keys by name, "wheel+" and "wheel-" for one notch up or down; after each, the text
    // under the dial.
    QTest::addColumn<QString>("dial");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QString>("rating");

    // steps are applied in order to the named dial, shown is Label1 or Label2 after each step, and
    // rating is Label3 after the last one.
    QTest::newRow("FSB Right is 1 MHz") << "knob1" << QStringList{"Right", "Right", "Left"}
                                        << QStringList{"134MHz", "135MHz", "134MHz"} << "2000+";
    // Seven Page Ups go from 133 to 140, then up to 200 in tens; ten Ups then add 1 MHz each up to
    // 210.
    QTest::newRow("FSB from 200 to 210 by ten Ups")
        << "knob1" << (QStringList(7, "PgUp") + QStringList(10, "Up"))
        << QStringList{"140MHz", "150MHz", "160MHz", "170MHz", "180MHz", "190MHz",
                       "200MHz", "201MHz", "202MHz", "203MHz", "204MHz", "205MHz",
                       "206MHz", "207MHz", "208MHz", "209MHz", "210MHz"}
        << "3400+";
    QTest::newRow("FSB Page Down to the 10 MHz marks")
        << "knob1" << QStringList{"PgDown", "PgDown"} << QStringList{"130MHz", "120MHz"} << "1700+";
    QTest::newRow("FSB Home and End")
        << "knob1" << QStringList{"End", "Home"} << QStringList{"300MHz", "100MHz"} << "1300+";
    QTest::newRow("FSB wheel notches are 1 MHz")
        << "knob1" << QStringList{"wheel+", "wheel+", "wheel-"}
        << QStringList{"134MHz", "135MHz", "134MHz"} << "2000+";
    QTest::newRow("multiplier twelve Rights are twelve half steps")
        << "knob2" << QStringList(12, "Right")
        << QStringList{"13x", "13.5x", "14x", "14.5x", "15x", "15.5x",
                       "16x", "16.5x", "17x", "17.5x", "18x", "18.5x"}
        << "3000+";
    QTest::newRow("multiplier Page Up from 13.5 stops at 14")
        << "knob2" << QStringList{"Right", "Right", "PgUp", "PgUp", "PgDown"}
        << QStringList{"13x", "13.5x", "14x", "15x", "14x"} << "2300+";
    QTest::newRow("multiplier Home and End")
        << "knob2" << QStringList{"End", "Home"} << QStringList{"24x", "5x"} << "500+";
    QTest::newRow("multiplier wheel notches are half steps")
        << "knob2" << QStringList{"wheel-", "wheel-", "wheel+"}
        << QStringList{"12x", "11.5x", "12x"} << "1900+";
}

void TestMainWindow::turningByKeyboard()
{
    QFETCH(QString, dial);
    QFETCH(QStringList, steps);
    QFETCH(QStringList, shown);
    QFETCH(QString, rating);
    Fixture f;
    FIND_CHILD(RotaryDial, knob, f.main(), dial);
    const QString label = dial == u"knob1" ? QStringLiteral("Label1") : QStringLiteral("Label2");
    knob->setFocus();
    QSignalSpy turns(knob, &RotaryDial::PositionChanged);
    QStringList seen;
    for (const QString &step : steps) {
        if (step.startsWith(u"wheel")) {
            // 120 is one notch of angle delta in Qt's wheel units; the sign picks the direction.
            const int delta = step.endsWith(u'+') ? 120 : -120;
            const QPointF centre = knob->rect().center();
            // Only the angle delta is set, with no pixel delta, and the event is sent straight to
            // the knob.
            QWheelEvent wheel(centre, knob->mapToGlobal(centre), QPoint(), QPoint(0, delta),
                              Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(knob, &wheel);
        } else {
            // Names such as "PgUp" are parsed into a key sequence; an empty result means the name
            // was not understood, and only its first key is clicked.
            const QKeySequence key = QKeySequence::fromString(step);
            QVERIFY2(!key.isEmpty(), qPrintable(step));
            QTest::keyClick(knob, key[0].key());
        }
        // The label is read after every step, so each intermediate value is checked, not just the
        // last one.
        seen << f.text(label);
    }
    QCOMPARE(seen, shown);
    QCOMPARE(f.text("Label3"), rating);
    // Every step went the dial's own way, one change event per new value.
    QCOMPARE(turns.count(), steps.size());
}

void TestMainWindow::fsbPositionSamples_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("text");

    QTest::newRow("66") << 66 << "133MHz";
    QTest::newRow("67") << 67 << "133MHz";
    QTest::newRow("159") << 159 << "199MHz";
    QTest::newRow("160") << 160 << "200MHz";
}

void TestMainWindow::fsbPositionSamples()
{
    QFETCH(int, position);
    QFETCH(QString, text);
    Fixture f;
    FIND_CHILD(RotaryDial, knob1, f.main(), "knob1");
    // Both 66 and 67 show 133, so writing either position gives the same text and setting.
    knob1->setPosition(qint16(position));
    QCOMPARE(f.text("Label1"), text);
    QCOMPARE(knob1->colour(), DialMapping::FsbTint(qint16(position)));
    // chopped(3) drops "MHz", so the stored FSB must equal the number shown.
    QVERIFY(f.settings().cpufsb.equals(text.chopped(3).toInt(), NumberFormat::point()));
}

void TestMainWindow::multiplierPositionSamples_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("rating");

    QTest::newRow("93") << 93 << "9.5x"
                        << "1400+";
    QTest::newRow("94") << 94 << "10x"
                        << "1500+";
    QTest::newRow("145") << 145 << "12.5x"
                         << "2000+";
    QTest::newRow("150 is a whole 13") << 150 << "13x"
                                       << "2100+";
}

void TestMainWindow::multiplierPositionSamples()
{
    QFETCH(int, position);
    QFETCH(QString, text);
    QFETCH(QString, rating);
    Fixture f;
    FIND_CHILD(RotaryDial, knob2, f.main(), "knob2");
    knob2->setPosition(qint16(position));
    QCOMPARE(f.text("Label2"), text);
    QCOMPARE(f.text("Label3"), rating);
    QVERIFY(f.settings().multi.isNumber());
}

void TestMainWindow::everyWriteRaisesTheEvent()
{
    Fixture f;
    FIND_CHILD(RotaryDial, knob2, f.main(), "knob2");
    QSignalSpy spy(knob2, &RotaryDial::PositionChanged);
    // 145 is the start-up position, so this write changes nothing yet still emits the signal once.
    knob2->setPosition(145); // unchanged
    QCOMPARE(spy.count(), 1);
    knob2->setPosition(150);
    QCOMPARE(spy.count(), 2);
    // Raised during the write: the texts follow before setPosition returns.
    QCOMPARE(f.text("Label2"), QStringLiteral("13x"));
}

void TestMainWindow::fsbClamp_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("clamped");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("fsb");

    QTest::newRow("10 goes back to 20") << 10 << 20 << "100MHz" << 100;
    QTest::newRow("301 goes back to 300") << 301 << 300 << "300MHz" << 300;
}

void TestMainWindow::fsbClamp()
{
    QFETCH(int, position);
    QFETCH(int, clamped);
    QFETCH(QString, text);
    QFETCH(int, fsb);
    Fixture f;
    FIND_CHILD(RotaryDial, knob1, f.main(), "knob1");
    QSignalSpy spy(knob1, &RotaryDial::PositionChanged);
    // Writing 10 or 301 is pulled back to 20 or 300, and the label, setting and tint all follow
    // the clamped position.
    knob1->setPosition(qint16(position));
    // The clamping write runs the handler again, nested: two runs, one end state.
    QCOMPARE(spy.count(), 2);
    QCOMPARE(int(knob1->position()), clamped);
    QCOMPARE(f.text("Label1"), text);
    QVERIFY(f.settings().cpufsb.equals(fsb, NumberFormat::point()));
    QCOMPARE(knob1->colour(), DialMapping::FsbTint(qint16(clamped)));
}

void TestMainWindow::dragSources_data()
{
    QTest::addColumn<QString>("source"); // empty: the background
    QTest::addColumn<int>("buttons");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<bool>("moves");

    const int left = Qt::LeftButton;
    // An empty source means the window itself. Modifiers do not stop a drag, but any button other
    // than the left one alone does.
    QTest::newRow("background") << "" << left << 0 << true;
    QTest::newRow("multiplier text Label2") << "Label2" << left << 0 << true;
    QTest::newRow("rating text Label3") << "Label3" << left << 0 << true;
    QTest::newRow("clock text Label4") << "Label4" << left << 0 << true;
    QTest::newRow("title Label7") << "Label7" << left << 0 << true;
    QTest::newRow("background with Shift and Ctrl")
        << "" << left << int(Qt::ShiftModifier | Qt::ControlModifier) << true;
    QTest::newRow("FSB text Label1 does not") << "Label1" << left << 0 << false;
    QTest::newRow("summary Label5 does not") << "Label5" << left << 0 << false;
    QTest::newRow("dial does not") << "knob2" << left << 0 << false;
    QTest::newRow("picture button does not") << "Command1" << left << 0 << false;
    QTest::newRow("partner logo does not") << "Picture1" << left << 0 << false;
    QTest::newRow("QUIT does not") << "Label6" << left << 0 << false;
    QTest::newRow("MINI does not") << "Label9" << left << 0 << false;
    QTest::newRow("right button does not") << "" << int(Qt::RightButton) << 0 << false;
    QTest::newRow("right button on Label2 does not")
        << "Label2" << int(Qt::RightButton) << 0 << false;
    QTest::newRow("left and right together do not")
        << "" << int(Qt::LeftButton | Qt::RightButton) << 0 << false;
}

void TestMainWindow::dragSources()
{
    QFETCH(QString, source);
    QFETCH(int, buttons);
    QFETCH(int, modifiers);
    QFETCH(bool, moves);

    Fixture f;
    QWidget *window = f.main();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    // The window's children are looked up by object name, and a missing one fails with a message
    // from missing().
    QWidget *target = source.isEmpty() ? window : window->findChild<QWidget *>(source);
    QVERIFY2(target, qPrintable(missing("QWidget", window, source)));
    // A spot on the target that no other control covers.
    const QPoint start = source.isEmpty() ? QPoint(640, 300) : target->rect().center();
    const auto mods = Qt::KeyboardModifiers(modifiers);

    const QPoint before = window->pos();
    const auto pressed = Qt::MouseButtons(buttons);
    // Left is pressed before right and the buttons are released in reverse, so both can be held
    // together during the move.
    for (Qt::MouseButton b : {Qt::LeftButton, Qt::RightButton}) {
        if (pressed & b)
            QTest::mousePress(target, b, mods, start);
    }
    // Far enough that a release there is no click on a button or label.
    const QPoint offset(60, 30);
    QTest::mouseMove(target, start + offset);
    // The distance is measured before release, so the window must follow during the move itself.
    const QPoint moved = window->pos() - before;
    for (Qt::MouseButton b : {Qt::RightButton, Qt::LeftButton}) {
        if (pressed & b)
            QTest::mouseRelease(target, b, mods, start + offset);
    }
    // A drag moves the window by exactly the mouse offset, and no release may end the application.
    QCOMPARE(moved, moves ? offset : QPoint(0, 0));
    QCOMPARE(f.ends, 0);
}

void TestMainWindow::partnerLinkOncePerPress()
{
    Fixture f;
    // The opened list persists across tests on m_urls, so it is emptied first.
    m_urls.opened.clear();
    FIND_CHILD(ClickLabel, logo, f.main(), "Picture1");
    // One press and release per button: left, right and middle each open the partner address once.
    for (Qt::MouseButton b : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}) {
        QTest::mousePress(logo, b);
        QTest::mouseRelease(logo, b);
    }
    QCOMPARE(m_urls.opened.size(), 3);
    QCOMPARE(m_urls.opened.first(), QUrl(QStringLiteral(KORVALO_PARTNER_URL)));
}

void TestMainWindow::quitEndsAtOnce()
{
    Fixture f;
    // A click on QUIT ends the application once, at once, and hides the window without waiting for
    // an event loop.
    QVERIFY(click(f.main(), "Label6"));
    QCOMPARE(f.ends, 1);
    QVERIFY(f.app->hasEnded());
    QVERIFY(!f.main()->isVisible());
}

void TestMainWindow::closeRequestEnds()
{
    Fixture f;
    // Closing the window counts as an end, once.
    f.main()->close();
    QCOMPARE(f.ends, 1);
}

void TestMainWindow::artworkLoads()
{
    // Every picture the windows use draws something; none is left blank.
    for (const char *name : {"main-skin", "secondary-skin", "btn-blank", "partner-logo", "logo",
                             "korvalo", "cartoon"}) {
        // Each picture is rendered at 40×30 with a ratio of 1, and any pixel that is not fully
        // transparent counts as drawn.
        const QImage image = Skin::art(QLatin1String(name), QSize(40, 30), 1.0)
                                 .toImage()
                                 .convertToFormat(QImage::Format_ARGB32);
        bool drawn = false;
        for (int y = 0; y < image.height() && !drawn; ++y) {
            for (int x = 0; x < image.width() && !drawn; ++x)
                drawn = qAlpha(image.pixel(x, y)) != 0;
        }
        QVERIFY2(drawn, name);
    }
}

void TestMainWindow::missingArtIsReportedOnce()
{
    // Both the loader's own warning and this application's warning are expected exactly once, so a
    // second report of either fails the test.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Cannot open file.*no-such-art"));
    QTest::ignoreMessage(QtWarningMsg, "korvalo: cannot read the picture :/art/no-such-art.svg");
    const QPixmap first = Skin::art(QStringLiteral("no-such-art"), QSize(20, 10), 2.0);
    // Asked for again, it is not reported again (an unexpected message fails the test).
    const QPixmap second = Skin::art(QStringLiteral("no-such-art"), QSize(20, 10), 2.0);
    // A missing picture still yields a pixmap of the requested logical size and pixel ratio.
    QCOMPARE(first.deviceIndependentSize(), QSizeF(20, 10));
    QCOMPARE(first.devicePixelRatio(), 2.0);
    // An equal cache key shows the second request returned the stored pixmap instead of loading
    // and warning again.
    QCOMPARE(second.cacheKey(), first.cacheKey());
}

void TestMainWindow::commandLine_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("commandLine");

    // The program name is dropped and the remaining arguments are joined with one space, keeping
    // their case; with none, the result is empty.
    QTest::newRow("no arguments") << QStringList{"korvalo"} << "";
    QTest::newRow("mini") << QStringList{"korvalo", "mini"} << "mini";
    QTest::newRow("capitals stay capitals") << QStringList{"korvalo", "MINI"} << "MINI";
    QTest::newRow("two words are one text") << QStringList{"korvalo", "mini", "eur"} << "mini eur";
}

void TestMainWindow::commandLine()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, commandLine);
    QCOMPARE(KorvaloApp::commandLineFrom(arguments), commandLine);
}

QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
