#include "decoder/markingpaste.h"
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

namespace {

const QString Line1 = QStringLiteral("AXDA2400DKV3C");
const QString Line2 = QStringLiteral("7654321260789X");
const QString Line3 = QStringLiteral("AIUHB0310MPMW");

QLineEdit *box(const QWidget *window, const char *name)
{
    return window->findChild<QLineEdit *>(QLatin1String(name));
}

QStringList boxTexts(const QWidget *window)
{
    return {box(window, "Text1")->text(), box(window, "Text2")->text(),
            box(window, "Text3")->text()};
}

// A paste into `target` the way `how` names: a paste key or the context menu's Paste.
void paste(QLineEdit *target, const QString &how)
{
    if (how == QLatin1String("Ctrl+V")) {
        QTest::keyClick(target, Qt::Key_V, Qt::ControlModifier);
    } else if (how == QLatin1String("Shift+Insert")) {
        QTest::keyClick(target, Qt::Key_Insert, Qt::ShiftModifier);
    } else {
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5),
                                target->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(target, &event);
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        QVERIFY(menu);
        QAction *action = nullptr;
        for (QAction *a : menu->actions()) {
            if (a->text().startsWith(QLineEdit::tr("&Paste")))
                action = a;
        }
        QVERIFY(action);
        QVERIFY(action->isEnabled());
        action->trigger();
        menu->close();
    }
}

} // namespace

class TestDecoderPaste : public QObject
{
    Q_OBJECT

private slots:
    void linesForBoxes_data();
    void linesForBoxes();
    void pastingIntoTheFirstBox_data();
    void pastingIntoTheFirstBox();
    void boxesHoldLongTexts();
};

void TestDecoderPaste::linesForBoxes_data()
{
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QStringList>("lines");

    QTest::newRow("one line is no line paste") << "AXDA2400DKV3C" << QStringList();
    QTest::newRow("one line with its line end") << "AXDA2400DKV3C\r\n" << QStringList();
    QTest::newRow("two lines") << "AXDA\n7654" << QStringList{"AXDA", "7654"};
    QTest::newRow("three lines from a list, CR LF and a last line end")
        << "AXDA\r\n7654\r\nAIUHB\r\n"
        << QStringList{"AXDA", "7654", "AIUHB"};
    QTest::newRow("blank lines between") << "\nAXDA\n\n\r\n7654\n" << QStringList{"AXDA", "7654"};
    QTest::newRow("a fourth line is left out") << "a\nb\nc\nd" << QStringList{"a", "b", "c"};
    QTest::newRow("blanks inside a line stay")
        << "AXDA 2400\n76 54" << QStringList{"AXDA 2400", "76 54"};
}

void TestDecoderPaste::linesForBoxes()
{
    QFETCH(QString, pasted);
    QFETCH(QStringList, lines);
    QCOMPARE(MarkingPaste::linesForBoxes(pasted), lines);
}

void TestDecoderPaste::pastingIntoTheFirstBox_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<QStringList>("boxes");

    const QString three = Line1 + u'\n' + Line2 + u'\n' + Line3 + u'\n';
    for (const char *how : {"Ctrl+V", "Shift+Insert", "context menu"}) {
        QTest::addRow("three lines by %s", how) << how << three << QStringList{Line1, Line2, Line3};
        QTest::addRow("two lines by %s", how)
            << how << (Line1 + "\r\n" + Line2) << QStringList{Line1, Line2, "old 3"};
        // One line goes in at the cursor, the end of the box's text, as it always did.
        QTest::addRow("one line by %s", how)
            << how << Line1 << QStringList{"old 1" + Line1, "old 2", "old 3"};
    }
}

void TestDecoderPaste::pastingIntoTheFirstBox()
{
    QFETCH(QString, how);
    QFETCH(QString, clipboard);
    QFETCH(QStringList, boxes);

    DecoderWindow window(nullptr);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const char *const names[] = {"Text1", "Text2", "Text3"};
    for (int i = 0; i < 3; ++i)
        QTest::keyClicks(box(&window, names[i]), QStringLiteral("old %1").arg(i + 1));
    QApplication::clipboard()->setText(clipboard);
    QLineEdit *text1 = box(&window, "Text1");
    text1->setFocus();
    paste(text1, how);
    QCOMPARE(boxTexts(&window), boxes);

    if (boxes.first() == Line1) {
        // The decoder reads the pasted lines at its next tick.
        QSignalSpy tick(window.findChild<QTimer *>(QStringLiteral("Timer1")), &QTimer::timeout);
        QVERIFY(tick.wait(2000));
        const QString speed = window.findChild<QLabel *>(QStringLiteral("Label3"))->text();
        QCOMPARE(speed, boxes.last() == Line3 ? QStringLiteral("CPU speed: 2400+")
                                              : QStringLiteral("CPU speed:"));
    }
}

void TestDecoderPaste::boxesHoldLongTexts()
{
    DecoderWindow window(nullptr);
    window.show();
    const QString longLine(40000, u'7');
    for (const char *name : {"Text1", "Text2", "Text3"}) {
        QLineEdit *target = box(&window, name);
        QApplication::clipboard()->setText(longLine);
        target->setFocus();
        QTest::keyClick(target, Qt::Key_V, Qt::ControlModifier);
        QTest::keyClicks(target, QStringLiteral("XY"));
        QCOMPARE(target->text().size(), longLine.size() + 2);
        QVERIFY(target->text().endsWith(QStringLiteral("XY")));
    }
}

QTEST_MAIN(TestDecoderPaste)
#include "tst_decoderpaste.moc"
