/*
 * Tests the decoder window, a dialog named Form4 that the main window's Command3 opens, which
 * turns the three printed lines typed into Text1, Text2 and Text3 into thirteen label texts. The
 * helpers read the labels in the decoder's field order and compute the expected texts by running
 * DecodePrinted on what the boxes hold now. Most checks therefore call Timer1_Timer, the step that
 * refreshes the labels, and compare the shown labels with such a fresh decode. The tests cover the
 * initial texts, lines typed one character at a time, the same hidden window coming back on
 * reopening, the timer running only while shown, Escape and close hiding the window as OK does,
 * lines with blanks, and the boxes' placeholder hints.
 */
#include "markingdecoder.h"
#include "support/korvalotest.h"
#include "windows/decoderwindow.h"
#include "windows/mainwindow.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <functional>

using namespace KorvaloTest;
using namespace Qt::StringLiterals;

namespace {

// The labels in the order of the decoder's fields: left column, then the right one top down.
const char *const FieldLabels[] = {"Label2",  "Label3", "Label4",  "Label5",  "Label6",
                                   "Label7",  "Label8", "Label13", "Label12", "Label11",
                                   "Label10", "Label9", "Label14"};

// One text per label in FieldLabels order, compared exactly: some end with a blank, such as CPU
// type: , and some do not, such as Voltage:.
const QStringList InitialTexts = {
    "CPU type: ", "CPU speed: ",  "Packaging: ",     "Voltage:",  "Max temp: ",
    "L2 cache: ", "System bus: ", "Batch no:",       "Stepping:", "Year:",
    "Week:",      "Batch:",       "Downgraded from:"};

// The first seven texts decoded from the example's code line alone.
QStringList codeLineAlone()
{
    // Indices 0 to 6 come from the code line; 7 and 12 belong to the serial line and 8 to 11 to
    // the stepping line, by the checks below.
    return ExampleDecoded.mid(0, 7) + InitialTexts.mid(7);
}

// What a fresh decode of the lines the boxes hold now gives.
QStringList freshDecode(const QWidget *window)
{
    QStringList lines;
    for (const char *name : {"Text1", "Text2", "Text3"}) {
        const auto *box = window->findChild<QLineEdit *>(QLatin1String(name));
        // A missing box counts as an empty line, so the decode still runs.
        lines << (box ? box->text() : QString());
    }
    // Arguments go in box order, so the serial line is second and the stepping line third.
    return DecodePrinted(lines[0], lines[1], lines[2]).texts();
}

QStringList shownTexts(const QWidget *window)
{
    QStringList texts;
    for (const char *name : FieldLabels)
        texts << labelText(window, QLatin1String(name));
    return texts;
}

QString boxText(const QWidget *window, const char *name)
{
    const auto *box = window->findChild<QLineEdit *>(QLatin1String(name));
    // A missing box returns a marker naming it, so comparisons fail readably.
    return box ? box->text() : u'<' + missing("QLineEdit", window, QLatin1String(name)) + u'>';
}

// Types into the named box; false when there is none.
[[nodiscard]] bool typeInto(QWidget *window, const char *name, const QString &text)
{
    auto *box = window->findChild<QLineEdit *>(QLatin1String(name));
    if (!box)
        return false;
    QTest::keyClicks(box, text);
    return true;
}

// Replaces a box's text the way a user does: select all, then type (or delete).
void retype(QLineEdit *edit, const QString &text)
{
    // Ctrl+A selects all, so the typed text or the Delete replaces the whole box.
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    if (text.isEmpty())
        QTest::keyClick(edit, Qt::Key_Delete);
    else
        QTest::keyClicks(edit, text);
}

DecoderWindow *openDecoder(Fixture &f, const std::function<void(DecoderWindow *)> &whileOpen)
{
    // openFromMain opens Form4 through Command3 and runs whileOpen while it is shown; the tests
    // use the returned window after it has been hidden again.
    return openFromMain<DecoderWindow>(f, QStringLiteral("Form4"), QStringLiteral("Command3"),
                                       whileOpen);
}

} // namespace

class TestDecoderWindow : public QObject
{
    Q_OBJECT

private slots:
    void firstOpeningShowsTheInitialTexts();
    void typingFillsTheLabelsOnlyWhenTheLinesAreLongEnough();
    void reopeningShowsTheSameTextsAndLabels();
    void timerTicksOnlyWhileShown();
    void showsWhatTheLinesSayNow_data();
    void showsWhatTheLinesSayNow();
    void escapeAndCloseGoAsOkDoes_data();
    void escapeAndCloseGoAsOkDoes();
    void linesAsPrinted_data();
    void linesAsPrinted();
    void boxesSayWhichLineGoesWhere();
};

void TestDecoderWindow::firstOpeningShowsTheInitialTexts()
{
    Fixture f;

    QStringList boxes, afterTick, focusOrder;
    QRect year, week;
    DecoderWindow *shown = openDecoder(f, [&](DecoderWindow *window) {
        boxes = {boxText(window, "Text1"), boxText(window, "Text2"), boxText(window, "Text3")};
        // The tick is called directly so the labels are refreshed without waiting for the timer.
        window->Timer1_Timer();
        afterTick = shownTexts(window);
        FIND_CHILD(QLabel, yearLabel, window, "Label11");
        FIND_CHILD(QLabel, weekLabel, window, "Label10");
        year = yearLabel->geometry();
        week = weekLabel->geometry();
        // The window is active once the focus has come into it.
        QTRY_VERIFY(window->isAncestorOf(QApplication::focusWidget()));
        focusOrder << QApplication::focusWidget()->objectName();
        for (int i = 0; i < 4; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            focusOrder << QApplication::focusWidget()->objectName();
        }
    });

    QVERIFY(shown);
    // The main window keeps this same window as its decoder window.
    QCOMPARE(f.app->decoderWindow(), shown);
    QCOMPARE(boxes, QStringList({QString(), QString(), QString()}));
    QCOMPARE(afterTick, InitialTexts);
    // Year and Week share a column with Year above, so the two never overlap.
    QCOMPARE(year.x(), week.x());
    QVERIFY(year.bottom() < week.top());
    // Tab runs through the three boxes to Command1 and wraps back to Text1.
    QCOMPARE(focusOrder, QStringList({"Text1", "Text2", "Text3", "Command1", "Text1"}));
    // After the block the window still exists but is hidden.
    QVERIFY(!shown->isVisible());
}

void TestDecoderWindow::typingFillsTheLabelsOnlyWhenTheLinesAreLongEnough()
{
    DecoderWindow window(nullptr);
    window.show();
    FIND_CHILD(QLineEdit, text1, &window, "Text1");
    FIND_CHILD(QLineEdit, text2, &window, "Text2");
    FIND_CHILD(QLineEdit, text3, &window, "Text3");

    // Each line fills its own texts once it is long enough, whatever the others hold.
    for (const QChar c : ExampleCode) {
        QTest::keyClicks(text1, QString(c));
        window.Timer1_Timer();
        // The code line changes nothing until it has 10 characters.
        QCOMPARE(shownTexts(&window),
                 text1->text().size() < 10 ? InitialTexts : freshDecode(&window));
    }
    QCOMPARE(shownTexts(&window), codeLineAlone());

    for (const QChar c : ExampleSerial) {
        QTest::keyClicks(text2, QString(c));
        window.Timer1_Timer();
        // The serial line is compared with a fresh decode after every character, whatever its
        // length.
        QCOMPARE(shownTexts(&window), freshDecode(&window));
    }
    QStringList withSerial = codeLineAlone();
    // The serial line fills only Batch no (7) and Downgraded from (12).
    withSerial[7] = ExampleDecoded[7];
    withSerial[12] = ExampleDecoded[12];
    QCOMPARE(shownTexts(&window), withSerial);

    QStringList lastDecode = ExampleDecoded;
    lastDecode[11] = QStringLiteral("Batch: "); // text 3 ends before its batch character
    for (const QChar c : ExampleStepping) {
        QTest::keyClicks(text3, QString(c));
        window.Timer1_Timer();
        const qsizetype length = text3->text().size();
        // Up to 10 characters the stepping line changes nothing; at 11 it fills all but the batch,
        // and from 12 on everything.
        const QStringList &expected = length <= 10   ? withSerial
                                      : length == 11 ? lastDecode
                                                     : ExampleDecoded;
        QCOMPARE(shownTexts(&window), expected);
    }
}

void TestDecoderWindow::reopeningShowsTheSameTextsAndLabels()
{
    Fixture f;

    QStringList firstLabels;
    DecoderWindow *first = openDecoder(f, [&](DecoderWindow *window) {
        QVERIFY(typeInto(window, "Text1", ExampleCode));
        QVERIFY(typeInto(window, "Text2", ExampleSerial));
        QVERIFY(typeInto(window, "Text3", ExampleStepping));
        window->Timer1_Timer();
        firstLabels = shownTexts(window);
    });
    QVERIFY(first);
    QVERIFY(!first->isVisible());
    QVERIFY(f.main()->isVisible());

    QStringList boxes, secondLabels;
    DecoderWindow *second = openDecoder(f, [&](DecoderWindow *window) {
        boxes = {boxText(window, "Text1"), boxText(window, "Text2"), boxText(window, "Text3")};
        window->Timer1_Timer();
        secondLabels = shownTexts(window);
    });

    QCOMPARE(firstLabels, ExampleDecoded);
    // Reopening brings back the same window, which is why the boxes still hold the lines.
    QCOMPARE(second, first);
    QCOMPARE(boxes, QStringList({ExampleCode, ExampleSerial, ExampleStepping}));
    QCOMPARE(secondLabels, ExampleDecoded);
    QCOMPARE(f.ends, 0);
}

void TestDecoderWindow::timerTicksOnlyWhileShown()
{
    Fixture f;

    bool tickingWhileOpen = false;
    DecoderWindow *window = openDecoder(f, [&](DecoderWindow *open) {
        FIND_CHILD(QTimer, timer, open, "Timer1");
        tickingWhileOpen = timer->isActive();
        QVERIFY(typeInto(open, "Text1", ExampleCode));
        QVERIFY(typeInto(open, "Text2", ExampleSerial));
        QVERIFY(typeInto(open, "Text3", ExampleStepping));
    });
    QVERIFY(window);
    QVERIFY(tickingWhileOpen);
    FIND_CHILD(QTimer, timer, window, "Timer1");
    // Hiding the window stops its timer.
    QVERIFY(!timer->isActive());

    // A line the program wrote while the window was away is decoded once it is back.
    FIND_CHILD(QLineEdit, text3, window, "Text3");
    // This text goes in while the timer is stopped, so only a tick after the reopening can show
    // it; QTRY_COMPARE waits for that tick.
    text3->setText(QStringLiteral("AIUHB0411MPNW"));
    QString week, batch;
    openDecoder(f, [&](DecoderWindow *open) {
        QTRY_COMPARE(labelText(open, "Label10"), QStringLiteral("Week: 11"));
        week = labelText(open, "Label10");
        batch = labelText(open, "Label9");
    });
    QCOMPARE(week, QStringLiteral("Week: 11"));
    QCOMPARE(batch, QStringLiteral("Batch: N"));
    // The timer stops again once the window is hidden a second time.
    QVERIFY(!timer->isActive());
}

void TestDecoderWindow::showsWhatTheLinesSayNow_data()
{
    // Steps on the boxes, each "box:text" (retyped), "box:" (cleared) or "paste:lines"; then
    // the texts expected, none for "as a fresh decode of what the boxes hold".
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("expected");

    const QString full =
        u"1:"_s + ExampleCode + u"|2:"_s + ExampleSerial + u"|3:"_s + ExampleStepping;
    // Steps are joined with | and split back into a list here.
    const auto steps = [](const QString &text) { return text.split(u'|'); };
    QTest::newRow("all three cleared") << steps(full + u"|1:|2:|3:"_s) << InitialTexts;
    QTest::newRow("code line cut to 9 characters")
        << steps(full + u"|1:AXDA2400D"_s) << (InitialTexts.mid(0, 7) + ExampleDecoded.mid(7));
    QTest::newRow("code line retyped for another speed")
        << steps(full + u"|1:AXDA1700DLT3C"_s) << QStringList();
    QTest::newRow("partial new code line after a full one")
        << steps(full + u"|1:AXDA1700"_s) << (InitialTexts.mid(0, 7) + ExampleDecoded.mid(7));
    QTest::newRow("code line alone, the others cleared")
        << steps(full + u"|2:|3:"_s) << codeLineAlone();
    QTest::newRow("unknown voltage letter after a known one")
        << steps(full + u"|1:AXDA2400DZV3C"_s)
        << (ExampleDecoded.mid(0, 3) + QStringList{u"Voltage:"_s} + ExampleDecoded.mid(4));
    QTest::newRow("unknown cache digit after a Barton's")
        << steps(u"1:AXDA3000DKV4D|1:AXDA3000DKV9D"_s) << QStringList();
    QTest::newRow("serial line cut to 9 characters")
        << steps(full + u"|2:765432126"_s) << QStringList();
    QTest::newRow("stepping line cut to 10 characters")
        << steps(full + u"|3:AIUHB0310M"_s) << QStringList();
    QTest::newRow("pasted over typed lines")
        << steps(full + u"|paste:AXDA1800DLT3C\nAIUHB 0411MPNW\n1234567890123X"_s)
        << DecodePrinted(u"AXDA1800DLT3C"_s, u"1234567890123X"_s, u"AIUHB 0411MPNW"_s).texts();
}

void TestDecoderWindow::showsWhatTheLinesSayNow()
{
    QFETCH(QStringList, steps);
    QFETCH(QStringList, expected);

    DecoderWindow window(nullptr);
    window.show();
    for (const QString &step : steps) {
        const QString what = step.section(u':', 0, 0);
        // Only the first colon splits, so the text may hold further colons.
        const QString text = step.section(u':', 1);
        if (what == u"paste") {
            // Pastes always go into Text1 and are spread over the boxes by the window.
            FIND_CHILD(QLineEdit, box, &window, "Text1");
            QApplication::clipboard()->setText(text);
            box->setFocus();
            QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        } else {
            FIND_CHILD(QLineEdit, box, &window, u"Text"_s + what);
            retype(box, text);
        }
        // A tick after every step makes texts left over from earlier steps visible.
        window.Timer1_Timer();
    }
    // The fresh-decode comparison runs for every row; the fixed texts only where the row gives
    // them.
    QCOMPARE(shownTexts(&window), freshDecode(&window));
    if (!expected.isEmpty())
        QCOMPARE(shownTexts(&window), expected);
}

void TestDecoderWindow::escapeAndCloseGoAsOkDoes_data()
{
    QTest::addColumn<bool>("byEscape"); // or by the window manager's close request

    QTest::newRow("Escape in the first box") << true;
    QTest::newRow("close request") << false;
}

void TestDecoderWindow::escapeAndCloseGoAsOkDoes()
{
    QFETCH(bool, byEscape);
    Fixture f;

    bool goneAtOnce = false;
    const auto poll = whenModal(QStringLiteral("Form4"), [&](QWidget *open) {
        FIND_CHILD(QLineEdit, text1, open, "Text1");
        QVERIFY(typeInto(open, "Text1", ExampleCode));
        if (byEscape)
            QTest::keyClick(text1, Qt::Key_Escape);
        else
            open->close();
        // The window must be hidden right after the key or close request, with no further event
        // processing.
        goneAtOnce = !open->isVisible();
    });
    QVERIFY(click(f.main(), "Command3"));
    QVERIFY(goneAtOnce);
    // Hidden as by OK: the typed line is there at the next opening.
    QString kept;
    // Reopening shows the typed line, so Escape and close hid the window without clearing it.
    openDecoder(f, [&](DecoderWindow *window) { kept = boxText(window, "Text1"); });
    QCOMPARE(kept, ExampleCode);
}

void TestDecoderWindow::linesAsPrinted_data()
{
    QTest::addColumn<QStringList>("typed");
    QTest::addColumn<QStringList>("shown"); // stepping, year, week, batch no, speed

    QTest::newRow("blank after the stepping code")
        << QStringList{ExampleCode, ExampleSerial, "AQXEA 0345MPMW"}
        << QStringList{"Stepping: AQXEA", "Year: 2003", "Week: 45", "Batch no: 0789",
                       "CPU speed: 2400+"};
    QTest::newRow("blanks in every line")
        << QStringList{"AXDA 2400 DKV3C", "765432 1260789X", "AIUHB 0310 MPMW"}
        << QStringList{"Stepping: AIUHB", "Year: 2003", "Week: 10", "Batch no: 0789",
                       "CPU speed: 2400+"};
    // AIUHB 0310  has 11 characters but only 9 that are not blanks, below the 11 the stepping line
    // needs, so stepping, year and week keep their initial texts.
    QTest::newRow("blanks do not count towards the lengths")
        << QStringList{ExampleCode, ExampleSerial, "AIUHB 0310 "}
        << QStringList{"Stepping:", "Year:", "Week:", "Batch no: 0789", "CPU speed: 2400+"};
}

void TestDecoderWindow::linesAsPrinted()
{
    QFETCH(QStringList, typed);
    QFETCH(QStringList, shown);

    DecoderWindow window(nullptr);
    window.show();
    for (int i = 0; i < 3; ++i)
        QVERIFY(typeInto(&window, qPrintable(QStringLiteral("Text%1").arg(i + 1)), typed[i]));
    window.Timer1_Timer();
    QCOMPARE((QStringList{labelText(&window, u"Label12"_qs), labelText(&window, u"Label11"_qs),
                          labelText(&window, u"Label10"_qs), labelText(&window, u"Label13"_qs),
                          labelText(&window, u"Label3"_qs)}),
             shown);
    // The boxes keep what was typed.
    QCOMPARE(boxText(&window, "Text3"), typed[2]);
}

void TestDecoderWindow::boxesSayWhichLineGoesWhere()
{
    DecoderWindow window(nullptr);
    // Each box's placeholder must contain an example line of the kind that box takes.
    const char *const boxes[][2] = {
        {"Text1", "AXDA2500DKV4D"}, {"Text2", "7654321260789X"}, {"Text3", "AQXEA 0345"}};
    for (const auto &b : boxes) {
        FIND_CHILD(QLineEdit, box, &window, QLatin1String(b[0]));
        QVERIFY2(box->placeholderText().contains(QLatin1String(b[1])),
                 qPrintable(box->placeholderText()));
        // A placeholder is not text: every box starts empty.
        QVERIFY(box->text().isEmpty());
    }
}

QTEST_MAIN(TestDecoderWindow)
#include "tst_decoderwindow.moc"
