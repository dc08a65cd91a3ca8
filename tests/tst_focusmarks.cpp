/*
 * Checks that giving keyboard focus to certain ClickLabels draws a visible mark all round their
 * content. First the window is grabbed with and without the label's text or picture, and the
 * pixels that change give the content's box. Then the label is focused and grabbed again. From the
 * middle of each side of the box, the test walks outward and requires a run of at least two pixels
 * that differ from the unfocused art at 3:1 contrast or more.
 */
#include "support/contrast.h"
#include "support/korvalotest.h"
#include "widgets/clicklabel.h"
#include "windows/mainwindow.h"

#include <QImage>
#include <QTest>

using namespace KorvaloTest;

namespace {

QImage grabOf(QWidget *window)
{
    // Both grabs are converted to one format so that pixel values can be compared directly.
    return window->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The box around the pixels that differ between two grabs.
QRect changedBox(const QImage &a, const QImage &b)
{
    // Uniting unit rects grows a bounding box; if the grabs are identical, the box stays empty.
    QRect box;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            if (a.pixel(x, y) != b.pixel(x, y))
                box |= QRect(x, y, 1, 1);
        }
    }
    return box;
}

// How thick the mark is where it crosses the line from `from` outwards by `step`: the longest
// run of pixels that the focus changed to a colour at least 3:1 against the art (the contrast
// asked of a control's focus mark).
int markThickness(const QImage &focused, const QImage &unfocused, QPoint from, QPoint step)
{
    int longest = 0;
    int run = 0;
    // The walk stops at the image edge or 10 pixels out; steps are along one axis, so the
    // Manhattan length is the distance.
    for (QPoint p = from; focused.rect().contains(p) && (p - from).manhattanLength() <= 10;
         p += step) {
        const QColor mark = focused.pixelColor(p);
        const QColor art = unfocused.pixelColor(p);
        // Any pixel without enough contrast ends the current run, so only unbroken stretches
        // count.
        run = Contrast::ratio(mark, art) >= 3 ? run + 1 : 0;
        longest = std::max(longest, run);
    }
    return longest;
}

} // namespace

class TestFocusMarks : public QObject
{
    Q_OBJECT

private slots:
    void markSurroundsTheLabel_data();
    void markSurroundsTheLabel();

private:
    BrowserStub m_urls;
};

void TestFocusMarks::markSurroundsTheLabel_data()
{
    QTest::addColumn<QString>("label");

    QTest::newRow("QUIT") << "Label6";
    QTest::newRow("MINI") << "Label9";
    QTest::newRow("partner logo") << "Picture1";
}

void TestFocusMarks::markSurroundsTheLabel()
{
    QFETCH(QString, label);
    Fixture f;
    QWidget *window = f.main();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    FIND_CHILD(ClickLabel, target, f.main(), label);

    // Where the letters (or the picture) stand.
    const QImage shown = grabOf(window);
    const QString text = target->text();
    const QPixmap picture = target->pixmap();
    // A label shows either text or a picture, so whichever one it has is removed for the bare grab
    // and then put back before focusing.
    if (picture.isNull())
        target->setText(QString());
    else
        target->setPixmap(QPixmap());
    const QImage bare = grabOf(window);
    if (picture.isNull())
        target->setText(text);
    else
        target->setPixmap(picture);
    const QRect content = changedBox(shown, bare);
    QVERIFY(!content.isEmpty());

    target->setFocus(Qt::TabFocusReason);
    QVERIFY(target->hasFocus());
    const QImage focused = grabOf(window);
    const QPoint centre = content.center();
    // Each side starts one pixel outside the content box, level with its centre, and steps away
    // from it.
    const struct
    {
        const char *side;
        QPoint from;
        QPoint step;
    } sides[] = {
        {"above", QPoint(centre.x(), content.top() - 1), QPoint(0, -1)},
        {"below", QPoint(centre.x(), content.bottom() + 1), QPoint(0, 1)},
        {"left", QPoint(content.left() - 1, centre.y()), QPoint(-1, 0)},
        {"right", QPoint(content.right() + 1, centre.y()), QPoint(1, 0)},
    };
    for (const auto &s : sides) {
        // The focused grab is compared with the shown grab, which has the content and no focus, so
        // only pixels the focus changed count.
        QVERIFY2(
            markThickness(focused, shown, s.from, s.step) >= 2,
            qPrintable(QStringLiteral("no plain mark %1 %2").arg(QLatin1String(s.side), label)));
    }
}

QTEST_MAIN(TestFocusMarks)
#include "tst_focusmarks.moc"
