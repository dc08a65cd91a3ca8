#include "dialdrag.h"
#include "support/korvalotest.h"
#include "widgets/rotarydial.h"
#include "windows/mainwindow.h"

#include <QDial>
#include <QTest>

#include <cmath>
#include <numbers>

using namespace KorvaloTest;

namespace {

// A point at `radius` from the dial's centre, at `angle` degrees clockwise from its minimum end.
QPoint pointAt(const QWidget *dial, double angle, double radius = 60)
{
    const double radians = (240 - angle) * std::numbers::pi / 180;
    return QPoint(int(std::lround(dial->width() / 2.0 + radius * std::cos(radians))),
                  int(std::lround(dial->height() / 2.0 - radius * std::sin(radians))));
}

} // namespace

class TestRotaryDial : public QObject
{
    Q_OBJECT

private slots:
    void clickSetsWhereQDialDoes();
    void draggedPastAnEndStaysThere_data();
    void draggedPastAnEndStaysThere();

private:
    BrowserStub m_urls;
};

void TestRotaryDial::clickSetsWhereQDialDoes()
{
    // A press sets the value as QDial computes it, and a drag starts from there without a jump.
    RotaryDial dial;
    QDial plain;
    for (QDial *d : {static_cast<QDial *>(&dial), &plain}) {
        d->setWrapping(false);
        d->setRange(0, 320);
        d->resize(193, 177);
    }
    for (int angle = 0; angle < 360; angle += 7) {
        const QPoint at = pointAt(&dial, angle);
        QTest::mousePress(&plain, Qt::LeftButton, {}, at);
        QTest::mouseRelease(&plain, Qt::LeftButton, {}, at);
        QTest::mousePress(&dial, Qt::LeftButton, {}, at);
        QCOMPARE(dial.value(), plain.value());
        const QPointF offset = QPointF(at) - QPointF(dial.width() / 2.0, dial.height() / 2.0);
        const double pointer = DialDrag::pointerAngle(offset);
        QCOMPARE(dial.value(), DialDrag::valueAt(DialDrag::press(pointer).angle, 0, 320));
        QTest::mouseMove(&dial, at);
        QCOMPARE(dial.value(), plain.value());
        QTest::mouseRelease(&dial, Qt::LeftButton, {}, at);
    }
}

void TestRotaryDial::draggedPastAnEndStaysThere_data()
{
    QTest::addColumn<QString>("dial");
    QTest::addColumn<int>("direction"); // 1 clockwise, -1 anticlockwise
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("text");

    QTest::newRow("FSB clockwise round to 300MHz") << "knob1" << 1 << "Label1"
                                                   << "300MHz";
    QTest::newRow("multiplier anticlockwise round to 5x") << "knob2" << -1 << "Label2"
                                                          << "5x";
}

void TestRotaryDial::draggedPastAnEndStaysThere()
{
    QFETCH(QString, dial);
    QFETCH(int, direction);
    QFETCH(QString, label);
    QFETCH(QString, text);

    // The rating at that end, as the keyboard's Home or End key sets it.
    QString rating;
    {
        Fixture atEnd;
        FIND_CHILD(RotaryDial, knob, atEnd.main(), dial);
        knob->setFocus();
        QTest::keyClick(knob, direction > 0 ? Qt::Key_End : Qt::Key_Home);
        QCOMPARE(atEnd.text(label), text);
        rating = atEnd.text("Label3");
    }

    Fixture f;
    FIND_CHILD(RotaryDial, knob, f.main(), dial);
    // From the top, round past the end, through straight down and on into the other end's
    // part of the sweep: the texts stay at the end from the moment it is reached.
    double angle = 150;
    QTest::mousePress(knob, Qt::LeftButton, {}, pointAt(knob, angle));
    QStringList seenPastTheEnd;
    for (int step = 0; step < 26; ++step) {
        angle += direction * 10;
        QTest::mouseMove(knob, pointAt(knob, std::fmod(angle + 360, 360)));
        const bool pastTheEnd = direction > 0 ? angle >= 300 : angle <= 0;
        if (pastTheEnd)
            seenPastTheEnd << f.text(label);
    }
    QTest::mouseRelease(knob, Qt::LeftButton, {}, pointAt(knob, std::fmod(angle + 360, 360)));

    QVERIFY(seenPastTheEnd.size() > 10);
    QCOMPARE(seenPastTheEnd, QStringList(seenPastTheEnd.size(), text));
    // Letting go leaves it there too.
    QCOMPARE(f.text(label), text);
    QCOMPARE(f.text("Label3"), rating);
}

QTEST_MAIN(TestRotaryDial)
#include "tst_rotarydial.moc"
