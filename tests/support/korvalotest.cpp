/*
 * Supports the Qt Widgets tests of the application. Fixture starts a KorvaloApp whose end callback
 * only bumps a counter. The lookup helpers turn a missing control into a false result or a text
 * that names it. The modal helpers poll a timer for a modal window, so a test acts on it inside
 * that window's own event loop while the click that opened it blocks. openFromMain chains these
 * steps: schedule the poll, click the main window's button, run the test's code, close with the OK
 * picture.
 */
#include "support/korvalotest.h"

#include "widgets/rotarydial.h"
#include "windows/mainwindow.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QDesktopServices>
#include <QLabel>
#include <QPointer>
#include <QRadioButton>
#include <QSignalSpy>
#include <QWidget>

namespace KorvaloTest {

QString missing(const char *type, const QObject *root, const QString &name)
{
    // Gives "no QLabel called Label9 in" followed by the root's object name, or by "nothing" for a
    // null root.
    return QStringLiteral("no %1 called %2 in %3")
        .arg(QLatin1String(type), name, root ? root->objectName() : QStringLiteral("nothing"));
}

Fixture::Fixture(const NumberFormat &format, const QString &commandLine)
{
    app = std::make_unique<KorvaloApp>(commandLine, format, [this] { ++ends; });
    app->start();
    // Only the plain start shows the main window, so only then is it made active.
    if (commandLine.isEmpty())
        QApplication::setActiveWindow(main());
}

Fixture::~Fixture()
{
    // The app is reset first so that the deferred deletions its teardown posts are there for the
    // next line to deliver.
    app.reset();
    // A closed compact window is freed later; let that happen inside this test.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

MainWindow *Fixture::main() const
{
    return app->mainWindow();
}

QString Fixture::text(const QString &label) const
{
    return labelText(main(), label);
}

QStringList Fixture::state() const
{
    // Values are always written with the point format, so two snapshots compare equal whatever
    // format the fixture was started with.
    const NumberFormat format = NumberFormat::point();
    const CpuSettings &s = settings();
    const auto field = [&](const char *name, const SettingValue &value) {
        static const char *const kinds[] = {"empty", "number", "text"};
        return QStringLiteral("%1 %2 '%3'")
            .arg(QLatin1String(name), QLatin1String(kinds[int(value.kind())]),
                 value.toText(format));
    };
    QStringList state{field("multi", s.multi),
                      field("cpufsb", s.cpufsb),
                      QStringLiteral("cputype %1").arg(int(s.cputype)),
                      field("l2", s.l2),
                      field("interface", s.interface),
                      field("amd64", s.amd64),
                      field("chosenspeed", s.chosenspeed),
                      field("fmopen", s.fmopen)};
    for (const char *dial : {"knob1", "knob2"}) {
        const auto *knob = main()->findChild<RotaryDial *>(QLatin1String(dial));
        // The colour is printed as six hex digits with leading zeros, 0xff as 0000ff; a missing
        // dial adds a bracketed line naming it instead of failing.
        state << (knob ? QStringLiteral("%1 at %2 in %3")
                             .arg(QLatin1String(dial))
                             .arg(knob->position())
                             .arg(knob->colour(), 6, 16, QLatin1Char('0'))
                       : u'<' + missing("RotaryDial", main(), QLatin1String(dial)) + u'>');
    }
    for (const char *label : {"Label1", "Label2", "Label3", "Label4", "Label5"})
        state << text(QLatin1String(label));
    return state;
}

QString labelText(const QObject *root, const QString &name)
{
    const auto *label = root ? root->findChild<QLabel *>(name) : nullptr;
    // A null root and a missing label give the same bracketed message, so a comparison fails
    // showing what was looked for.
    return label ? label->text() : QLatin1Char('<') + missing("QLabel", root, name) + u'>';
}

bool click(const QObject *root, const QString &name, Qt::MouseButton button)
{
    auto *widget = root ? root->findChild<QWidget *>(name) : nullptr;
    if (!widget)
        return false;
    // A radio button takes clicks on its indicator and caption only.
    const QPoint at = qobject_cast<QRadioButton *>(widget) ? QPoint(6, widget->height() / 2)
                                                           : widget->rect().center();
    // With no keyboard modifiers; a radio button is hit 6 pixels in from its left edge, halfway
    // down.
    QTest::mouseClick(widget, button, {}, at);
    return true;
}

bool choose(QComboBox *list, const QString &item)
{
    const int row = list ? list->findText(item) : -1;
    if (row < 0)
        return false;
    // The spy exists before the popup opens, so the activation that Enter causes is counted;
    // success needs exactly one activation and the item showing afterwards.
    QSignalSpy chosen(list, &QComboBox::activated);
    list->showPopup();
    list->view()->setCurrentIndex(list->model()->index(row, 0));
    QTest::keyClick(list->view(), Qt::Key_Return);
    return chosen.count() == 1 && list->currentText() == item;
}

QStringList visibleWindows()
{
    QStringList names;
    const auto windows = QApplication::topLevelWidgets();
    for (const QWidget *window : windows) {
        if (window->isVisible())
            names.append(window->objectName());
    }
    return names;
}

namespace {

std::unique_ptr<QTimer> pollForModal(std::function<bool(QWidget *)> matches,
                                     std::function<void(QWidget *)> act, bool hideAfter,
                                     const QString &what)
{
    // The caller owns the timer; destroying it stops the polling.
    auto poll = std::make_unique<QTimer>();
    QTimer *timer = poll.get();
    // The five-second deadline runs from the poll's creation, not from its first tick.
    const QDeadlineTimer deadline(5000);
    QObject::connect(timer, &QTimer::timeout, timer, [=] {
        // QPointer turns null if `act` deletes the window, so the hide below then skips it.
        QPointer<QWidget> modal = QApplication::activeModalWidget();
        if (modal && modal->isVisible() && matches(modal)) {
            // Stopped before `act`, so a tick during any event processing inside `act` cannot
            // match the same window again.
            timer->stop();
            act(modal);
            if (hideAfter && modal && modal->isVisible())
                modal->hide();
        } else if (deadline.hasExpired()) {
            timer->stop();
            // Hiding whatever is modal ends its event loop, so the blocked click returns and the
            // failure is reported instead of the test hanging.
            if (QWidget *stuck = QApplication::activeModalWidget())
                stuck->hide();
            QTest::qFail(qPrintable(QStringLiteral("no modal window %1 came up").arg(what)),
                         __FILE__, __LINE__);
        }
    });
    timer->start(10);
    return poll;
}

} // namespace

std::unique_ptr<QTimer> whenModal(const QString &name, std::function<void(QWidget *)> act)
{
    return pollForModal([name](QWidget *w) { return w->objectName() == name; }, std::move(act),
                        true, name);
}

std::unique_ptr<QTimer> whenModalWhere(std::function<bool(QWidget *)> matches,
                                       std::function<void(QWidget *)> act)
{
    return pollForModal(std::move(matches), std::move(act), false,
                        QStringLiteral("of the type asked for"));
}

BrowserStub::BrowserStub()
{
    QDesktopServices::setUrlHandler(scheme(), this, "open");
}

BrowserStub::~BrowserStub()
{
    QDesktopServices::unsetUrlHandler(scheme());
}

QString BrowserStub::scheme()
{
    return QUrl(QStringLiteral(KORVALO_PARTNER_URL)).scheme();
}

QWidget *openFromMain(Fixture &f, const QString &name, const QString &button,
                      const std::function<void(QWidget *)> &whileOpen)
{
    QWidget *shown = nullptr;
    // `shown` is captured by reference; the lambda only runs while this function waits inside the
    // click below, so the variable is still alive.
    const auto poll = whenModal(name, [&](QWidget *modal) {
        shown = modal;
        whileOpen(modal);
        // A failed QVERIFY returns from this lambda only; whenModal then hides the window left
        // open.
        if (modal->isVisible())
            QVERIFY(click(modal, QStringLiteral("Command1")));
        const bool okClosedIt = !modal->isVisible();
        if (!okClosedIt)
            modal->hide(); // fail the test rather than hang it
        QVERIFY2(okClosedIt, "the OK picture left the window on the screen");
    });
    // The click returns only when the modal loop ends, and `poll` lives until then; if no window
    // came up, `shown` stays null.
    if (!click(f.main(), button))
        QTest::qFail(qPrintable(missing("picture button", f.main(), button)), __FILE__, __LINE__);
    return shown;
}

} // namespace KorvaloTest
