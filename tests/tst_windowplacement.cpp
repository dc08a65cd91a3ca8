#include "skin/skinwindow.h"
#include "support/korvalotest.h"

#include <QApplication>
#include <QTest>
#include <QWindow>

#include <memory>

using namespace KorvaloTest;

namespace {

// Opens the window behind the main window's picture button, runs `whileOpen` in its modal
// loop, then closes it with its OK picture. Returns where it stood while open.
QPoint openAndClose(Fixture &f, const QString &name, const QString &button,
                    const std::function<void(SkinWindow *)> &whileOpen = {})
{
    QPoint shownAt(-1, -1);
    openFromMain<SkinWindow>(f, name, button, [&](SkinWindow *window) {
        shownAt = window->pos();
        if (whileOpen)
            whileOpen(window);
    });
    return shownAt;
}

// Drags the window by a bare spot of its background.
void drag(QWidget *window, QPoint by)
{
    const QPoint start(30, 40);
    QTest::mousePress(window, Qt::LeftButton, {}, start);
    QTest::mouseMove(window, start + by);
    QTest::mouseRelease(window, Qt::LeftButton, {}, start + by);
}

} // namespace

class TestWindowPlacement : public QObject
{
    Q_OBJECT

private slots:
    void closedBeforePlacedKeepsTheLastRealPlace_data();
    void closedBeforePlacedKeepsTheLastRealPlace();
};

void TestWindowPlacement::closedBeforePlacedKeepsTheLastRealPlace_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QPoint>("dragBy");

    QTest::newRow("decoder, dragged before") << "Form4"
                                             << "Command3" << QPoint(40, 30);
    QTest::newRow("about, dragged before") << "Form5"
                                           << "Command4" << QPoint(-50, 20);
    QTest::newRow("decoder, never dragged") << "Form4"
                                            << "Command3" << QPoint();
    QTest::newRow("about, never dragged") << "Form5"
                                          << "Command4" << QPoint();
}

void TestWindowPlacement::closedBeforePlacedKeepsTheLastRealPlace()
{
    QFETCH(QString, name);
    QFETCH(QString, button);
    QFETCH(QPoint, dragBy);
    Fixture f;

    SkinWindow *window = nullptr;
    const QPoint first = openAndClose(f, name, button, [&](SkinWindow *open) {
        window = open;
        QVERIFY(QTest::qWaitForWindowExposed(open));
        if (!dragBy.isNull())
            drag(open, dragBy);
    });
    QVERIFY(window);
    const QPoint expected = first + dragBy;

    // Fast rounds: each showing is taken away again before the system has put the window on
    // the screen, and the system has meanwhile reported the corner of a frame it never drew.
    for (int round = 0; round < 10; ++round) {
        window->show();
        window->windowHandle()->setPosition(QPoint(0, 0));
        window->hide();
        QCoreApplication::processEvents();
    }

    const QPoint reopened = openAndClose(f, name, button);
    QCOMPARE(reopened, expected);
    QCOMPARE(f.ends, 0);
}

QTEST_MAIN(TestWindowPlacement)
#include "tst_windowplacement.moc"
