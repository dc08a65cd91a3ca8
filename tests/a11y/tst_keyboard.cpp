/*
 * Checks that the program's windows can be used by keyboard and by assistive technology: the Tab
 * order of each window, arrow keys inside option groups, activating main window controls by Space,
 * Enter or the accessible press action, the path from the about window's contact line to the
 * secret window, and the accessible names, descriptions and values of the dials and labels. Each
 * test builds its own Fixture, whose `ends` counts how often the program ended. Modal windows are
 * driven from callbacks handed to whenModal, because activating their opener does not return until
 * they close. Only the compact window is opened without a modal loop.
 */
#include "support/korvalotest.h"
#include "widgets/clicklabel.h"
#include "widgets/rotarydial.h"
#include "windows/compactwindow.h"
#include "windows/mainwindow.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAccessibleValueInterface>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

using namespace KorvaloTest;

namespace {

// Gives an empty string when nothing in the window has focus, so a walk that loses focus records
// an empty entry instead of stopping.
QString focusName(QWidget *window)
{
    QWidget *focus = window->focusWidget();
    return focus ? focus->objectName() : QString();
}

// Gives an empty string for an object that has no accessible interface, so callers can compare it
// directly with an expected text.
QString accessibleText(QObject *object, QAccessible::Text which)
{
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(object);
    return iface ? iface->text(which) : QString();
}

// Walks the Tab chain from the focus the window opened with, once round. At every stop the
// control must have a name for a screen reader.
QStringList walkTabChain(QWidget *window, int stops)
{
    // Starts with the opening focus, so with `stops` set to the order's length minus one a full
    // round ends on the first name again. For the stock chart, {"Command1","Option3","Command1"}
    // gives two Tabs.
    QStringList seen{focusName(window)};
    for (int i = 0; i < stops; ++i) {
        QWidget *focus = window->focusWidget();
        if (!focus)
            break;
        const QString name = accessibleText(focus, QAccessible::Name);
        if (name.isEmpty())
            qWarning("%s has no accessible name", qPrintable(focus->objectName()));
        // Stops at a closed window or a nameless control; the shorter list that results then fails
        // the comparison in tabOrder.
        if (!window->isVisible() || name.isEmpty())
            break;
        // The Tab goes to the focused control itself, as a user's key would.
        QTest::keyClick(focus, Qt::Key_Tab);
        seen.append(focusName(window));
    }
    return seen;
}

enum class Activation { Space, Enter, PressAction };

// Press action goes through the control's accessible action interface, the way a screen reader
// presses a control, instead of through a key event.
void activate(QWidget *control, Activation how)
{
    switch (how) {
    case Activation::Space:
        QTest::keyClick(control, Qt::Key_Space);
        break;
    case Activation::Enter:
        QTest::keyClick(control, Qt::Key_Return);
        break;
    case Activation::PressAction: {
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(control);
        // On failure QVERIFY records the failure and returns from this helper only.
        QVERIFY(iface && iface->actionInterface());
        iface->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        break;
    }
    }
}

} // namespace

// Every slot pair follows the QTest data-driven pattern: the `_data` slot adds columns and rows,
// and the slot of the same name fetches one row per run.
class KeyboardTest : public QObject
{
    Q_OBJECT

private slots:
    void tabOrder_data();
    void tabOrder();
    void arrowsWalkTheOptions_data();
    void arrowsWalkTheOptions();
    void mainWindowControlsAct_data();
    void mainWindowControlsAct();
    void contactLineLeadsToSecretWindow();
    void dialDescriptionsFollowTheDials_data();
    void dialDescriptionsFollowTheDials();
    void dialValueSetsTheDial_data();
    void dialValueSetsTheDial();
    void labelsReadAsTheyShow_data();
    void labelsReadAsTheyShow();

private:
    // Its `opened` list is emptied at the start of mainWindowControlsAct and then compared in size
    // with the expected count of opened sites.
    BrowserStub m_urls;
};

void KeyboardTest::tabOrder_data()
{
    // `opener`: the main window's control that Space opens the window with; none for the main
    // window itself. `order`: the focus at opening, then after each Tab, back round to it.
    // `closer`: the control that Space takes the window away with.
    QTest::addColumn<QString>("opener");
    QTest::addColumn<QString>("window");
    QTest::addColumn<QStringList>("order");
    QTest::addColumn<QString>("closer");

    // No opener and no closer: the walk runs on the main window directly and leaves it open.
    QTest::newRow("main window: FSB dial, picture buttons, multiplier dial, labels, logo, map")
        << QString() << "Form1"
        << QStringList{"knob1",  "Command1", "Command2", "Command3", "Command4", "knob2",
                       "Label9", "Label6",   "Picture1", "Command5", "knob1"}
        << QString();
    // An option group is one stop, on its current option; the arrows walk inside it.
    QTest::newRow("CPU type chooser: the preselected option, then OK")
        << "Command1"
        << "Form2" << QStringList{"Option2", "Command1", "Option2"} << "Command1";
    // The chart opens with OK focused, and its whole option group is the single stop Option3.
    QTest::newRow("stock chart: opens on OK, then the options")
        << "Command2"
        << "Form3" << QStringList{"Command1", "Option3", "Command1"} << "Command1";
    QTest::newRow("decoder: the three code lines, then OK")
        << "Command3"
        << "Form4" << QStringList{"Text1", "Text2", "Text3", "Command1", "Text1"} << "Command1";
    QTest::newRow("about: opens on OK, then the contact line")
        << "Command4"
        << "Form5" << QStringList{"Command1", "Label5", "Command1"} << "Command1";
    // The compact window is not modal: Label9 swaps it in for the main window, and BACK (Command1)
    // brings the main window back.
    QTest::newRow("compact window: BACK, FSB box, multiplier list, core list")
        << "Label9"
        << "formmini" << QStringList{"Command1", "Text3", "Combo2", "Combo1", "Command1"}
        << "Command1";
}

// Opens the row's window, walks its Tab chain once round, then closes it with Space on `closer`,
// checking that the program never ended.
void KeyboardTest::tabOrder()
{
    QFETCH(QString, opener);
    QFETCH(QString, window);
    QFETCH(QStringList, order);
    QFETCH(QString, closer);
    Fixture f;

    QStringList seen;
    bool closedByKey = false;
    // Shared by the three opening paths below, so the walk and the closing are the same whether
    // the window is the main one, modal or compact.
    const auto walk = [&](QWidget *w) {
        // The chooser moves the focus to the current core type shortly after it opens.
        if (auto *preselect = w->findChild<QTimer *>(QStringLiteral("Timer1"));
            preselect && window == u"Form2")
            QTRY_VERIFY(!preselect->isActive());
        QTRY_VERIFY(w->focusWidget());
        seen = walkTabChain(w, int(order.size()) - 1);
        if (closer.isEmpty())
            return;
        // The closer gets the focus explicitly, because the walk may have left it elsewhere.
        FIND_CHILD(QWidget, close, w, closer);
        close->setFocus();
        QTest::keyClick(close, Qt::Key_Space);
        QTRY_VERIFY(!w->isVisible());
        // Set only after the window has really gone, so a failed close shows up in the comparison
        // at the end.
        closedByKey = true;
    };

    QWidget *openerControl = opener.isEmpty() ? nullptr : f.main()->findChild<QWidget *>(opener);
    // An empty opener stands for the main window and needs no lookup.
    QVERIFY2(opener.isEmpty() || openerControl, qPrintable(missing("QWidget", f.main(), opener)));
    if (opener.isEmpty()) {
        walk(f.main());
    } else if (window == u"formmini") {
        activate(openerControl, Activation::Space);
        CompactWindow *compact = f.app->compactWindow();
        QVERIFY(compact);
        QVERIFY(!f.main()->isVisible());
        // Makes the compact window the active one, so the key clicks in the walk act within it.
        QApplication::setActiveWindow(compact);
        walk(compact);
        // Closing the compact window must bring the main window back.
        QTRY_VERIFY(f.main()->isVisible());
    } else {
        // Set up before activation, because the modal window runs inside the Space release and the
        // walk has to start from there.
        const auto poll = whenModal(window, walk);
        // Space acts on its release, from inside which the modal window runs.
        activate(openerControl, Activation::Space);
        // Waits until the walk has closed the window, or until the poll has stopped without it.
        QTRY_VERIFY(closedByKey || !poll->isActive());
    }

    QCOMPARE(seen, order);
    QCOMPARE(closedByKey, !closer.isEmpty());
    QCOMPARE(f.ends, 0);
}

void KeyboardTest::arrowsWalkTheOptions_data()
{
    // From the option `start`, each key in turn; `visited`: the focus after each key;
    // `checked`: the option chosen at the end, none when empty.
    QTest::addColumn<QString>("opener");
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<QStringList>("visited");
    QTest::addColumn<QString>("checked");

    // Three Down presses, shared by rows that walk three options.
    const QList<int> down3(3, Qt::Key_Down);
    // Down skips Option4 here: the focus goes Option2, Option3, Option5, and each stop is also
    // checked.
    QTest::newRow("chooser: Down walks Morgan to AMD64, selecting as it goes")
        << "Command1"
        << "Form2"
        << "Option1" << down3 << QStringList{"Option2", "Option3", "Option5"} << "Option5";
    QTest::newRow("chooser: Up walks back to Morgan")
        << "Command1"
        << "Form2"
        << "Option5" << QList<int>(3, Qt::Key_Up) << QStringList{"Option3", "Option2", "Option1"}
        << "Option1";
    QTest::newRow("stock chart: from no choice, Down chooses as it goes")
        << "Command2"
        << "Form3"
        << "Option3" << down3 << QStringList{"Option4", "Option5", "Option6"} << "Option6";
    // Space checks Option3 where Down alone would have moved on; the eight Downs that follow give
    // nine entries in all, one per key, ending on Option1.
    QTest::newRow("stock chart: Space chooses, then Down chooses down the first column")
        << "Command2"
        << "Form3"
        << "Option3" << (QList<int>{Qt::Key_Space} << QList<int>(8, Qt::Key_Down))
        << QStringList{"Option3",  "Option4", "Option5",  "Option6", "Option7",
                       "Option15", "Option2", "Option16", "Option1"}
        << "Option1";
    QTest::newRow("stock chart: Right crosses the four columns, choosing as it goes")
        << "Command2"
        << "Form3"
        << "Option3" << QList<int>(3, Qt::Key_Right)
        << QStringList{"Option9", "Option13", "Option18"} << "Option18";
    // The first option stays focused and, with no prior choice, nothing becomes checked, so
    // `checked` is empty.
    QTest::newRow("stock chart: Up from the first option stays and chooses nothing")
        << "Command2"
        << "Form3"
        << "Option3" << QList<int>{Qt::Key_Up} << QStringList{"Option3"} << "";
}

// Opens the row's window, focuses `start`, presses each key and records the focus after it, then
// reports the checked option and closes with OK.
void KeyboardTest::arrowsWalkTheOptions()
{
    QFETCH(QString, opener);
    QFETCH(QString, window);
    QFETCH(QString, start);
    QFETCH(QList<int>, keys);
    QFETCH(QStringList, visited);
    QFETCH(QString, checked);
    Fixture f;
    FIND_CHILD(QWidget, openerControl, f.main(), opener);

    QStringList seen;
    QString chosen;
    bool acted = false;
    const auto poll = whenModal(window, [&](QWidget *w) {
        if (auto *preselect = w->findChild<QTimer *>(QStringLiteral("Timer1"));
            preselect && window == u"Form2")
            QTRY_VERIFY(!preselect->isActive());
        // Focusing `start` is enough to begin: the keys below go to whatever holds the focus.
        FIND_CHILD(QRadioButton, first, w, start);
        first->setFocus();
        // The chooser selects on focus; the chart must start from no choice at all.
        if (window == u"Form3")
            QVERIFY(!first->isChecked());
        for (int key : keys) {
            // Each key goes to the current focus widget, so it acts where the previous key left
            // off.
            QTest::keyClick(w->focusWidget(), Qt::Key(key));
            seen.append(focusName(w));
        }
        // Should several options be checked, the last one in findChildren order is the one
        // reported.
        for (QRadioButton *option : w->findChildren<QRadioButton *>()) {
            if (option->isChecked())
                chosen = option->objectName();
        }
        // Set before closing, so a callback that never ran is told apart from one that ran and
        // found nothing.
        acted = true;
        FIND_CHILD(QWidget, ok, w, "Command1");
        ok->setFocus();
        QTest::keyClick(ok, Qt::Key_Space);
        QTRY_VERIFY(!w->isVisible());
    });
    activate(openerControl, Activation::Space);
    // Waits until the callback has acted, or until the poll has given up.
    QTRY_VERIFY(acted || !poll->isActive());

    QVERIFY(acted);
    QCOMPARE(seen, visited);
    QCOMPARE(chosen, checked);
    QCOMPARE(f.ends, 0);
}

// Rows with an empty `opens` expect no window; they count program ends or opened sites instead.
void KeyboardTest::mainWindowControlsAct_data()
{
    // `opens`: the window that comes up; `ends`: how often the program ends; `urls`: how
    // often the partner site opens.
    QTest::addColumn<QString>("control");
    QTest::addColumn<Activation>("how");
    QTest::addColumn<QString>("opens");
    QTest::addColumn<int>("ends");
    QTest::addColumn<int>("urls");

    QTest::newRow("Space on CPU TYPE opens the chooser")
        << "Command1" << Activation::Space << "Form2" << 0 << 0;
    QTest::newRow("Enter on STOCK CHART opens the chart")
        << "Command2" << Activation::Enter << "Form3" << 0 << 0;
    QTest::newRow("Enter on STEPPING DECODER opens the decoder")
        << "Command3" << Activation::Enter << "Form4" << 0 << 0;
    QTest::newRow("Space on ABOUT opens the about window")
        << "Command4" << Activation::Space << "Form5" << 0 << 0;
    QTest::newRow("Enter on MINI opens the compact window")
        << "Label9" << Activation::Enter << "formmini" << 0 << 0;
    QTest::newRow("press action on MINI opens the compact window")
        << "Label9" << Activation::PressAction << "formmini" << 0 << 0;
    QTest::newRow("Enter on QUIT ends") << "Label6" << Activation::Enter << "" << 1 << 0;
    QTest::newRow("Space on QUIT ends") << "Label6" << Activation::Space << "" << 1 << 0;
    QTest::newRow("press action on QUIT ends")
        << "Label6" << Activation::PressAction << "" << 1 << 0;
    QTest::newRow("Enter on the partner logo opens the site once")
        << "Picture1" << Activation::Enter << "" << 0 << 1;
    QTest::newRow("Space on the partner logo opens the site once")
        << "Picture1" << Activation::Space << "" << 0 << 1;
}

// Activates one main window control in the row's way and checks which window came up, how often
// the program ended and how many sites opened.
void KeyboardTest::mainWindowControlsAct()
{
    QFETCH(QString, control);
    QFETCH(Activation, how);
    QFETCH(QString, opens);
    QFETCH(int, ends);
    QFETCH(int, urls);
    Fixture f;
    // The stub is a member that outlives each row, so earlier rows' sites have to be cleared
    // first.
    m_urls.opened.clear();

    QString opened;
    std::unique_ptr<QTimer> poll;
    // The compact window is not modal, so only modal windows get a poll.
    if (!opens.isEmpty() && opens != u"formmini") {
        poll = whenModal(opens, [&](QWidget *w) {
            opened = w->objectName();
            w->hide(); // back to the main window, whatever the window's own way out
        });
    }
    FIND_CHILD(QWidget, target, f.main(), control);
    target->setFocus();
    activate(target, how);
    // The compact window's name is read straight off the app once it exists, since no modal
    // callback reports it.
    if (opens == u"formmini") {
        QTRY_VERIFY(f.app->compactWindow());
        opened = f.app->compactWindow()->objectName();
    } else if (!opens.isEmpty()) {
        QTRY_COMPARE(opened, opens);
    } else {
        // Whatever the press does is queued at most once; run it, then count.
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }

    QCOMPARE(opened, opens);
    QCOMPARE(f.ends, ends);
    QCOMPARE(m_urls.opened.size(), urls);
}

// The whole chain nests inside the Space on ABOUT: the about window's modal loop, then the message
// box opened by Enter on the contact line, then the secret window. All the results are checked
// only after activate returns.
void KeyboardTest::contactLineLeadsToSecretWindow()
{
    Fixture f;
    QString secretFocus;
    bool escapeKeptItOpen = false;
    bool enterKeptItOpen = false;
    // Enter on the contact line, Enter on the message's OK, and the secret window is up with
    // its one button in focus; Escape does not take it away.
    const auto onSecret = whenModal(QStringLiteral("Form6"), [&](QWidget *secret) {
        QTRY_VERIFY(secret->focusWidget());
        secretFocus = focusName(secret);
        QTest::keyClick(secret->focusWidget(), Qt::Key_Escape);
        escapeKeptItOpen = secret->isVisible();
        // An Enter held on from the message box repeats into this window: it must not end.
        QKeyEvent held(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"),
                       true);
        QApplication::sendEvent(secret->focusWidget(), &held);
        QTest::keyClick(secret->focusWidget(), Qt::Key_Return);
        // Both the held repeat and a fresh Return must leave the window up and the program
        // running.
        enterKeptItOpen = secret->isVisible() && f.ends == 0;
        secret->close();
    });
    // Polls every 10 ms for a modal message box and presses Return on the first one it finds, then
    // stops, so it acts only once.
    const auto onMessage = std::make_unique<QTimer>();
    connect(onMessage.get(), &QTimer::timeout, onMessage.get(), [&] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            onMessage->stop();
            QTest::keyClick(box, Qt::Key_Return);
        }
    });
    onMessage->start(10);
    const auto onAbout = whenModal(QStringLiteral("Form5"), [&](QWidget *about) {
        FIND_CHILD(ClickLabel, contact, about, "Label5");
        contact->setFocus();
        QTest::keyClick(contact, Qt::Key_Return);
        // Still visible here, because the message box and the secret window ran and closed inside
        // the key click.
        QVERIFY(about->isVisible());
        about->hide();
    });
    FIND_CHILD(QWidget, about, f.main(), "Command4");
    activate(about, Activation::Space);

    QCOMPARE(secretFocus, QStringLiteral("Command1"));
    QVERIFY(escapeKeptItOpen);
    QVERIFY(enterKeptItOpen);
    QCOMPARE(f.ends, 0);
}

// Each row turns a dial by keys or writes its position, then checks the position, the description
// and the value read by assistive technology; positions and values differ, e.g. position 67 reads
// 133 MHz.
void KeyboardTest::dialDescriptionsFollowTheDials_data()
{
    QTest::addColumn<NumberFormat>("format");
    QTest::addColumn<QString>("dial");
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<int>("setPosition"); // -1: none
    QTest::addColumn<QString>("description");
    QTest::addColumn<int>("position");
    QTest::addColumn<double>("value"); // what assistive technology reads as the dial's value

    const NumberFormat point = NumberFormat::point();
    const QList<int> none;
    QTest::newRow("FSB at start, before any turn")
        << point << "knob1" << none << -1 << "133 MHz" << 67 << 133.0;
    QTest::newRow("FSB seven PageUp to 200")
        << point << "knob1" << QList<int>(7, Qt::Key_PageUp) << -1 << "200 MHz" << 160 << 200.0;
    // Writing position 160 must give the same description as turning there by keys.
    QTest::newRow("FSB written to 160 by the program")
        << point << "knob1" << none << 160 << "200 MHz" << 160 << 200.0;
    QTest::newRow("FSB Home is clamped to 100 MHz")
        << point << "knob1" << QList<int>{Qt::Key_Home} << -1 << "100 MHz" << 20 << 100.0;
    QTest::newRow("multiplier at start")
        << point << "knob2" << none << -1 << "12.5x" << 145 << 12.5;
    // Only the description follows the comma locale; the accessible value stays 12.5.
    QTest::newRow("multiplier at start, comma locale")
        << NumberFormat::comma() << "knob2" << none << -1 << "12,5x" << 145 << 12.5;
    QTest::newRow("multiplier one Up to 13x")
        << point << "knob2" << QList<int>{Qt::Key_Up} << -1 << "13x" << 150 << 13.0;
    QTest::newRow("multiplier End is 24x")
        << point << "knob2" << QList<int>{Qt::Key_End} << -1 << "24x" << 357 << 24.0;
}

// Keys come first and the written position second, so a row may use either one alone.
void KeyboardTest::dialDescriptionsFollowTheDials()
{
    QFETCH(NumberFormat, format);
    QFETCH(QString, dial);
    QFETCH(QList<int>, keys);
    QFETCH(int, setPosition);
    QFETCH(QString, description);
    QFETCH(int, position);
    QFETCH(double, value);
    Fixture f(format);

    FIND_CHILD(RotaryDial, knob, f.main(), dial);
    knob->setFocus();
    for (int key : keys)
        QTest::keyClick(knob, Qt::Key(key));
    if (setPosition >= 0)
        knob->setPosition(qint16(setPosition));

    QCOMPARE(int(knob->position()), position);
    QCOMPARE(accessibleText(knob, QAccessible::Description), description);
    // Also checks that the number read as the value matches the text of the description.
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(knob);
    QVERIFY(iface && iface->valueInterface());
    QCOMPARE(iface->valueInterface()->currentValue().toDouble(), value);
    // Every dial must also carry a name, whatever its position.
    QVERIFY(!accessibleText(knob, QAccessible::Name).isEmpty());
}

// Values out of range are clamped to the dial's ends and in-between values are rounded to its
// step: FSB 150.4 gives 150, and multiplier 12.7 gives the nearer half step, 12.5.
void KeyboardTest::dialValueSetsTheDial_data()
{
    // A value set through the dial's accessible value, and what the window shows then.
    QTest::addColumn<QString>("dial");
    QTest::addColumn<double>("set");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<double>("value");

    QTest::newRow("FSB 200 MHz") << "knob1" << 200.0 << "Label1"
                                 << "200MHz" << 200.0;
    QTest::newRow("FSB 150.4 MHz is 150") << "knob1" << 150.4 << "Label1"
                                          << "150MHz" << 150.0;
    QTest::newRow("FSB below the dial is 100") << "knob1" << 20.0 << "Label1"
                                               << "100MHz" << 100.0;
    QTest::newRow("FSB above the dial is 300") << "knob1" << 320.0 << "Label1"
                                               << "300MHz" << 300.0;
    QTest::newRow("multiplier 13x") << "knob2" << 13.0 << "Label2"
                                    << "13x" << 13.0;
    QTest::newRow("multiplier 16.5x") << "knob2" << 16.5 << "Label2"
                                      << "16.5x" << 16.5;
    QTest::newRow("multiplier 12.7 is the nearer half step") << "knob2" << 12.7 << "Label2"
                                                             << "12.5x" << 12.5;
    QTest::newRow("multiplier below the dial is 5x") << "knob2" << 0.0 << "Label2"
                                                     << "5x" << 5.0;
    QTest::newRow("multiplier above the dial is 24x") << "knob2" << 145.0 << "Label2"
                                                      << "24x" << 24.0;
}

// Checks the dial's accessible range and step, then sets the row's value and checks the window's
// label and the value read back.
void KeyboardTest::dialValueSetsTheDial()
{
    QFETCH(QString, dial);
    QFETCH(double, set);
    QFETCH(QString, label);
    QFETCH(QString, shown);
    QFETCH(double, value);
    Fixture f;
    FIND_CHILD(RotaryDial, knob, f.main(), dial);
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(knob);
    QVERIFY(iface && iface->valueInterface());
    QAccessibleValueInterface *dialValue = iface->valueInterface();
    const bool fsb = dial == u"knob1";
    // FSB runs 100 to 300 in steps of 1; the multiplier runs 5 to 24 in steps of 0.5.
    QCOMPARE(dialValue->minimumValue().toDouble(), fsb ? 100.0 : 5.0);
    QCOMPARE(dialValue->maximumValue().toDouble(), fsb ? 300.0 : 24.0);
    QCOMPARE(dialValue->minimumStepSize().toDouble(), fsb ? 1.0 : 0.5);

    dialValue->setCurrentValue(set);
    QCOMPARE(f.text(label), shown);
    QCOMPARE(dialValue->currentValue().toDouble(), value);
    // The value text is the plain number, e.g. "12.5", while the label shows "12.5x".
    QCOMPARE(iface->text(QAccessible::Value), QString::number(value));
}

// Each label's accessible name must equal its shown text, both at the start and after the
// multiplier changes.
void KeyboardTest::labelsReadAsTheyShow_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("afterTurn"); // after the multiplier dial is set to 13x

    QTest::newRow("rating") << "Label3"
                            << "2000+"
                            << "2100+";
    QTest::newRow("clock") << "Label4"
                           << "1662MHz"
                           << "1729MHz";
    QTest::newRow("summary") << "Label5"
                             << "AMD AthlonXP 2000+, 256KB L2, 266MHz bus, Socket A interface"
                             << "AMD AthlonXP 2100+, 256KB L2, 266MHz bus, Socket A interface";
    QTest::newRow("multiplier text") << "Label2"
                                     << "12.5x"
                                     << "13x";
}

// Compares the label's text and its accessible name before and after the multiplier dial is set to
// 13 through its accessible value.
void KeyboardTest::labelsReadAsTheyShow()
{
    QFETCH(QString, label);
    QFETCH(QString, start);
    QFETCH(QString, afterTurn);
    Fixture f;
    FIND_CHILD(QLabel, shown, f.main(), label);
    FIND_CHILD(RotaryDial, knob2, f.main(), "knob2");

    QCOMPARE(shown->text(), start);
    QCOMPARE(accessibleText(shown, QAccessible::Name), start);
    // Through the dial's value, as assistive technology turns it.
    QAccessibleInterface *dial = QAccessible::queryAccessibleInterface(knob2);
    QVERIFY(dial && dial->valueInterface());
    // Turns the dial the way assistive technology would; the labels must follow without any key or
    // mouse event.
    dial->valueInterface()->setCurrentValue(13);
    QCOMPARE(shown->text(), afterTurn);
    QCOMPARE(accessibleText(shown, QAccessible::Name), afterTurn);
}

// Builds a QApplication and runs every slot of KeyboardTest.
QTEST_MAIN(KeyboardTest)
#include "tst_keyboard.moc"
