#include "app/korvaloapp.h"
#include "support/windowtest.h"
#include "windows/aboutwindow.h"
#include "windows/mainwindow.h"
#include "windows/secretwindow.h"

#include "korvalo_version.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDeadlineTimer>
#include <QLabel>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

namespace {

void click(QWidget *parent, const char *name)
{
    QTest::mouseClick(parent->findChild<QWidget *>(QLatin1String(name)), Qt::LeftButton);
}

// Opens the about window from the main window and runs `whileOpen` inside its modal loop; the
// OK picture closes it afterwards unless the window has gone already. Returns the window shown.
AboutWindow *openAbout(KorvaloApp &app, const std::function<void(AboutWindow *)> &whileOpen)
{
    AboutWindow *shown = nullptr;
    const auto poll = whenModal<AboutWindow>([&](AboutWindow *window) {
        shown = window;
        whileOpen(window);
        if (window->isVisible())
            click(window, "Command1");
        const bool okClosedIt = !window->isVisible();
        if (!okClosedIt)
            window->hide(); // fail the test rather than hang it
        QVERIFY2(okClosedIt, "the OK picture left the window on the screen");
    });
    click(app.mainWindow(), "Command4");
    return shown;
}

// What a message box showed, read while it was up.
struct SeenMessage
{
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::Question;
    QMessageBox::StandardButtons buttons;
    bool secretWindowExisted = true;
};

// Clicks the contact line; answers the message box with OK and hands the secret window that
// follows to `inSecret`, which must take it off the screen.
SeenMessage clickContactLine(AboutWindow *about,
                             const std::function<void(SecretWindow *)> &inSecret)
{
    SeenMessage seen;
    const auto secretPoll = whenModal<SecretWindow>(inSecret);
    const auto boxPoll = whenModal<QMessageBox>([&](QMessageBox *box) {
        seen.title = box->windowTitle();
        seen.text = box->text();
        seen.icon = box->icon();
        seen.buttons = box->standardButtons();
        seen.secretWindowExisted = !about->findChildren<SecretWindow *>().isEmpty();
        if (QAbstractButton *ok = box->button(QMessageBox::Ok))
            QTest::mouseClick(ok, Qt::LeftButton);
        else
            box->reject();
    });
    click(about, "Label5");
    return seen;
}

} // namespace

class TestAboutWindow : public QObject
{
    Q_OBJECT

private slots:
    void okHidesAndTheWindowIsReused();
    void escapeKeepsTheAboutWindowOpen();
    void contactLineShowsTheMessageBeforeTheSecretWindow();
    void auRevouirEndsTheProgram();
    void secretWindowKeepsItsControlsInPlaceWhenResized();
    void versionSitsInAnEmptyCorner();
};

void TestAboutWindow::okHidesAndTheWindowIsReused()
{
    int ends = 0;
    KorvaloApp app(QString(), NumberFormat::point(), [&] { ++ends; });
    app.start();

    AboutWindow *first = openAbout(app, [](AboutWindow *) {});
    QVERIFY(first);
    QVERIFY(!first->isVisible());
    QCOMPARE(app.aboutWindow(), first);
    QVERIFY(app.mainWindow()->isVisible());

    AboutWindow *second = openAbout(app, [](AboutWindow *) {});
    QCOMPARE(second, first);
    QVERIFY(!second->isVisible());
    QCOMPARE(ends, 0);
}

void TestAboutWindow::escapeKeepsTheAboutWindowOpen()
{
    int ends = 0;
    KorvaloApp app(QString(), NumberFormat::point(), [&] { ++ends; });
    app.start();

    bool openAfterEscape = false;
    AboutWindow *window = openAbout(app, [&](AboutWindow *open) {
        QTest::keyClick(open, Qt::Key_Escape);
        QCoreApplication::processEvents();
        openAfterEscape = open->isVisible() && QApplication::activeModalWidget() == open;
    });
    QVERIFY(window);
    QVERIFY(openAfterEscape);
}

void TestAboutWindow::contactLineShowsTheMessageBeforeTheSecretWindow()
{
    int ends = 0;
    KorvaloApp app(QString(), NumberFormat::point(), [&] { ++ends; });
    app.start();

    QList<SeenMessage> messages;
    QStringList secretTitles;
    QList<QWidget *> secretOwners;
    QList<bool> aboutBackOnTop;
    AboutWindow *about = openAbout(app, [&](AboutWindow *open) {
        // Every click goes the whole way again, with a fresh secret window each time.
        for (int i = 0; i < 2; ++i) {
            messages << clickContactLine(open, [&](SecretWindow *secret) {
                secretTitles << secret->windowTitle();
                secretOwners << secret->parentWidget();
                secret->close();
            });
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
        QVERIFY(!seen.secretWindowExisted);
    }
    QCOMPARE(secretTitles, QStringList({"FRENCHMAN POWER!", "FRENCHMAN POWER!"}));
    QCOMPARE(secretOwners, QList<QWidget *>({about, about}));
    QCOMPARE(aboutBackOnTop, QList<bool>({true, true}));
    QCOMPARE(ends, 0);
    QVERIFY(!app.hasEnded());
}

void TestAboutWindow::auRevouirEndsTheProgram()
{
    int ends = 0;
    KorvaloApp app(QString(), NumberFormat::point(), [&] { ++ends; });
    app.start();

    bool bothOpenAtTheClick = false;
    AboutWindow *about = openAbout(app, [&](AboutWindow *open) {
        clickContactLine(open, [&](SecretWindow *secret) {
            bothOpenAtTheClick = open->isVisible() && secret->isVisible();
            click(secret, "Command1");
            if (secret->isVisible())
                secret->close(); // the program went on: let the test fail, not hang
        });
    });

    QVERIFY(about);
    QVERIFY(bothOpenAtTheClick);
    QCOMPARE(ends, 1);
    QVERIFY(app.hasEnded());
    for (QWidget *window : QApplication::topLevelWidgets())
        QVERIFY2(!window->isVisible(), qPrintable(window->objectName()));
}

void TestAboutWindow::secretWindowKeepsItsControlsInPlaceWhenResized()
{
    SecretWindow window(nullptr);
    window.show();
    const QStringList names = {"Picture1", "Label1", "Command1"};
    QList<QRect> before;
    for (const QString &name : names)
        before << window.findChild<QWidget *>(name)->geometry();

    window.resize(window.size() + QSize(150, 90));
    QCoreApplication::processEvents();
    QList<QRect> after;
    for (const QString &name : names)
        after << window.findChild<QWidget *>(name)->geometry();

    QCOMPARE(after, before);
    QVERIFY(
        !(window.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
}

QTEST_MAIN(TestAboutWindow)
#include "tst_aboutwindow.moc"

void TestAboutWindow::versionSitsInAnEmptyCorner()
{
    int ends = 0;
    KorvaloApp app(QString(), NumberFormat::point(), [&] { ++ends; });
    app.start();

    QString text;
    QRect label;
    QRect textArea;
    QRect window;
    QStringList overlapped;
    openAbout(app, [&](AboutWindow *open) {
        const auto *version = open->findChild<QLabel *>(QStringLiteral("versionLabel"));
        QVERIFY(version);
        text = version->text();
        label = version->geometry();
        textArea = QRect(label.topLeft(), QSize(version->fontMetrics().horizontalAdvance(text),
                                                version->fontMetrics().height()));
        window = open->rect();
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
