/*
 * A Qt Test suite that checks copying a result in the main, compact and decoder windows. Each copy
 * is asked for by Ctrl+C, a right click on a result, or the Menu key. Each data row asks for the
 * copy through ask(), and the menu cases go through copyFromMenu(). Each row then compares the
 * clipboard text with the expected line and checks that the accessible name of the window's
 * "copyNotice" label announces it. init() puts a marker on the clipboard before every row, so a
 * copy that never happens fails the comparison.
 */
#include "core_presets.h"
#include "support/korvalotest.h"
#include "widgets/rotarydial.h"
#include "windows/compactwindow.h"
#include "windows/decoderwindow.h"
#include "windows/mainwindow.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <QTimer>

#include <functional>

using namespace KorvaloTest;
using namespace Qt::StringLiterals;

namespace {

// What a screen reader reads from the window's status text after a copy.
QString announcement(QWidget *window)
{
    auto *notice = window->findChild<QLabel *>(u"copyNotice"_s);
    // Without the label or its accessible interface, a fixed placeholder comes back, so the
    // announcement comparison fails instead of crashing.
    QAccessibleInterface *iface = notice ? QAccessible::queryAccessibleInterface(notice) : nullptr;
    return iface ? iface->text(QAccessible::Name) : u"(no status text)"_s;
}

// How a copy is asked for: Ctrl+C, a right click on a result, or the Menu key, then Copy
// clicked or (MenuKeyEnter) taken at once with Enter.
enum class Ask { CtrlC, RightClick, MenuKey, MenuKeyEnter };

// Picks Copy in the context menu that `open` brings up, by a click or by Enter on the entry
// the menu opened with; false when no menu came up or Enter left it open.
[[nodiscard]] bool copyFromMenu(const std::function<void()> &open, bool byEnter = false)
{
    bool picked = false;
    // The zero-delay timer is queued before open() runs, so it fires on the next event-loop pass,
    // inside any loop the popup spins while open() blocks.
    QTimer::singleShot(0, [&picked, byEnter] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!menu)
            return;
        if (byEnter) {
            QTest::keyClick(menu, Qt::Key_Return);
            // Enter counts as a pick only if it closed the menu; otherwise the menu is still
            // visible and picked stays false.
            picked = !menu->isVisible();
            menu->close();
            return;
        }
        for (QAction *action : menu->actions()) {
            // The text is matched with its mnemonic ampersand, so a relabelled entry leaves picked
            // false.
            if (action->text() == u"&Copy") {
                QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
                picked = true;
                return;
            }
        }
        // Closing the menu when no Copy entry exists lets open() return, and the caller gets
        // false.
        menu->close();
    });
    open();
    // picked is read only after open() returns, when the timer lambda has had its chance to run.
    return picked;
}

[[nodiscard]] bool ask(Ask how, QWidget *focus, QWidget *result)
{
    switch (how) {
    case Ask::CtrlC:
        focus->setFocus();
        // Ctrl+C always reports success; only the clipboard and announcement checks can catch a
        // missed copy.
        QTest::keyClick(focus, Qt::Key_C, Qt::ControlModifier);
        return true;
    case Ask::RightClick:
        return copyFromMenu([result] {
            // What a right click brings, as the window system sends it.
            QContextMenuEvent menu(QContextMenuEvent::Mouse, result->rect().center(),
                                   result->mapToGlobal(result->rect().center()));
            QApplication::sendEvent(result, &menu);
        });
    case Ask::MenuKey:
    case Ask::MenuKeyEnter:
        return copyFromMenu(
            [focus] {
                focus->setFocus();
                // A keyboard-reason event at point (2, 2) of the focused widget stands in for the
                // Menu key.
                QContextMenuEvent menu(QContextMenuEvent::Keyboard, QPoint(2, 2),
                                       focus->mapToGlobal(QPoint(2, 2)));
                QApplication::sendEvent(focus, &menu);
            },
            how == Ask::MenuKeyEnter);
    }
    // Reached only if the enum gains a value without a case here.
    return false;
}

} // namespace

// Registering Ask lets QTest::addColumn<Ask> and QFETCH carry it in data rows.
Q_DECLARE_METATYPE(Ask)

class TestCopy : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void mainWindowResult_data();
    void mainWindowResult();
    void compactWindowResult_data();
    void compactWindowResult();
    void decoderResult_data();
    void decoderResult();
};

void TestCopy::init()
{
    // Runs before every data row, so text left over from an earlier row can never match an
    // expected line.
    QApplication::clipboard()->setText(u"(before)"_s);
}

void TestCopy::mainWindowResult_data()
{
    QTest::addColumn<Ask>("how");
    QTest::addColumn<bool>("barton");  // Barton at 200 MHz x 11, else the start-up settings
    QTest::addColumn<bool>("invalid"); // an FSB a compact window left too short
    QTest::addColumn<QString>("line");

    const QString startUp = u"AMD AthlonXP 2000+, 256KB L2, 266MHz bus, Socket A interface @ "
                            u"1662MHz (133MHz × 12.5x)"_s;
    QTest::newRow("Ctrl+C at start-up") << Ask::CtrlC << false << false << startUp;
    QTest::newRow("right click on the rating") << Ask::RightClick << false << false << startUp;
    QTest::newRow("Menu key on a dial") << Ask::MenuKey << false << false << startUp;
    QTest::newRow("Menu key then Enter") << Ask::MenuKeyEnter << false << false << startUp;
    QTest::newRow("Barton 200 x 11, as a forum post reads it")
        << Ask::CtrlC << true << false
        << u"AMD AthlonXP 3200+, 512KB L2, 400MHz bus, Socket A interface @ 2200MHz "
           u"(200MHz × 11x)"_s;
    QTest::newRow("invalid settings copy the invalid texts")
        << Ask::CtrlC << false << true << u"BAD+, Invalid CPU settings! (99MHz × 12.5x)"_s;
}

void TestCopy::mainWindowResult()
{
    QFETCH(Ask, how);
    QFETCH(bool, barton);
    QFETCH(bool, invalid);
    QFETCH(QString, line);

    Fixture f;
    FIND_CHILD(RotaryDial, knob1, f.main(), "knob1");
    FIND_CHILD(RotaryDial, knob2, f.main(), "knob2");
    FIND_CHILD(QLabel, rating, f.main(), "Label3");
    if (barton) {
        f.write([](CpuSettings &s) { CorePresets::applyCorePreset(CoreType::Barton, s); });
        // The Barton row sets the preset first, then the knob positions 160 and 115, and expects
        // 200MHz × 11x, 2200MHz.
        knob1->setPosition(160);
        knob2->setPosition(115);
    }
    if (invalid) {
        // Only the FSB is changed, so the expected line keeps the start-up 12.5x multiplier beside
        // 99MHz.
        f.model().apply([](CpuSettings &s) { s.cpufsb = u"99"_s; });
    }
    // knob2 takes the focus for the key-driven rows, and the rating label is the right-click
    // target.
    QVERIFY(ask(how, knob2, rating));
    QCOMPARE(QApplication::clipboard()->text(), line);
    QCOMPARE(announcement(f.main()), u"Copied to the clipboard: "_s + line);
}

void TestCopy::compactWindowResult_data()
{
    QTest::addColumn<Ask>("how");
    QTest::addColumn<QString>("core");       // empty: as the window opens
    QTest::addColumn<QString>("multiplier"); // empty: none chosen
    QTest::addColumn<QString>("line");

    // Empty core and multiplier strings skip choose(), so the line reflects the window's own
    // defaults.
    QTest::newRow("Ctrl+C as the window opens") << Ask::CtrlC << ""
                                                << "" << u"1800+ (Palomino, 133MHz × 11.5x)"_s;
    QTest::newRow("right click on the rating after choices")
        << Ask::RightClick << "Barton"
        << "13" << u"2300+ (Barton, 133MHz × 13x)"_s;
    QTest::newRow("Menu key on BACK") << Ask::MenuKey << "AMD64"
                                      << "12" << u"2800+ (AMD64, 133MHz × 12x)"_s;
    QTest::newRow("Menu key then Enter on BACK") << Ask::MenuKeyEnter << ""
                                                 << "" << u"1800+ (Palomino, 133MHz × 11.5x)"_s;
}

void TestCopy::compactWindowResult()
{
    QFETCH(Ask, how);
    QFETCH(QString, core);
    QFETCH(QString, multiplier);
    QFETCH(QString, line);

    Fixture f(NumberFormat::point(), u"mini"_s);
    CompactWindow *compact = f.app->compactWindow();
    QVERIFY(compact);
    // Activating the compact window lets focus and the key clicks land in it rather than in
    // another window.
    QApplication::setActiveWindow(compact);
    FIND_CHILD(QComboBox, cores, compact, "Combo1");
    FIND_CHILD(QComboBox, multipliers, compact, "Combo2");
    FIND_CHILD(QLabel, rating, compact, "Label3");
    FIND_CHILD(QWidget, back, compact, "Command1");
    if (!core.isEmpty())
        QVERIFY(choose(cores, core));
    if (!multiplier.isEmpty())
        QVERIFY(choose(multipliers, multiplier));
    // The BACK button ("Command1") is the focus widget here, so copying must work even with focus
    // off the results.
    QVERIFY(ask(how, back, rating));
    QCOMPARE(QApplication::clipboard()->text(), line);
    QCOMPARE(announcement(compact), u"Copied to the clipboard: "_s + line);
}

void TestCopy::decoderResult_data()
{
    QTest::addColumn<Ask>("how");
    QTest::addColumn<bool>("selected"); // part of the first box selected

    QTest::newRow("Ctrl+C in the first box") << Ask::CtrlC << false;
    QTest::newRow("Ctrl+C with text selected copies the selection") << Ask::CtrlC << true;
    QTest::newRow("right click on a field") << Ask::RightClick << false;
}

void TestCopy::decoderResult()
{
    QFETCH(Ask, how);
    QFETCH(bool, selected);

    DecoderWindow window(nullptr);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QApplication::setActiveWindow(&window);
    const QStringList lines{u"AXDA2400DKV3C"_s, u"7654321260789X"_s, u"AIUHB 0310MPMW"_s};
    // The three boxes are Text1 to Text3, filled in order from lines.
    for (int i = 0; i < 3; ++i) {
        FIND_CHILD(QLineEdit, box, &window, QStringLiteral("Text%1").arg(i + 1));
        box->setText(lines[i]);
    }
    // The timer slot is called directly so the decoded fields are ready without waiting for the
    // timer.
    window.Timer1_Timer();
    FIND_CHILD(QLineEdit, text1, &window, "Text1");
    FIND_CHILD(QLabel, field, &window, "Label4");
    if (selected)
        text1->setSelection(0, 4);

    QVERIFY(ask(how, text1, field));
    if (selected) {
        QCOMPARE(QApplication::clipboard()->text(), u"AXDA"_s);
        // A copy of the selection is expected to put only that text on the clipboard and leave no
        // announcement.
        QCOMPARE(announcement(&window), QString());
        return;
    }
    // The full copy is the three input lines followed by ExampleDecoded, one per newline-separated
    // line.
    const QStringList expected = lines + ExampleDecoded;
    QCOMPARE(QApplication::clipboard()->text().split(u'\n'), expected);
    // Only the announcement's prefix and first line are checked, not the decoded lines after it.
    QVERIFY(announcement(&window).startsWith(u"Copied to the clipboard: AXDA2400DKV3C\n"_s));
}

QTEST_MAIN(TestCopy)
#include "tst_copy.moc"
