#include "support/windowtest.h"
#include "app/korvaloapp.h"
#include "windows/decoderwindow.h"
#include "windows/mainwindow.h"
#include "windows/picturebutton.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

namespace {

// The labels in the order of the decoder's fields: left column, then the right one top down.
const char *const FieldLabels[] = {"Label2",  "Label3", "Label4",  "Label5",  "Label6",
                                   "Label7",  "Label8", "Label13", "Label12", "Label11",
                                   "Label10", "Label9", "Label14"};

const QStringList InitialTexts = {
    "CPU type: ", "CPU speed: ",  "Packaging: ",     "Voltage:",  "Max temp: ",
    "L2 cache: ", "System bus: ", "Batch no:",       "Stepping:", "Year:",
    "Week:",      "Batch:",       "Downgraded from:"};

const QStringList ResetTexts = {
    "CPU type:", "CPU speed:",  "Packaging:",      "Voltage:",  "Max temp:",
    "L2 cache:", "System bus:", "Batch no:",       "Stepping:", "Year: ",
    "Week:",     "Batch:",      "Downgraded from:"};

const QString Line1 = QStringLiteral("AXDA2400DKV3C");
const QString Line2 = QStringLiteral("7654321260789X");
const QString Line3 = QStringLiteral("AIUHB0310MPMW");

const QStringList DecodedTexts = {"CPU type: Thoroughbred, 0.13u",
                                  "CPU speed: 2400+",
                                  "Packaging: Organic Pin Grid Array",
                                  "Voltage: 1.65v",
                                  "Max temp: 85c",
                                  "L2 cache: 256kB",
                                  "System bus: 133MHz (266MHz DDR)",
                                  "Batch no: 0789",
                                  "Stepping: AIUHB",
                                  "Year: 2003",
                                  "Week: 10",
                                  "Batch: M",
                                  "Downgraded from: 2600+"};

QStringList shownTexts(const QWidget *window)
{
    QStringList texts;
    for (const char *name : FieldLabels)
        texts << window->findChild<QLabel *>(QLatin1String(name))->text();
    return texts;
}

QLineEdit *box(const QWidget *window, const char *name)
{
    return window->findChild<QLineEdit *>(QLatin1String(name));
}

// Replaces a box's text the way a user does: select all, then type (or delete).
void retype(QLineEdit *edit, const QString &text)
{
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    if (text.isEmpty())
        QTest::keyClick(edit, Qt::Key_Delete);
    else
        QTest::keyClicks(edit, text);
}

// True once the decoder's timer has run again, so the labels reflect the boxes as they are now.
bool waitForTick(const QWidget *window)
{
    QSignalSpy ticks(window->findChild<QTimer *>(QStringLiteral("Timer1")), &QTimer::timeout);
    return ticks.wait(2000);
}

// Opens the decoder from the main window and runs `whileOpen` inside its modal loop; the OK
// picture closes it afterwards. Returns the window that was shown.
DecoderWindow *openDecoder(KorvaloApp &app, const std::function<void(DecoderWindow *)> &whileOpen)
{
    DecoderWindow *shown = nullptr;
    const auto poll = whenModal<DecoderWindow>([&](DecoderWindow *window) {
        shown = window;
        whileOpen(window);
        if (window->isVisible())
            QTest::mouseClick(window->findChild<PictureButton *>(QStringLiteral("Command1")),
                              Qt::LeftButton);
        const bool okClosedIt = !window->isVisible();
        if (!okClosedIt)
            window->hide(); // fail the test rather than hang it
        QVERIFY2(okClosedIt, "the OK picture left the window on the screen");
    });
    QTest::mouseClick(app.mainWindow()->findChild<PictureButton *>(QStringLiteral("Command3")),
                      Qt::LeftButton);
    return shown;
}

} // namespace

class TestDecoderWindow : public QObject
{
    Q_OBJECT

private slots:
    void firstOpeningShowsTheInitialTexts();
    void typingFillsTheLabelsOnlyWhenTheLinesAreLongEnough();
    void reopeningShowsTheSameTextsAndLabels();
    void timerKeepsDecodingWhileHidden();
    void shorteningALineFreezesTheLabels_data();
    void shorteningALineFreezesTheLabels();
    void escapeKeepsTheDecoderOpen();
};

void TestDecoderWindow::firstOpeningShowsTheInitialTexts()
{
    int ends = 0;
    KorvaloApp app(QString(), NumberFormat::point(), [&] { ++ends; });
    app.start();

    QStringList boxes, afterTick, focusOrder;
    QRect year, week;
    DecoderWindow *shown = openDecoder(app, [&](DecoderWindow *window) {
        boxes = {box(window, "Text1")->text(), box(window, "Text2")->text(),
                 box(window, "Text3")->text()};
        QVERIFY(waitForTick(window));
        afterTick = shownTexts(window);
        year = window->findChild<QLabel *>(QStringLiteral("Label11"))->geometry();
        week = window->findChild<QLabel *>(QStringLiteral("Label10"))->geometry();
        QTRY_VERIFY(QApplication::focusWidget() != nullptr);
        focusOrder << QApplication::focusWidget()->objectName();
        for (int i = 0; i < 4; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            focusOrder << QApplication::focusWidget()->objectName();
        }
    });

    QVERIFY(shown);
    QCOMPARE(app.decoderWindow(), shown);
    QCOMPARE(boxes, QStringList({QString(), QString(), QString()}));
    QCOMPARE(afterTick, InitialTexts);
    QCOMPARE(year.x(), week.x());
    QVERIFY(year.bottom() < week.top());
    QCOMPARE(focusOrder, QStringList({"Text1", "Text2", "Text3", "Command1", "Text1"}));
    QVERIFY(!shown->isVisible());
}

void TestDecoderWindow::typingFillsTheLabelsOnlyWhenTheLinesAreLongEnough()
{
    DecoderWindow window(nullptr);
    window.show();
    QLineEdit *text2 = box(&window, "Text2");
    QLineEdit *text3 = box(&window, "Text3");

    QTest::keyClicks(box(&window, "Text1"), Line1);
    QVERIFY(waitForTick(&window));
    QCOMPARE(shownTexts(&window), InitialTexts);

    for (const QChar c : Line2) {
        QTest::keyClicks(text2, QString(c));
        QVERIFY(waitForTick(&window));
        const QStringList &expected = text2->text().size() < 10 ? InitialTexts : ResetTexts;
        QCOMPARE(shownTexts(&window), expected);
    }

    QStringList lastDecode = DecodedTexts;
    lastDecode[11] = QStringLiteral("Batch: "); // text 3 ends before its batch character
    for (const QChar c : Line3) {
        QTest::keyClicks(text3, QString(c));
        QVERIFY(waitForTick(&window));
        const qsizetype length = text3->text().size();
        const QStringList &expected = length <= 10   ? ResetTexts
                                      : length == 11 ? lastDecode
                                                     : DecodedTexts;
        QCOMPARE(shownTexts(&window), expected);
    }
}

void TestDecoderWindow::reopeningShowsTheSameTextsAndLabels()
{
    int ends = 0;
    KorvaloApp app(QString(), NumberFormat::point(), [&] { ++ends; });
    app.start();

    QStringList firstLabels;
    DecoderWindow *first = openDecoder(app, [&](DecoderWindow *window) {
        QTest::keyClicks(box(window, "Text1"), Line1);
        QTest::keyClicks(box(window, "Text2"), Line2);
        QTest::keyClicks(box(window, "Text3"), Line3);
        QVERIFY(waitForTick(window));
        firstLabels = shownTexts(window);
    });
    QVERIFY(first);
    QVERIFY(!first->isVisible());
    QVERIFY(app.mainWindow()->isVisible());

    QStringList boxes, secondLabels;
    DecoderWindow *second = openDecoder(app, [&](DecoderWindow *window) {
        boxes = {box(window, "Text1")->text(), box(window, "Text2")->text(),
                 box(window, "Text3")->text()};
        QVERIFY(waitForTick(window));
        secondLabels = shownTexts(window);
    });

    QCOMPARE(firstLabels, DecodedTexts);
    QCOMPARE(second, first);
    QCOMPARE(boxes, QStringList({Line1, Line2, Line3}));
    QCOMPARE(secondLabels, DecodedTexts);
    QCOMPARE(ends, 0);
}

void TestDecoderWindow::timerKeepsDecodingWhileHidden()
{
    int ends = 0;
    KorvaloApp app(QString(), NumberFormat::point(), [&] { ++ends; });
    app.start();

    DecoderWindow *window = openDecoder(app, [](DecoderWindow *open) {
        QTest::keyClicks(box(open, "Text1"), Line1);
        QTest::keyClicks(box(open, "Text2"), Line2);
        QTest::keyClicks(box(open, "Text3"), Line3);
    });
    QVERIFY(window);
    QVERIFY(!window->isVisible());

    // Nobody types into a hidden window; the program's own write stands in for it.
    box(window, "Text3")->setText(QStringLiteral("AIUHB0411MPNW"));
    auto *week = window->findChild<QLabel *>(QStringLiteral("Label10"));
    auto *batch = window->findChild<QLabel *>(QStringLiteral("Label9"));
    QTRY_COMPARE(week->text(), QStringLiteral("Week: 11"));
    QCOMPARE(batch->text(), QStringLiteral("Batch: N"));
    QVERIFY(!window->isVisible());
}

void TestDecoderWindow::shorteningALineFreezesTheLabels_data()
{
    QTest::addColumn<QString>("boxName");
    QTest::addColumn<QString>("shorter");

    QTest::newRow("text 1 cut to 9 characters") << "Text1"
                                                << "AXDA2400D";
    QTest::newRow("text 2 cut to 9 characters") << "Text2"
                                                << "765432126";
    QTest::newRow("text 1 cleared") << "Text1" << QString();
}

void TestDecoderWindow::shorteningALineFreezesTheLabels()
{
    QFETCH(QString, boxName);
    QFETCH(QString, shorter);

    DecoderWindow window(nullptr);
    window.show();
    QTest::keyClicks(box(&window, "Text1"), Line1);
    QTest::keyClicks(box(&window, "Text2"), Line2);
    QTest::keyClicks(box(&window, "Text3"), Line3);
    QVERIFY(waitForTick(&window));
    QCOMPARE(shownTexts(&window), DecodedTexts);

    retype(window.findChild<QLineEdit *>(boxName), shorter);
    // With a line too short, not even a new stepping line may reach the labels.
    retype(box(&window, "Text3"), QStringLiteral("ZZZZZ9999QQQQ"));
    QVERIFY(waitForTick(&window));
    QVERIFY(waitForTick(&window));
    QCOMPARE(shownTexts(&window), DecodedTexts);
}

void TestDecoderWindow::escapeKeepsTheDecoderOpen()
{
    int ends = 0;
    KorvaloApp app(QString(), NumberFormat::point(), [&] { ++ends; });
    app.start();

    bool openAfterEscape = false;
    DecoderWindow *window = openDecoder(app, [&](DecoderWindow *open) {
        QTest::keyClick(box(open, "Text1"), Qt::Key_Escape);
        QTest::keyClick(open, Qt::Key_Escape);
        QCoreApplication::processEvents();
        openAfterEscape = open->isVisible() && QApplication::activeModalWidget() == open;
    });
    QVERIFY(window);
    QVERIFY(openAfterEscape);
}

QTEST_MAIN(TestDecoderWindow)
#include "tst_decoderwindow.moc"
