#pragma once

// What the window tests share: the program as it starts, lookups of controls by their
// designer names that fail the test instead of crashing it, the way into modal windows, and a
// stand-in for the user's browser.

#include "cpu_settings.h"
#include "korvaloapp.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include <functional>
#include <memory>

class MainWindow;
class QComboBox;
class QWidget;

// Declares `var` as the `Type` child of `root` called `name`; a missing one fails the test
// with the name it looked for. Used in test functions and in the lambdas they hand to
// whenModal, like QVERIFY.
#define FIND_CHILD(Type, var, root, name)                                                          \
    Type *const var = (root)->findChild<Type *>(name);                                             \
    QVERIFY2(var, qPrintable(KorvaloTest::missing(#Type, (root), (name))))

namespace KorvaloTest {

QString missing(const char *type, const QObject *root, const QString &name);

// The program as it starts, ending into a counter instead of the process. An empty command
// line starts the main window; "mini" and "minieur" a compact window.
struct Fixture
{
    explicit Fixture(const NumberFormat &format = NumberFormat::point(),
                     const QString &commandLine = QString());
    ~Fixture();

    MainWindow *main() const;
    SettingsModel &model() const { return app->model(); }
    const CpuSettings &settings() const { return app->model().settings(); }
    // Changes settings without rating them, as a test's set-up.
    void write(const std::function<void(CpuSettings &)> &change) const
    {
        app->model().write(change);
    }
    // The main window's label text; a missing label gives a text that names it, so the
    // comparison fails saying so.
    QString text(const QString &label) const;
    // Everything a cancelled window must leave as it was: every settings field (kind and
    // text), both dials (position and colour) and the texts of the main window.
    QStringList state() const;

    int ends = 0;
    std::unique_ptr<KorvaloApp> app;
};

// One package's three lines as printed (blanks left out) and the thirteen texts they decode to.
inline const QString ExampleCode = QStringLiteral("AXDA2400DKV3C");
inline const QString ExampleSerial = QStringLiteral("7654321260789X");
inline const QString ExampleStepping = QStringLiteral("AIUHB0310MPMW");
inline const QStringList ExampleDecoded = {"CPU type: Thoroughbred, 0.13u",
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

// A label's text, or a text that names the missing label.
QString labelText(const QObject *root, const QString &name);

// Clicks the named control as a user would (a radio button on its indicator). False when
// there is no such control: QVERIFY(click(...)).
[[nodiscard]] bool click(const QObject *root, const QString &name,
                         Qt::MouseButton button = Qt::LeftButton);

// Highlights the item in the open list and takes it with Enter, as a user would.
[[nodiscard]] bool choose(QComboBox *list, const QString &item);

// The object names of the top-level windows on the screen.
QStringList visibleWindows();

// Runs `act` on the modal window called `name` from inside its own event loop, as soon as it
// is up. Schedule it before the click that opens the window, since that click blocks until the
// window goes, and keep the returned timer alive until then. A window that `act` leaves open
// (a failed check) is hidden, and after a few seconds whatever is modal is hidden too, so a
// fault fails the test instead of hanging it.
[[nodiscard]] std::unique_ptr<QTimer> whenModal(const QString &name,
                                                std::function<void(QWidget *)> act);

// The same for the first modal window that `matches`; the window stays as `act` leaves it.
[[nodiscard]] std::unique_ptr<QTimer> whenModalWhere(std::function<bool(QWidget *)> matches,
                                                     std::function<void(QWidget *)> act);

// The same for the first modal window of type W.
template <typename W> [[nodiscard]] std::unique_ptr<QTimer> whenModal(std::function<void(W *)> act)
{
    return whenModalWhere([](QWidget *w) { return qobject_cast<W *>(w) != nullptr; },
                          [act](QWidget *w) { act(static_cast<W *>(w)); });
}

// Opens the skin window `name` with the main window's picture button `button`, runs
// `whileOpen` inside its modal loop, then closes it with its OK picture unless it has gone
// already. Returns the window that was shown, nullptr (and a failed test) when none was.
QWidget *openFromMain(Fixture &f, const QString &name, const QString &button,
                      const std::function<void(QWidget *)> &whileOpen);

template <typename W>
W *openFromMain(Fixture &f, const QString &name, const QString &button,
                const std::function<void(W *)> &whileOpen)
{
    return qobject_cast<W *>(openFromMain(f, name, button, [&whileOpen](QWidget *window) {
        auto *typed = qobject_cast<W *>(window);
        QVERIFY(typed);
        whileOpen(typed);
    }));
}

// While it lives, addresses of the partner link's scheme are recorded, never opened: no test
// may start a real browser.
class BrowserStub : public QObject
{
    Q_OBJECT

public:
    BrowserStub();
    ~BrowserStub() override;

    static QString scheme();

    QList<QUrl> opened;

public slots:
    void open(const QUrl &url) { opened.append(url); }
};

} // namespace KorvaloTest
