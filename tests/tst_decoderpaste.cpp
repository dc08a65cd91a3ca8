/*
 * Checks how the decoder window spreads a pasted clipboard of several lines over its three line
 * boxes, for a Ctrl+V, a Shift+Insert and the line edit's own context-menu Paste. The rows put
 * each known line into its own box (code into Text1, serial into Text2, stepping into Text3)
 * whatever box was pasted into and in any line order or line ending. A single line goes in at the
 * cursor as a normal paste, a line of no kind takes the box left free, and boxes no line claims
 * keep their text. A separate test requires each box to take and extend a 40000-character text.
 */
#include "support/korvalotest.h"
#include "windows/decoderwindow.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

using namespace KorvaloTest;

namespace {

QLineEdit *box(const QWidget *window, const char *name)
{
    // Returns null when no box of that name exists.
    return window->findChild<QLineEdit *>(QLatin1String(name));
}

QStringList boxTexts(const QWidget *window)
{
    QStringList texts;
    for (const char *name : {"Text1", "Text2", "Text3"}) {
        const QLineEdit *found = box(window, name);
        // A missing box shows as a marker from missing() in the list, so the comparison fails with
        // a readable name instead of crashing.
        texts << (found ? found->text()
                        : u'<' + missing("QLineEdit", window, QLatin1String(name)) + u'>');
    }
    return texts;
}

// A paste into `target` the way `how` names: a paste key or the context menu's Paste.
void paste(QLineEdit *target, const QString &how)
{
    if (how == QLatin1String("Ctrl+V")) {
        QTest::keyClick(target, Qt::Key_V, Qt::ControlModifier);
    } else if (how == QLatin1String("Shift+Insert")) {
        QTest::keyClick(target, Qt::Key_Insert, Qt::ShiftModifier);
    } else {
        // A mouse context-menu event at (5, 5) makes the line edit open its standard menu, which
        // then becomes the active popup.
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5),
                                target->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(target, &event);
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        // A failing QVERIFY here returns from paste only; the failure is still recorded and the
        // caller's comparison runs on.
        QVERIFY(menu);
        QAction *action = nullptr;
        for (QAction *a : menu->actions()) {
            // The match is by prefix because the action text can carry a tab and shortcut after
            // the translated label.
            if (a->text().startsWith(QLineEdit::tr("&Paste")))
                action = a;
        }
        QVERIFY(action);
        QVERIFY(action->isEnabled());
        action->trigger();
        // The menu is closed so no popup stays open after the paste.
        menu->close();
    }
}

} // namespace

class TestDecoderPaste : public QObject
{
    Q_OBJECT

private slots:
    void pastingLines_data();
    void pastingLines();
    void boxesHoldLongTexts();
};

void TestDecoderPaste::pastingLines_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("into"); // the box the paste goes into
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<QStringList>("boxes");

    const QString other = QStringLiteral("no code at all");
    for (const char *how : {"Ctrl+V", "Shift+Insert", "context menu"}) {
        // Lines end in a newline, including the last one.
        QTest::addRow("three lines in order by %s", how)
            << how << "Text1"
            << (ExampleCode + u'\n' + ExampleSerial + u'\n' + ExampleStepping + u'\n')
            << QStringList{ExampleCode, ExampleSerial, ExampleStepping};
        // Reversed order with CRLF endings and no final newline must still land each line in its
        // own box.
        QTest::addRow("three lines in reverse by %s", how)
            << how << "Text1" << (ExampleStepping + "\r\n" + ExampleSerial + "\r\n" + ExampleCode)
            << QStringList{ExampleCode, ExampleSerial, ExampleStepping};
        // One line goes in at the cursor, the end of the box's text, as it always did.
        QTest::addRow("one line by %s", how)
            << how << "Text1" << ExampleCode
            << QStringList{"old 1" + ExampleCode, "old 2", "old 3"};
    }
    // Only two lines, so the serial box keeps its typed old 2.
    QTest::newRow("stepping and code lines leave the serial box alone")
        << "Ctrl+V"
        << "Text1" << (ExampleStepping + u'\n' + ExampleCode)
        << QStringList{ExampleCode, "old 2", ExampleStepping};
    // Pasting into Text3 still sends the serial line to Text2.
    QTest::newRow("into the third box, serial then stepping")
        << "Ctrl+V"
        << "Text3" << (ExampleSerial + u'\n' + ExampleStepping)
        << QStringList{"old 1", ExampleSerial, ExampleStepping};
    // Code and stepping lines take Text1 and Text3, so the line of no kind ends in Text2.
    QTest::newRow("a line of no kind takes the next free box")
        << "Ctrl+V"
        << "Text2" << (other + u'\n' + ExampleCode + u'\n' + ExampleStepping)
        << QStringList{ExampleCode, other, ExampleStepping};
    // Lines with blanks are sorted by what they hold and keep their blanks.
    QTest::newRow("lines as printed, with blanks, keep them")
        << "Ctrl+V"
        << "Text1" << u"AIUHB 0310MPMW\nAXDA 2400DKV3C"_qs
        << QStringList{"AXDA 2400DKV3C", "old 2", "AIUHB 0310MPMW"};
}

void TestDecoderPaste::pastingLines()
{
    QFETCH(QString, how);
    QFETCH(QString, into);
    QFETCH(QString, clipboard);
    QFETCH(QStringList, boxes);

    DecoderWindow window(nullptr);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const char *const names[] = {"Text1", "Text2", "Text3"};
    // Each box first gets old 1 to old 3, so the comparison shows which boxes the paste replaced.
    for (int i = 0; i < 3; ++i) {
        FIND_CHILD(QLineEdit, old, &window, QLatin1String(names[i]));
        QTest::keyClicks(old, QStringLiteral("old %1").arg(i + 1));
    }
    QApplication::clipboard()->setText(clipboard);
    FIND_CHILD(QLineEdit, target, &window, into);
    target->setFocus();
    paste(target, how);
    QCOMPARE(boxTexts(&window), boxes);

    // Only rows where every box was replaced have a full set of lines to decode.
    if (boxes.filter(QStringLiteral("old")).isEmpty()) {
        // All three lines in their boxes: the decoder reads them at its next step.
        window.Timer1_Timer();
        // Each row that reaches here puts a 2400+ code line into Text1 and an AIUHB stepping line
        // into Text3.
        QCOMPARE(labelText(&window, QStringLiteral("Label3")), QStringLiteral("CPU speed: 2400+"));
        QCOMPARE(labelText(&window, QStringLiteral("Label12")), QStringLiteral("Stepping: AIUHB"));
    }
}

void TestDecoderPaste::boxesHoldLongTexts()
{
    DecoderWindow window(nullptr);
    window.show();
    // 40000 characters is more than a line edit's default maximum length of 32767, so this fails
    // unless the boxes' limit was raised.
    const QString longLine(40000, u'7');
    for (const char *name : {"Text1", "Text2", "Text3"}) {
        QLineEdit *target = box(&window, name);
        // The clipboard is set again in each pass because the earlier pass left focus and text in
        // another box.
        QApplication::clipboard()->setText(longLine);
        target->setFocus();
        QTest::keyClick(target, Qt::Key_V, Qt::ControlModifier);
        QTest::keyClicks(target, QStringLiteral("XY"));
        // 40000 pasted plus 2 typed gives 40002, so neither the paste nor the typing was cut
        // short.
        QCOMPARE(target->text().size(), longLine.size() + 2);
        QVERIFY(target->text().endsWith(QStringLiteral("XY")));
    }
}

QTEST_MAIN(TestDecoderPaste)
#include "tst_decoderpaste.moc"
