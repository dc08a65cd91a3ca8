/*
 * Drives the about window inside the running program and checks how it hides and is reused, what
 * its contact line shows, how the secret window ends the program, and where the message box and
 * secret window land on the screen. Each test opens the window from the main window's button and
 * does its work in the callback given to openAbout, because the click that opens a modal window
 * does not return until that window is gone. Nested windows work the same way: whenModal polls are
 * set up before the click that opens them. Results are kept in locals and compared only once every
 * window has closed.
 */
#include "support/korvalotest.h"
#include "windows/aboutwindow.h"
#include "windows/mainwindow.h"
#include "windows/secretwindow.h"

#include "korvalo_version.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

using namespace KorvaloTest;

namespace {

// Form5 is opened by the main window's Command4, and whileOpen runs while it is modal. Callers
// check the returned pointer only after the window has gone.
AboutWindow *openAbout(Fixture &f, const std::function<void(AboutWindow *)> &whileOpen)
{
    return openFromMain<AboutWindow>(f, QStringLiteral("Form5"), QStringLiteral("Command4"),
                                     whileOpen);
}

// What a message box showed, read while it was up.
struct SeenMessage
{
    QString title;
    QString text;
    // Question is never the expected icon, so a box that was never read fails the NoIcon check.
    QMessageBox::Icon icon = QMessageBox::Question;
    QMessageBox::StandardButtons buttons;
    // Starts true, so a box that was never read also fails the check that no secret window existed
    // yet.
    bool secretWindowExisted = true;
};

// Clicks the contact line; answers the message box with OK and hands the secret window that
// follows to `inSecret`, which must take it off the screen.
SeenMessage clickContactLine(AboutWindow *about,
                             const std::function<void(SecretWindow *)> &inSecret)
{
    SeenMessage seen;
    // Both polls have to exist before the click on Label5, because that click blocks until the
    // message box and the secret window have both gone. The secret-window poll waits for Form6,
    // which appears only after the box is answered.
    const auto secretPoll = whenModal(QStringLiteral("Form6"), [&](QWidget *modal) {
        auto *secret = qobject_cast<SecretWindow *>(modal);
        QVERIFY(secret);
        inSecret(secret);
    });
    const auto boxPoll = whenModal(QStringLiteral("KorvaloMessage"), [&](QWidget *modal) {
        auto *box = qobject_cast<QMessageBox *>(modal);
        QVERIFY(box);
        seen.title = box->windowTitle();
        seen.text = box->text();
        seen.icon = box->icon();
        seen.buttons = box->standardButtons();
        // Read while the box is still up. The tests expect no SecretWindow under the about window
        // at this point, which shows that the message comes first.
        seen.secretWindowExisted = !about->findChildren<SecretWindow *>().isEmpty();
        // OK is pressed with the mouse, as a user would press it. A box without OK is rejected
        // instead, so the test fails on the buttons check rather than hanging.
        if (QAbstractButton *ok = box->button(QMessageBox::Ok))
            QTest::mouseClick(ok, Qt::LeftButton);
        else
            box->reject();
    });
    // qFail records the failure but does not leave this function, so the caller still gets
    // whatever was seen, which is normally the defaults.
    if (!click(about, "Label5"))
        QTest::qFail("no contact line Label5", __FILE__, __LINE__);
    return seen;
}

} // namespace

class TestAboutWindow : public QObject
{
    Q_OBJECT

private slots:
    void okHidesAndTheWindowIsReused();
    void escapeAndCloseGoAsOkDoes_data();
    void escapeAndCloseGoAsOkDoes();
    void contactLineShowsTheMessageBeforeTheSecretWindow();
    void auRevouirEndsTheProgram();
    void secretMessageAndWindowOpenOnTheAboutWindow_data();
    void secretMessageAndWindowOpenOnTheAboutWindow();
    void secretWindowKeepsItsControlsInPlaceWhenResized();
    void versionSitsInAnEmptyCorner();
};

void TestAboutWindow::okHidesAndTheWindowIsReused()
{
    Fixture f;

    AboutWindow *first = openAbout(f, [](AboutWindow *) {});
    QVERIFY(first);
    QVERIFY(!first->isVisible());
    // The application keeps the hidden window. The second open below must hand back this same
    // object rather than build a new one.
    QCOMPARE(f.app->aboutWindow(), first);
    QVERIFY(f.main()->isVisible());

    AboutWindow *second = openAbout(f, [](AboutWindow *) {});
    QCOMPARE(second, first);
    QVERIFY(!second->isVisible());
    // Hiding the about window must never end the program.
    QCOMPARE(f.ends, 0);
}

void TestAboutWindow::escapeAndCloseGoAsOkDoes_data()
{
    QTest::addColumn<bool>("byEscape"); // or by the window manager's close request

    QTest::newRow("Escape") << true;
    QTest::newRow("close request") << false;
}

void TestAboutWindow::escapeAndCloseGoAsOkDoes()
{
    QFETCH(bool, byEscape);
    Fixture f;

    bool goneAtOnce = false;
    // The key or the close request is sent from inside the window's own event loop. goneAtOnce is
    // read right after it, so the hide has to happen at once and not on a later event.
    const auto poll = whenModal(QStringLiteral("Form5"), [&](QWidget *open) {
        if (byEscape)
            QTest::keyClick(open, Qt::Key_Escape);
        else
            open->close();
        goneAtOnce = !open->isVisible();
    });
    QVERIFY(click(f.main(), "Command4"));
    QVERIFY(goneAtOnce);
    // Only hidden, as by OK: the same window comes back.
    QVERIFY(f.app->aboutWindow());
    AboutWindow *second = openAbout(f, [](AboutWindow *) {});
    QCOMPARE(second, f.app->aboutWindow());
    QCOMPARE(f.ends, 0);
}

void TestAboutWindow::contactLineShowsTheMessageBeforeTheSecretWindow()
{
    Fixture f;

    QList<SeenMessage> messages;
    QStringList secretTitles;
    QList<QWidget *> secretOwners;
    QList<bool> aboutBackOnTop;
    AboutWindow *about = openAbout(f, [&](AboutWindow *open) {
        // Every click goes the whole way again, with a fresh secret window each time.
        for (int i = 0; i < 2; ++i) {
            messages << clickContactLine(open, [&](SecretWindow *secret) {
                secretTitles << secret->windowTitle();
                secretOwners << secret->parentWidget();
                secret->close();
            });
            // No SecretWindow child may remain once it is closed, so each round needs a new secret
            // window.
            aboutBackOnTop << (open->isVisible() && QApplication::activeModalWidget() == open &&
                               open->findChildren<SecretWindow *>().isEmpty());
        }
    });

    QVERIFY(about);
    QCOMPARE(messages.size(), 2);
    for (const SeenMessage &seen : messages) {
        QCOMPARE(seen.title, QStringLiteral("Korvalo"));
        QCOMPARE(seen.text, QStringLiteral("You found a secret!"));
        QCOMPARE(seen.icon, QMessageBox::NoIcon);
        QCOMPARE(seen.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
        // Checked for both rounds. Every message must appear before its secret window exists.
        QVERIFY(!seen.secretWindowExisted);
    }
    QCOMPARE(secretTitles, QStringList({"FRENCHMAN POWER!", "FRENCHMAN POWER!"}));
    // Both secret windows must have the about window as their parent.
    QCOMPARE(secretOwners, QList<QWidget *>({about, about}));
    QCOMPARE(aboutBackOnTop, QList<bool>({true, true}));
    QCOMPARE(f.ends, 0);
    QVERIFY(!f.app->hasEnded());
}

void TestAboutWindow::auRevouirEndsTheProgram()
{
    Fixture f;

    bool bothOpenAtTheClick = false;
    AboutWindow *about = openAbout(f, [&](AboutWindow *open) {
        clickContactLine(open, [&](SecretWindow *secret) {
            bothOpenAtTheClick = open->isVisible() && secret->isVisible();
            // Command1 is the "Au Revouir" button.
            QVERIFY(click(secret, "Command1"));
            if (secret->isVisible())
                secret->close(); // the program went on: let the test fail, not hang
        });
    });

    QVERIFY(about);
    QVERIFY(bothOpenAtTheClick);
    // The program must end exactly once, not once per window that goes away.
    QCOMPARE(f.ends, 1);
    QVERIFY(f.app->hasEnded());
    // After the end every top-level window must be hidden. Any one left visible is named in the
    // failure message.
    for (QWidget *window : QApplication::topLevelWidgets())
        QVERIFY2(!window->isVisible(), qPrintable(window->objectName()));
}

void TestAboutWindow::secretMessageAndWindowOpenOnTheAboutWindow_data()
{
    // Where the about window is moved before the contact line is clicked, from the screen's
    // top left corner; none: where it opened. `corner`: the screen's corner that the message
    // box and the secret window must sit in when they cannot be centred, none when they can.
    QTest::addColumn<QPoint>("aboutAt");
    QTest::addColumn<QString>("corner");

    // (-1, -1) means the window is not moved at all.
    QTest::newRow("where it opened") << QPoint(-1, -1) << "";
    QTest::newRow("at the screen's top left corner") << QPoint(0, 0) << "";
    QTest::newRow("dragged partly off the top left") << QPoint(-300, -250) << "top left";
    // (10000, 10000) is only a marker. The test instead moves the window so that just 60 x 50
    // pixels of it stay on screen at the bottom right.
    QTest::newRow("dragged partly off the bottom right") << QPoint(10000, 10000) << "bottom right";
}

void TestAboutWindow::secretMessageAndWindowOpenOnTheAboutWindow()
{
    QFETCH(QPoint, aboutAt);
    QFETCH(QString, corner);
    Fixture f;

    QRect screen;
    QRect about;
    QRect box;
    QRect secret;
    openAbout(f, [&](AboutWindow *open) {
        screen = open->screen()->availableGeometry();
        if (aboutAt == QPoint(10000, 10000))
            open->move(screen.bottomRight() - QPoint(60, 50));
        else if (aboutAt != QPoint(-1, -1))
            open->move(screen.topLeft() + aboutAt);
        // The frame geometry is taken after the move, so the centre comparison below uses the
        // frames of both windows.
        about = open->frameGeometry();
        const auto boxPoll = whenModal(QStringLiteral("KorvaloMessage"),
                                       [&](QWidget *modal) { box = modal->frameGeometry(); });
        clickContactLine(open, [&](SecretWindow *shown) {
            secret = shown->frameGeometry();
            shown->close();
        });
    });

    QVERIFY(!box.isEmpty());
    QVERIFY(!secret.isEmpty());
    // The message box and the secret window must both lie wholly inside the screen's available
    // area.
    for (const QRect &window : {box, secret}) {
        QVERIFY2(screen.contains(window), qPrintable(QStringLiteral("%1,%2 %3x%4 off the screen")
                                                         .arg(window.x())
                                                         .arg(window.y())
                                                         .arg(window.width())
                                                         .arg(window.height())));
        if (corner.isEmpty()) {
            QVERIFY(screen.contains(about));
            // Half a pixel either way where the two sizes differ by an odd number.
            const QPointF off = QRectF(window).center() - QRectF(about).center();
            QVERIFY2(qAbs(off.x()) <= 0.5 && qAbs(off.y()) <= 0.5,
                     qPrintable(QStringLiteral("%1,%2 off the about window's centre")
                                    .arg(off.x())
                                    .arg(off.y())));
        } else if (corner == u"top left") {
            QCOMPARE(window.topLeft(), screen.topLeft());
        } else {
            QCOMPARE(window.bottomRight(), screen.bottomRight());
        }
    }
    QCOMPARE(f.ends, 0);
}

void TestAboutWindow::secretWindowKeepsItsControlsInPlaceWhenResized()
{
    // Built on its own, without a fixture or an about window, so that only its layout is tested.
    SecretWindow window(nullptr);
    window.show();
    const QStringList names = {"Picture1", "Label1", "Command1"};
    QList<QRect> before;
    for (const QString &name : names) {
        FIND_CHILD(QWidget, control, &window, name);
        before << control->geometry();
    }

    window.resize(window.size() + QSize(150, 90));
    // The resize events are delivered before the geometries are read again.
    QCoreApplication::processEvents();
    QList<QRect> after;
    for (const QString &name : names)
        after << window.findChild<QWidget *>(name)->geometry(); // all found above

    QCOMPARE(after, before);
    // The window must also offer no minimise or maximise button.
    QVERIFY(
        !(window.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
}

void TestAboutWindow::versionSitsInAnEmptyCorner()
{
    Fixture f;

    QString text;
    QRect label;
    QRect textArea;
    QRect window;
    QStringList overlapped;
    openAbout(f, [&](AboutWindow *open) {
        FIND_CHILD(QLabel, version, open, "versionLabel");
        text = version->text();
        label = version->geometry();
        // The size the text needs in the label's font, measured from the label's top left. If the
        // label is narrower or shorter than this, the text is clipped.
        textArea = QRect(label.topLeft(), QSize(version->fontMetrics().horizontalAdvance(text),
                                                version->fontMetrics().height()));
        window = open->rect();
        // Only direct children count, and only visible ones other than the label itself. Any whose
        // geometry overlaps the label is listed by name.
        for (const QWidget *other : open->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
            if (other != version && other->isVisible() && other->geometry().intersects(label))
                overlapped << other->objectName();
        }
    });

    QCOMPARE(text, QStringLiteral(KORVALO_VERSION));
    QVERIFY(window.contains(label));
    QVERIFY2(label.contains(textArea), "the version is cut off");
    QCOMPARE(overlapped, QStringList());
}

QTEST_MAIN(TestAboutWindow)
#include "tst_aboutwindow.moc"
