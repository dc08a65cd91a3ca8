/*
 * Checks the shape of the skin windows. The art images must leave their corners fully transparent
 * and keep the frame and panel opaque. Each window's mask must leave out the corners but keep the
 * frame's edge. A drag that starts at a corner must not move the window, while a drag on the frame
 * must move it by the full drag distance. onSkinWindow opens a window through a main-window
 * control and runs the checks while it is modal; dragFrom measures how far one drag moves the
 * window.
 */
#include "skin/skinstyle.h"
#include "skin/skinwindow.h"
#include "support/korvalotest.h"
#include "widgets/picturebutton.h"
#include "windows/mainwindow.h"

#include <QImage>
#include <QRegion>
#include <QTest>

#include <functional>

using namespace KorvaloTest;

namespace {

// Runs `act` on the skin window that the main window's control `opener` opens (none: on the
// main window itself), then takes the window away with its OK picture.
void onSkinWindow(Fixture &f, const QString &opener, const std::function<void(QWidget *)> &act)
{
    // An empty opener means the main window itself is checked, with no modal window involved.
    if (opener.isEmpty()) {
        act(f.main());
        return;
    }
    // The watch is set up before the opener is clicked, so it is waiting when the modal window
    // appears.
    const auto poll = whenModal<SkinWindow>([&](SkinWindow *window) {
        act(window);
        QTest::mouseClick(window->findChild<PictureButton *>(QStringLiteral("Command1")),
                          Qt::LeftButton);
    });
    // qFail records the failure but does not stop the calling test, which is why the caller then
    // checks that act actually ran.
    if (!click(f.main(), opener))
        QTest::qFail("no opener on the main window", __FILE__, __LINE__);
}

// Presses the left button at `at` in the window and drags it by (40, 30).
QPoint dragFrom(QWidget *window, QPoint at)
{
    // Returns the window's movement. A press the window takes as a drag gives (40, 30); a press it
    // ignores gives (0, 0).
    const QPoint before = window->pos();
    QTest::mousePress(window, Qt::LeftButton, {}, at);
    QTest::mouseMove(window, at + QPoint(40, 30));
    QTest::mouseRelease(window, Qt::LeftButton, {}, at + QPoint(40, 30));
    return window->pos() - before;
}

} // namespace

class TestSkinShape : public QObject
{
    Q_OBJECT

private slots:
    void artLeavesTheCornersClear_data();
    void artLeavesTheCornersClear();
    void cornersAreNotPartOfTheWindow_data();
    void cornersAreNotPartOfTheWindow();
};

void TestSkinShape::artLeavesTheCornersClear_data()
{
    QTest::addColumn<QString>("art");
    QTest::addColumn<QSize>("size");

    QTest::newRow("main window") << "main-skin" << Skin::size(10290, 7275);
    QTest::newRow("secondary windows") << "secondary-skin" << Skin::size(5610, 4785);
}

void TestSkinShape::artLeavesTheCornersClear()
{
    QFETCH(QString, art);
    QFETCH(QSize, size);
    // Rendered at scale 1.0 and converted to ARGB32, so qAlpha reads each pixel's alpha at the
    // art's own size.
    const QImage image = Skin::art(art, size, 1.0).toImage().convertToFormat(QImage::Format_ARGB32);
    const int right = size.width() - 1;
    const int bottom = size.height() - 1;
    // Nothing at all drawn in the four corners, the frame and the panel solid.
    for (const QPoint corner : {QPoint(0, 0), QPoint(right, 0), QPoint(0, bottom),
                                QPoint(right, bottom), QPoint(2, 2), QPoint(right - 2, 2)}) {
        // The four outer corners and the points two pixels in from the top corners must have alpha
        // 0.
        QVERIFY2(qAlpha(image.pixel(corner)) == 0,
                 qPrintable(QStringLiteral("%1,%2 is drawn").arg(corner.x()).arg(corner.y())));
    }
    for (const QPoint inside :
         {QPoint(size.width() / 2, 2), QPoint(2, size.height() / 2),
          QPoint(size.width() / 2, size.height() / 2), QPoint(right - 2, size.height() / 2)}) {
        // Middles of the top, left and right edges, two pixels in, and the centre must have alpha
        // 255.
        QVERIFY2(qAlpha(image.pixel(inside)) == 255,
                 qPrintable(QStringLiteral("%1,%2 is not solid").arg(inside.x()).arg(inside.y())));
    }
}

void TestSkinShape::cornersAreNotPartOfTheWindow_data()
{
    QTest::addColumn<QString>("opener"); // the main window's control; none for the main window

    QTest::newRow("main window") << "";
    QTest::newRow("CPU type chooser") << "Command1";
    QTest::newRow("stock chart") << "Command2";
    QTest::newRow("decoder") << "Command3";
    QTest::newRow("about window") << "Command4";
}

void TestSkinShape::cornersAreNotPartOfTheWindow()
{
    QFETCH(QString, opener);
    Fixture f;

    QRegion mask;
    QSize size;
    QPoint draggedAtCorner;
    QPoint draggedAtFrame;
    onSkinWindow(f, opener, [&](QWidget *window) {
        // The mask and size are read while the window is open, and they are checked after it has
        // been closed.
        mask = window->mask();
        size = window->size();
        draggedAtCorner = dragFrom(window, QPoint(1, 1));
        draggedAtFrame = dragFrom(window, QPoint(size.width() / 2, 2));
    });

    // An empty size means act never ran, for example because no opener was found.
    QVERIFY(!size.isEmpty());
    const int right = size.width() - 1;
    const int bottom = size.height() - 1;
    for (const QPoint corner :
         {QPoint(0, 0), QPoint(right, 0), QPoint(0, bottom), QPoint(right, bottom)}) {
        // A widget with no mask returns an empty region, which contains no point; the non-empty
        // test stops an unmasked window from passing.
        QVERIFY2(
            !mask.isEmpty() && !mask.contains(corner),
            qPrintable(
                QStringLiteral("%1,%2 is part of the window").arg(corner.x()).arg(corner.y())));
    }
    // The frame's outer edge, a pixel or two in from the window's.
    for (const QPoint edge :
         {QPoint(size.width() / 2, 2), QPoint(2, size.height() / 2),
          QPoint(size.width() / 2, bottom - 2), QPoint(right - 2, size.height() / 2)})
        QVERIFY2(mask.contains(edge),
                 qPrintable(QStringLiteral("%1,%2 is cut off").arg(edge.x()).arg(edge.y())));
    // A press at (1, 1), outside the mask, must not move the window; a press on the frame must
    // move it by the whole (40, 30).
    QCOMPARE(draggedAtCorner, QPoint(0, 0));
    QCOMPARE(draggedAtFrame, QPoint(40, 30));
}

QTEST_MAIN(TestSkinShape)
#include "tst_skinshape.moc"
