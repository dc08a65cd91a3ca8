/*
 * Tests the compact window, opened from the main window's MINI label or by the mini and minieur
 * command lines. open builds a fresh Fixture into m_f, starts the window, and findControls looks
 * up its five controls by object name into the member pointers. cleanup drops the fixture after
 * every test function, so no window survives into the next one. Tests type into the FSB box, pick
 * from the core and multiplier lists and close the window. Then they check the rating label, the
 * settings the fixture exposes, and what the main window shows afterwards, including agreement
 * with the terminal's Queries::rate.
 */
#include "core_presets.h"
#include "dialmapping.h"
#include "queries.h"
#include "support/korvalotest.h"
#include "widgets/rotarydial.h"
#include "widgets/tooltitlebar.h"
#include "windows/compactwindow.h"
#include "windows/mainwindow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <memory>
#include <type_traits>

using namespace KorvaloTest;

class CompactWindowTest : public QObject
{
    Q_OBJECT

private slots:
    // QTest runs this after every test function, and after every data row of one. Dropping the
    // fixture takes its windows with it, so window is cleared as well.
    void cleanup();

    void opensWithStartValues_data();
    void opensWithStartValues();
    void coreChoiceRates_data();
    void coreChoiceRates();
    void typedSettingsRate_data();
    void typedSettingsRate();
    void fsbKeys_data();
    void fsbKeys();
    void keysAsPlatformsSendThem_data();
    void keysAsPlatformsSendThem();
    void ratingAboveLimitKeepsLabel();
    void multiplierItemsReadWithOwnSeparator_data();
    void multiplierItemsReadWithOwnSeparator();
    void closingReturnsToMainWindow_data();
    void closingReturnsToMainWindow();
    void commandLineWindowEndsProgram_data();
    void commandLineWindowEndsProgram();
    void coreChoiceWritesTheWholePreset_data();
    void coreChoiceWritesTheWholePreset();
    void backShowsOneSetting_data();
    void backShowsOneSetting();
    void frameHasCaptionAndCloseBoxOnly();
    void backShowsItsFocus();
    void minimisedProgramStaysInTheTaskBar();
    void drawnToolFrame();

private:
    // Starts the program and opens a compact window: "MINI" clicks the main window's label,
    // "mini" and "minieur" are command lines. False, with the reason in m_missing, when the
    // window or one of its controls is not there.
    bool open(const QString &how, const NumberFormat &format = NumberFormat::point());
    // Finds the open window's controls again (after it was closed and reopened).
    bool findControls();
    // The text of a main-window label, read through the fixture.
    QString mainText(const char *label) const { return m_f->text(QLatin1String(label)); }
    const CpuSettings &settings() const { return m_f->settings(); }

    // Replaced by each call to open. The control pointers below point into its windows, so they
    // are valid only until cleanup or the next open.
    std::unique_ptr<Fixture> m_f;
    QString m_missing;
    CompactWindow *window = nullptr;
    QComboBox *Combo1 = nullptr;     // core types
    QLineEdit *Text3 = nullptr;      // FSB box
    QComboBox *Combo2 = nullptr;     // multipliers
    QLabel *Label3 = nullptr;        // rating
    QPushButton *Command1 = nullptr; // BACK
};

void CompactWindowTest::cleanup()
{
    m_f.reset();
    window = nullptr;
}

bool CompactWindowTest::open(const QString &how, const NumberFormat &format)
{
    // "MINI" means no command line: the program starts normally and the label click below opens
    // the window. Any other text is passed as the command line, and the window is expected to be
    // open already.
    const QString commandLine = how == QLatin1String("MINI") ? QString() : how;
    m_f = std::make_unique<Fixture>(format, commandLine);
    if (commandLine.isEmpty() && !click(m_f->main(), QStringLiteral("Label9"))) {
        m_missing = missing("ClickLabel", m_f->main(), QStringLiteral("Label9"));
        return false;
    }
    return findControls();
}

bool CompactWindowTest::findControls()
{
    window = m_f->app->compactWindow();
    if (!window) {
        m_missing = QStringLiteral("no compact window opened");
        return false;
    }
    // The member's pointer type picks the class that findChild looks for. So a control with the
    // right name but another class also counts as missing.
    const auto find = [this](auto *&control, const char *type, const char *name) {
        using Control = std::remove_reference_t<decltype(*control)>;
        control = window->findChild<Control *>(QLatin1String(name));
        if (!control)
            m_missing = missing(type, window, QLatin1String(name));
        return control != nullptr;
    };
    // && stops at the first missing control, so m_missing names that one.
    return find(Combo1, "QComboBox", "Combo1") && find(Text3, "QLineEdit", "Text3") &&
           find(Combo2, "QComboBox", "Combo2") && find(Label3, "QLabel", "Label3") &&
           find(Command1, "QPushButton", "Command1");
}

void CompactWindowTest::opensWithStartValues_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("reopen");
    QTest::addColumn<QString>("windowName");

    QTest::newRow("MINI on the main window") << "MINI" << false << "formmini";
    QTest::newRow("command line mini") << "mini" << false << "formmini";
    QTest::newRow("command line minieur") << "minieur" << false << "formminieur";
    // Everything is changed and BACK is pressed before the second MINI. That shows the window
    // reopens with the start values and not the ones left behind.
    QTest::newRow("second MINI after changes and BACK") << "MINI" << true << "formmini";
}

void CompactWindowTest::opensWithStartValues()
{
    QFETCH(QString, how);
    QFETCH(bool, reopen);
    QFETCH(QString, windowName);

    QVERIFY2(open(how), qPrintable(m_missing));
    if (reopen) {
        QVERIFY(choose(Combo1, QStringLiteral("Barton")));
        QVERIFY(choose(Combo2, QStringLiteral("13")));
        // The Backspace empties the box, then 166 is typed.
        QTest::keyClicks(Text3, QStringLiteral("\b166"));
        QCOMPARE(Text3->text(), QStringLiteral("166"));
        QTest::mouseClick(Command1, Qt::LeftButton);
        QVERIFY(!m_f->app->compactWindow());
        QVERIFY(click(m_f->main(), "Label9"));
        QVERIFY2(findControls(), qPrintable(m_missing));
    }

    QCOMPARE(window->objectName(), windowName);
    QCOMPARE(window->windowTitle(), QStringLiteral("Korvalo Mini"));
    QCOMPARE(visibleWindows(), QStringList{windowName});
    QCOMPARE(Combo1->currentText(), QStringLiteral("Palomino"));
    QCOMPARE(Text3->text(), QStringLiteral("133"));
    // The multiplier list starts with no item chosen, even though the settings hold 11.5.
    QCOMPARE(Combo2->currentIndex(), -1);
    QCOMPARE(Label3->text(), QStringLiteral("1800+"));

    QVERIFY(settings().cpufsb.isNumber() && settings().cpufsb.equals(133, NumberFormat::point()));
    QVERIFY(settings().multi.isNumber() && settings().multi.equals(11.5, NumberFormat::point()));
    QCOMPARE(settings().cputype, CoreType::PalominoThoroughbred);
    // fmopen is 1 while the compact window is open. closingReturnsToMainWindow expects 0 once it
    // has gone.
    QVERIFY(settings().fmopen.equals(1, NumberFormat::point()));

    // BACK first, then the keyboard order through the box and both lists.
    QCOMPARE(window->focusWidget(), Command1);
    QStringList order;
    // Walks the focus chain from BACK and keeps only widgets that take Tab focus, until four names
    // are collected.
    for (QWidget *w = Command1; order.size() < 4; w = w->nextInFocusChain()) {
        if (w->focusPolicy() & Qt::TabFocus)
            order.append(w->objectName());
    }
    QCOMPARE(order, (QStringList{"Command1", "Text3", "Combo2", "Combo1"}));
}

void CompactWindowTest::coreChoiceRates_data()
{
    QTest::addColumn<QStringList>("choices");
    QTest::addColumn<CoreType>("core");
    QTest::addColumn<QString>("rating");

    // Choosing only a core re-rates the start setting of 133 x 11.5 for that core.
    QTest::newRow("Morgan") << QStringList{"Morgan"} << CoreType::Morgan << "1400+";
    QTest::newRow("Barton") << QStringList{"Barton"} << CoreType::Barton << "2000+";
    QTest::newRow("AMD64") << QStringList{"AMD64"} << CoreType::Amd64 << "2700+";
    // T-Bred and Palomino share one core type, so after Morgan the rating returns to the start
    // value of 1800+.
    QTest::newRow("T-Bred after Morgan")
        << QStringList{"Morgan", "T-Bred"} << CoreType::PalominoThoroughbred << "1800+";
    QTest::newRow("Palomino after Barton")
        << QStringList{"Barton", "Palomino"} << CoreType::PalominoThoroughbred << "1800+";
}

void CompactWindowTest::coreChoiceRates()
{
    QFETCH(QStringList, choices);
    QFETCH(CoreType, core);
    QFETCH(QString, rating);

    QVERIFY2(open(QStringLiteral("MINI")), qPrintable(m_missing));
    for (const QString &choice : std::as_const(choices))
        QVERIFY(choose(Combo1, choice));

    QCOMPARE(settings().cputype, core);
    QCOMPARE(Label3->text(), rating);
}

void CompactWindowTest::typedSettingsRate_data()
{
    QTest::addColumn<QString>("core");
    QTest::addColumn<QString>("fsb");
    QTest::addColumn<QString>("multiplier");
    QTest::addColumn<QString>("rating");

    // 393 x 5 = 1965 MHz, the edge named in the row.
    QTest::newRow("Barton 393 x 5 at the 1965 MHz edge") << "Barton"
                                                         << "393"
                                                         << "5"
                                                         << "3300+";
    QTest::newRow("Barton 200 x 11") << "Barton"
                                     << "200"
                                     << "11"
                                     << "3200+";
    QTest::newRow("Morgan 100 x 11") << "Morgan"
                                     << "100"
                                     << "11"
                                     << "700+";
    QTest::newRow("FSB text 099 has three characters") << "T-Bred"
                                                       << "099"
                                                       << "11.5"
                                                       << "1100+";
}

void CompactWindowTest::typedSettingsRate()
{
    QFETCH(QString, core);
    QFETCH(QString, fsb);
    QFETCH(QString, multiplier);
    QFETCH(QString, rating);

    QVERIFY2(open(QStringLiteral("MINI")), qPrintable(m_missing));
    QVERIFY(choose(Combo1, core));
    // The Backspace empties the box first, so the typed text replaces the start value 133 instead
    // of adding to it.
    QTest::keyClicks(Text3, u'\b' + fsb);
    QVERIFY(choose(Combo2, multiplier));
    QCOMPARE(Label3->text(), rating);
    // Typed text stays text: "099" is three characters for the rules.
    QVERIFY(settings().cpufsb.isText());
    QCOMPARE(settings().cpufsb.toText(NumberFormat::point()), fsb);
}

void CompactWindowTest::fsbKeys_data()
{
    QTest::addColumn<QTestEventList>("keys");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("cpufsb");
    QTest::addColumn<bool>("fsbTyped");
    QTest::addColumn<QString>("rating");

    // Builds key clicks for the listed keys. Only the last one gets the given modifiers, so
    // {Backspace, 1, V} with Control ends in Ctrl+V.
    const auto typed = [](std::initializer_list<Qt::Key> keys, Qt::KeyboardModifiers last = {}) {
        QTestEventList list;
        for (auto it = keys.begin(); it != keys.end(); ++it)
            list.addKeyClick(*it, std::next(it) == keys.end() ? last : Qt::NoModifier);
        return list;
    };
    const Qt::Key bs = Qt::Key_Backspace;

    // The box is emptied, but the settings keep 133 as a number and the rating does not change.
    QTest::newRow("Backspace in 133 empties the box") << typed({bs}) << ""
                                                      << "133" << false << "1800+";
    // One or two digits are stored as typed text, but the rating keeps its last value.
    QTest::newRow("FSB 1 is too short to rate") << typed({bs, Qt::Key_1}) << "1"
                                                << "1" << true << "1800+";
    QTest::newRow("FSB 15 is too short to rate") << typed({bs, Qt::Key_1, Qt::Key_5}) << "15"
                                                 << "15" << true << "1800+";
    // 150 x 11.5 = 1725 MHz is rated 2100+.
    QTest::newRow("FSB 150 rates 2100+") << typed({bs, Qt::Key_1, Qt::Key_5, Qt::Key_0}) << "150"
                                         << "150" << true << "2100+";
    // A letter empties the box. The settings keep the last digits, 15.
    QTest::newRow("letter empties the box, FSB keeps 15")
        << typed({bs, Qt::Key_1, Qt::Key_5, Qt::Key_X}) << ""
        << "15" << true << "1800+";
    // The box holds three characters, so a fourth digit is refused and 150 stays.
    QTest::newRow("fourth digit is refused")
        << typed({bs, Qt::Key_1, Qt::Key_5, Qt::Key_0, Qt::Key_7}) << "150"
        << "150" << true << "2100+";
    QTest::newRow("letter in the full box is refused") << typed({Qt::Key_X}) << "133"
                                                       << "133" << false << "1800+";
    // After the refused letter, Delete at the start empties the whole box instead of removing one
    // character.
    QTest::newRow("Delete after a refused letter empties the box")
        << typed({Qt::Key_X, Qt::Key_Home, Qt::Key_Delete}) << ""
        << "133" << false << "1800+";
    // After typed digits, Delete works normally: Home then Delete turns 150 into 50. Two digits
    // are too short to rate, so 2100+ stays.
    QTest::newRow("Delete after digits edits the box")
        << typed({bs, Qt::Key_1, Qt::Key_5, Qt::Key_0, Qt::Key_Home, Qt::Key_Delete}) << "50"
        << "50" << true << "2100+";
    // In 150 with the cursor at the end, Left puts it after the 5, a lone Shift does not move it,
    // the next Left puts it after the 1, and Delete removes the 5, leaving "10".
    QTest::newRow("cursor keys and Shift keep the digit mark")
        << typed({bs, Qt::Key_1, Qt::Key_5, Qt::Key_0, Qt::Key_Left, Qt::Key_Shift, Qt::Key_Left,
                  Qt::Key_Delete})
        << "10"
        << "10" << true << "2100+";
    // The clipboard holds "50", set in fsbKeys. The paste still empties the box, and the settings
    // keep "1".
    QTest::newRow("Ctrl+V pastes as a non-digit and empties the box")
        << typed({bs, Qt::Key_1, Qt::Key_V}, Qt::ControlModifier) << ""
        << "1" << true << "1800+";
}

void CompactWindowTest::fsbKeys()
{
    QFETCH(QTestEventList, keys);
    QFETCH(QString, box);
    QFETCH(QString, cpufsb);
    QFETCH(bool, fsbTyped);
    QFETCH(QString, rating);

    // Set before the window opens, so the Ctrl+V row pastes known text.
    QGuiApplication::clipboard()->setText(QStringLiteral("50"));
    QVERIFY2(open(QStringLiteral("MINI")), qPrintable(m_missing));
    keys.simulate(Text3);

    QCOMPARE(Text3->text(), box);
    QCOMPARE(settings().cpufsb.toText(NumberFormat::point()), cpufsb);
    QCOMPARE(settings().cpufsb.isText(), fsbTyped);
    QCOMPARE(Label3->text(), rating);
}

void CompactWindowTest::keysAsPlatformsSendThem_data()
{
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("fromStart");
    QTest::addColumn<QString>("box");

    QTest::newRow("Backspace without text still empties the box")
        << Qt::Key_Backspace << QString() << false << "";
    // From Home, Delete removes the first character of 133, leaving "33".
    QTest::newRow("Delete carrying DEL raises no key press")
        << Qt::Key_Delete << QStringLiteral("\x7f") << true << "33";
}

void CompactWindowTest::keysAsPlatformsSendThem()
{
    QFETCH(Qt::Key, key);
    QFETCH(QString, text);
    QFETCH(bool, fromStart);
    QFETCH(QString, box);

    QVERIFY2(open(QStringLiteral("MINI")), qPrintable(m_missing));
    // A refused digit leaves the mark of a digit, so only this key's own code can empty the box.
    QTest::keyClick(Text3, Qt::Key_1);
    if (fromStart)
        QTest::keyClick(Text3, Qt::Key_Home);
    // Built by hand so that the event's text can be empty or DEL, as some platforms send these
    // keys.
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(Text3, &press);

    QCOMPARE(Text3->text(), box);
    // Neither key changes the rating.
    QCOMPARE(Label3->text(), QStringLiteral("1800+"));
}

void CompactWindowTest::ratingAboveLimitKeepsLabel()
{
    QVERIFY2(open(QStringLiteral("MINI")), qPrintable(m_missing));
    // 999 x 11.5 = 11488.5 MHz is rated 16400+.
    QTest::keyClicks(Text3, QStringLiteral("\b999"));
    QCOMPARE(Label3->text(), QStringLiteral("16400+"));

    // 999 x 24 is past the limit. The compact label keeps 16400+, while the main window's Label3
    // shows BAD+.
    QVERIFY(choose(Combo2, QStringLiteral("24")));

    QCOMPARE(Label3->text(), QStringLiteral("16400+"));
    QCOMPARE(m_f->text(QStringLiteral("Label3")), QStringLiteral("BAD+"));
}

void CompactWindowTest::multiplierItemsReadWithOwnSeparator_data()
{
    QTest::addColumn<QString>("commandLine");
    QTest::addColumn<QChar>("separator");
    QTest::addColumn<bool>("commaLocale");

    // The separator comes from the window, not from the locale: formmini always shows '.', and
    // formminieur always shows ','.
    QTest::newRow("formmini 11.5 under a point locale") << "mini" << QChar(u'.') << false;
    QTest::newRow("formmini 11.5 under a comma locale") << "mini" << QChar(u'.') << true;
    QTest::newRow("formminieur 11,5 under a point locale") << "minieur" << QChar(u',') << false;
    QTest::newRow("formminieur 11,5 under a comma locale") << "minieur" << QChar(u',') << true;
}

void CompactWindowTest::multiplierItemsReadWithOwnSeparator()
{
    QFETCH(QString, commandLine);
    QFETCH(QChar, separator);
    QFETCH(bool, commaLocale);

    const NumberFormat format = commaLocale ? NumberFormat::comma() : NumberFormat::point();
    QVERIFY2(open(commandLine, format), qPrintable(m_missing));
    // 5 to 24 in half steps: (24 - 5) / 0.5 + 1 = 39 items.
    QCOMPARE(Combo2->count(), 39);
    QCOMPARE(Combo2->itemText(0), QStringLiteral("5"));
    QCOMPARE(Combo2->itemText(1), QStringLiteral("5") + separator + u'5');
    QCOMPARE(Combo2->itemText(38), QStringLiteral("24"));

    QVERIFY(choose(Combo2, QStringLiteral("24")));
    // 133 x 24 = 3192 MHz is rated 3800+.
    QCOMPARE(Label3->text(), QStringLiteral("3800+"));
    QVERIFY(choose(Combo2, QStringLiteral("11") + separator + u'5'));

    QVERIFY(settings().multi.isNumber());
    QCOMPARE(settings().multi.toNumber(format), 11.5);
    QCOMPARE(Label3->text(), QStringLiteral("1800+"));
    // 133 x 11.5 = 1529.5 MHz, which the main window shows as 1529MHz.
    QCOMPARE(mainText("Label4"), QStringLiteral("1529MHz"));
}

void CompactWindowTest::closingReturnsToMainWindow_data()
{
    // A click on BACK, a key on BACK as it holds the focus at opening, or the close box.
    QTest::addColumn<int>("key"); // 0: a mouse click; -1: the close box
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");

    QTest::newRow("BACK clicked") << 0 << Qt::KeyboardModifiers();
    QTest::newRow("Space on BACK") << int(Qt::Key_Space) << Qt::KeyboardModifiers();
    QTest::newRow("Enter on BACK") << int(Qt::Key_Return) << Qt::KeyboardModifiers();
    QTest::newRow("keypad Enter on BACK")
        << int(Qt::Key_Enter) << Qt::KeyboardModifiers(Qt::KeypadModifier);
    QTest::newRow("close box") << -1 << Qt::KeyboardModifiers();
}

void CompactWindowTest::closingReturnsToMainWindow()
{
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);

    QVERIFY2(open(QStringLiteral("MINI")), qPrintable(m_missing));
    if (key == 0) {
        QTest::mouseClick(Command1, Qt::LeftButton);
    } else if (key < 0) {
        window->close();
    } else {
        // The window has to be active for BACK to hold the focus and receive the key.
        QApplication::setActiveWindow(window);
        QVERIFY(Command1->hasFocus());
        QTest::keyClick(Command1, Qt::Key(key), modifiers);
    }

    // A key presses the button as a user sees it pressed: the click comes a moment later.
    QTRY_VERIFY(!m_f->app->compactWindow());
    QCOMPARE(visibleWindows(), QStringList{QStringLiteral("Form1")});
    // After closing, the main window shows the start setting of 133 x 11.5.
    QCOMPARE(m_f->text(QStringLiteral("Label3")), QStringLiteral("1800+"));
    QCOMPARE(mainText("Label4"), QStringLiteral("1529MHz"));
    // The dials show the setting the rating is for.
    QCOMPARE(mainText("Label1"), QStringLiteral("133MHz"));
    QCOMPARE(mainText("Label2"), QStringLiteral("11.5x"));
    // Back to 0 once the compact window is gone.
    QVERIFY(settings().fmopen.equals(0, NumberFormat::point()));
    QCOMPARE(m_f->ends, 0);
    QVERIFY(!m_f->app->hasEnded());
}

void CompactWindowTest::commandLineWindowEndsProgram_data()
{
    QTest::addColumn<QString>("commandLine");
    QTest::addColumn<bool>("byBack");

    QTest::newRow("mini by BACK") << "mini" << true;
    QTest::newRow("mini by its close box") << "mini" << false;
    QTest::newRow("minieur by BACK") << "minieur" << true;
    QTest::newRow("minieur by its close box") << "minieur" << false;
}

void CompactWindowTest::commandLineWindowEndsProgram()
{
    QFETCH(QString, commandLine);
    QFETCH(bool, byBack);

    // A window opened from the command line has no main window to return to, so closing it in
    // either way ends the program and leaves no window visible.
    QVERIFY2(open(commandLine), qPrintable(m_missing));
    QCOMPARE(m_f->ends, 0);
    if (byBack)
        QTest::mouseClick(Command1, Qt::LeftButton);
    else
        window->close();

    QCOMPARE(m_f->ends, 1);
    QVERIFY(m_f->app->hasEnded());
    QCOMPARE(visibleWindows(), QStringList());
}

void CompactWindowTest::coreChoiceWritesTheWholePreset_data()
{
    QTest::addColumn<QString>("core");
    QTest::addColumn<QString>("summary");

    QTest::newRow("AMD64 is an Athlon64 on Socket 754")
        << "AMD64"
        << "AMD Athlon64 2700+, 1024KB L2, 266MHz bus, Socket 754 interface";
    QTest::newRow("Barton brings its 512 KB")
        << "Barton"
        << "AMD AthlonXP 2000+, 512KB L2, 266MHz bus, Socket A interface";
    QTest::newRow("Morgan is a Duron with 64 KB")
        << "Morgan"
        << "AMD Duron 1400+, 64KB L2, 266MHz bus, Socket A interface";
    QTest::newRow("T-Bred takes the Palomino/Thoroughbred preset")
        << "T-Bred"
        << "AMD AthlonXP 1800+, 256KB L2, 266MHz bus, Socket A interface";
}

void CompactWindowTest::coreChoiceWritesTheWholePreset()
{
    QFETCH(QString, core);
    QFETCH(QString, summary);

    QVERIFY2(open(QStringLiteral("MINI")), qPrintable(m_missing));
    QVERIFY(choose(Combo1, core));
    // The chosen core's full summary appears in the main window's Label5 once BACK is pressed.
    QTest::mouseClick(Command1, Qt::LeftButton);
    QCOMPARE(mainText("Label5"), summary);
}

void CompactWindowTest::backShowsOneSetting_data()
{
    // A CPU type chosen first (or none), then what the compact window is given: "core:NAME",
    // "fsb:TYPED" (keys into the emptied box) or "multi:ITEM".
    QTest::addColumn<QString>("chooser");
    QTest::addColumn<QStringList>("steps");

    QTest::newRow("nothing changed") << QString() << QStringList();
    // OptionN names a button in the chooser window Form2. The row names say which core each one
    // stands for.
    QTest::newRow("Barton chosen, nothing changed") << "Option3" << QStringList();
    QTest::newRow("AMD64 in the window after Barton") << "Option3" << QStringList{"core:AMD64"};
    QTest::newRow("FSB typed, then a key on the dial would follow")
        << QString() << QStringList{"fsb:211"};
    QTest::newRow("Barton in the window at 200 x 11")
        << "Option1" << QStringList{"core:Barton", "fsb:200", "multi:11"};
    QTest::newRow("FSB below the dial's range") << QString() << QStringList{"fsb:99", "multi:12.5"};
    QTest::newRow("FSB with a leading zero") << "Option5" << QStringList{"fsb:099", "core:Morgan"};
    QTest::newRow("FSB of one digit is invalid") << QString() << QStringList{"fsb:5"};
    QTest::newRow("multiplier at the top, FSB above the dial")
        << QString() << QStringList{"multi:24", "fsb:350"};
    QTest::newRow("several cores, the last one counts")
        << "Option2" << QStringList{"core:AMD64", "core:T-Bred", "multi:16.5", "core:Morgan"};
    QTest::newRow("multiplier of the lowest item") << "Option3" << QStringList{"multi:5"};
}

void CompactWindowTest::backShowsOneSetting()
{
    QFETCH(QString, chooser);
    QFETCH(QStringList, steps);

    m_f = std::make_unique<Fixture>();
    if (!chooser.isEmpty()) {
        // Waits for the chooser's Timer1 to stop before clicking the option, then clicks Command1.
        const auto onChooser = whenModal(QStringLiteral("Form2"), [&](QWidget *window) {
            FIND_CHILD(QTimer, preselection, window, "Timer1");
            QTRY_VERIFY(!preselection->isActive());
            QVERIFY(click(window, chooser));
            QVERIFY(click(window, "Command1"));
        });
        // The click that opens the chooser, made only after its poll is scheduled.
        QVERIFY(click(m_f->main(), "Command1"));
    }
    QVERIFY(click(m_f->main(), "Label9"));
    QVERIFY2(findControls(), qPrintable(m_missing));

    QString core = QStringLiteral("palomino"); // the compact window starts as a Palomino
    for (const QString &step : steps) {
        const QString value = step.section(u':', 1);
        if (step.startsWith(u"core:")) {
            QVERIFY(choose(Combo1, value));
            // Kept in the form that CorePresets::coreTypeFromName takes: T-Bred becomes
            // thoroughbred, and other names are lower-cased.
            core = value == u"T-Bred" ? QStringLiteral("thoroughbred") : value.toLower();
        } else if (step.startsWith(u"fsb:")) {
            // The box gets the focus first so that the key clicks reach it.
            Text3->setFocus();
            QTest::keyClick(Text3, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(Text3, Qt::Key_Backspace); // empties the box
            QTest::keyClicks(Text3, value);
            QCOMPARE(Text3->text(), value);
        } else {
            QVERIFY(choose(Combo2, value));
        }
    }
    QTest::mouseClick(Command1, Qt::LeftButton);
    QCOMPARE(visibleWindows(), QStringList{QStringLiteral("Form1")});

    // The terminal rates what the dials' texts say, for the core last chosen.
    const QString fsb = mainText("Label1").chopped(3);
    // chopped(3) drops "MHz" and chopped(1) drops "x". The comparison below checks that the first
    // suffix really was MHz.
    const QString multiplier = mainText("Label2").chopped(1);
    QCOMPARE(mainText("Label1"), fsb + QStringLiteral("MHz"));
    const Queries::NumberReading fsbRead = Queries::readNumber(fsb);
    const Queries::NumberReading multiRead = Queries::readNumber(multiplier);
    QCOMPARE(fsbRead.status, Queries::NumberReading::Read);
    QCOMPARE(multiRead.status, Queries::NumberReading::Read);
    // The terminal's rate is given the same core and the dials' texts. The main window's rating,
    // clock and summary must match its result.
    const Queries::RateResult terminal =
        Queries::rate({CorePresets::coreTypeFromName(core), fsbRead.setting, multiRead.setting});
    QCOMPARE(mainText("Label3"), terminal.rating.text);
    QCOMPARE(mainText("Label4"), terminal.rating.clock);
    QCOMPARE(mainText("Label5"), terminal.rating.summaryText());

    // Each dial stands where it reads back as its text, or at the end the value lies beyond.
    FIND_CHILD(RotaryDial, knob1, m_f->main(), "knob1");
    FIND_CHILD(RotaryDial, knob2, m_f->main(), "knob2");
    const double fsbValue = fsbRead.value;
    // The FSB dial is clamped to its range: 350 sits at MaxFsb and 99 at MinFsb. The multiplier
    // dial must match its text exactly.
    QCOMPARE(double(DialMapping::FsbForPosition(knob1->position())),
             qBound<double>(DialMapping::MinFsb, fsbValue, DialMapping::MaxFsb));
    QCOMPARE(DialMapping::MultiplierForPosition(knob2->position()), multiRead.value);

    // The copied line is the same setting.
    QVERIFY(QApplication::clipboard());
    m_f->main()->activateWindow();
    // A valid rating gives the summary, " @ " and the clock. An invalid one gives the rating text,
    // ", " and the clock. Both end with the setting, for example " (133MHz × 11.5x)".
    QCOMPARE(m_f->main()->resultLine(),
             (terminal.rating.valid ? mainText("Label5") + QStringLiteral(" @ ")
                                    : mainText("Label3") + QStringLiteral(", ")) +
                 mainText("Label4") + QStringLiteral(" (%1MHz \u00d7 %2x)").arg(fsb, multiplier));
}

void CompactWindowTest::backShowsItsFocus()
{
    QVERIFY2(open(QStringLiteral("MINI")), qPrintable(m_missing));
    // The grabs are taken only once the window is shown on screen.
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QVERIFY(Command1->hasFocus());
    const QImage focused = Command1->grab().toImage();
    Text3->setFocus();
    QVERIFY(!Command1->hasFocus());
    const QImage unfocused = Command1->grab().toImage();
    QVERIFY2(focused != unfocused, "BACK looks the same with and without the focus");
}

void CompactWindowTest::frameHasCaptionAndCloseBoxOnly()
{
    QVERIFY2(open(QStringLiteral("mini")), qPrintable(m_missing));
    const Qt::WindowFlags flags = window->windowFlags();
    QVERIFY(flags.testFlag(Qt::Tool));
    QVERIFY(flags.testFlag(Qt::WindowTitleHint));
    QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(flags.testFlag(Qt::CustomizeWindowHint));
    QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
    // Not resizable: one size only.
    QCOMPARE(window->minimumSize(), window->maximumSize());
    // 268 x 202, the compact window's size in the layout table.
    QCOMPARE(window->size(), QSize(268, 202));
}

void CompactWindowTest::minimisedProgramStaysInTheTaskBar()
{
    QVERIFY2(open(QStringLiteral("MINI")), qPrintable(m_missing));
    QVERIFY(!m_f->main()->isVisible());
    QVERIFY(window->windowFlags().testFlag(Qt::Tool)); // out of the task bar while shown

    window->showMinimized();
    // Minimised, with the main window hidden, the program lives in the task bar.
    QTRY_VERIFY(!window->windowFlags().testFlag(Qt::Tool));
    QVERIFY(window->isVisible());
    QVERIFY(window->isMinimized());
    // The same window object is kept while minimised, not rebuilt.
    QCOMPARE(m_f->app->compactWindow(), window);

    window->showNormal();
    QTRY_VERIFY(window->windowFlags().testFlag(Qt::Tool));
    QVERIFY(window->isVisible());
    QVERIFY(!window->isMinimized());
    // Restoring the window keeps its state, including the start rating.
    QCOMPARE(Label3->text(), QStringLiteral("1800+"));
    QCOMPARE(m_f->ends, 0);
}

void CompactWindowTest::drawnToolFrame()
{
    // Where the window system's frame would offer more (Wayland), the window draws its own:
    // the caption and a close box, no other button.
    QWidget window(nullptr, Qt::Tool | Qt::FramelessWindowHint);
    window.setWindowTitle(QStringLiteral("Korvalo Mini"));
    window.setFixedSize(268, 224);
    auto *bar = new ToolTitleBar(&window);
    window.show();
    // The bar spans the full width at the top of the window.
    QCOMPARE(bar->geometry(), QRect(0, 0, 268, ToolTitleBar::Height));
    const auto buttons = bar->findChildren<QAbstractButton *>();
    QCOMPARE(buttons.size(), 1);
    QCOMPARE(buttons.first()->objectName(), QStringLiteral("closeBox"));
    // The close box is the only button, and clicking it hides the window.
    QTest::mouseClick(buttons.first(), Qt::LeftButton);
    QVERIFY(!window.isVisible());
}

QTEST_MAIN(CompactWindowTest)
#include "tst_compactwindow.moc"
