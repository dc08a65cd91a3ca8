/*
 * Tests DialDrag, which turns pointer positions around a dial into knob angles. The angles run
 * from 0 to 360 and are measured clockwise on screen from the lower-left point. The knob sweeps
 * from 0 to 300, and the 300–360 gap is centred on straight down. pointerAngle converts an offset
 * from the centre into such an angle. In the drag tests, press starts a Knob and each drag call
 * gets the knob, the previous pointer angle and the new one. The final angle and the following
 * flag show whether the knob kept up with the pointer or stopped waiting at an end.
 */
#include "dialdrag.h"

#include <QTest>

#include <cmath>

using DialDrag::Knob;

class TestDialDrag : public QObject
{
    Q_OBJECT

private slots:
    void pointerAngle_data();
    void pointerAngle();
    void dragging_data();
    void dragging();
};

void TestDialDrag::pointerAngle_data()
{
    QTest::addColumn<QPointF>("offset");
    QTest::addColumn<double>("angle");

    // Offsets use screen coordinates with y pointing down, so (−0.5, √3/2) lies below and to the
    // left of the centre, 60° round from the left point (60 here).
    QTest::newRow("lower left is the minimum end") << QPointF(-0.5, std::sqrt(3) / 2) << 0.0;
    QTest::newRow("left") << QPointF(-1, 0) << 60.0;
    QTest::newRow("straight up is the middle") << QPointF(0, -1) << 150.0;
    QTest::newRow("right") << QPointF(1, 0) << 240.0;
    QTest::newRow("lower right is the maximum end") << QPointF(0.5, std::sqrt(3) / 2) << 300.0;
    QTest::newRow("straight down is the middle of the gap") << QPointF(0, 1) << 330.0;
}

void TestDialDrag::pointerAngle()
{
    QFETCH(QPointF, offset);
    QFETCH(double, angle);
    // A tolerance is used instead of equality because the √3 offsets cannot give exact doubles.
    QVERIFY(std::abs(DialDrag::pointerAngle(offset) - angle) < 1e-9);
}

void TestDialDrag::dragging_data()
{
    QTest::addColumn<double>("pressAt");
    QTest::addColumn<QList<double>>("path");
    QTest::addColumn<double>("angle");
    QTest::addColumn<bool>("following");

    using Path = QList<double>;
    // pressAt is the pointer angle at the press, path lists the later pointer angles in order, and
    // angle and following are the knob's state after the last one.
    QTest::newRow("clockwise in the sweep follows") << 100.0 << Path{150, 200} << 200.0 << true;
    QTest::newRow("anticlockwise in the sweep follows") << 200.0 << Path{150, 20} << 20.0 << true;
    // Once the pointer enters the gap past 300, the knob holds at 300 and stops following, even at
    // 329, just short of the gap's middle.
    QTest::newRow("clockwise past the maximum stops there")
        << 250.0 << Path{290, 310, 329} << 300.0 << false;
    QTest::newRow("on through straight down stays at the maximum")
        << 250.0 << Path{290, 320, 340, 359} << 300.0 << false;
    // Coming out of the gap on the far side (20, 60) does not make the knob jump to the minimum;
    // it keeps waiting at 300.
    QTest::newRow("on round into the sweep stays at the maximum")
        << 250.0 << Path{290, 320, 350, 20, 60} << 300.0 << false;
    // Returning from the gap across 300 back into the sweep makes the knob follow again, here down
    // to 280.
    QTest::newRow("back from the gap picks the knob up")
        << 250.0 << Path{290, 320, 340, 320, 280} << 280.0 << true;
    QTest::newRow("a whole turn round meets the knob at its stop again")
        << 250.0 << Path{320, 350, 20, 100, 180, 260, 290, 310, 270} << 270.0 << true;
    // A single step from 290 to 20 is not taken as a jump to 20; the knob stops at 300, the end
    // the pointer left from.
    QTest::newRow("a fast flick through the gap stops at the end it came from")
        << 290.0 << Path{20} << 300.0 << false;
    QTest::newRow("anticlockwise past the minimum stops there")
        << 50.0 << Path{10, 350, 320} << 0.0 << false;
    QTest::newRow("on round from the minimum stays there")
        << 50.0 << Path{10, 340, 310, 280} << 0.0 << false;
    QTest::newRow("back from the gap picks the knob up at the minimum")
        << 50.0 << Path{10, 340, 350, 20} << 20.0 << true;
    // A press inside the gap snaps to the nearer end without following: 315 and the exact middle
    // 330 give 300, while 345 gives 0.
    QTest::newRow("a press in the gap's maximum half sets the maximum")
        << 315.0 << Path{} << 300.0 << false;
    QTest::newRow("straight down counts to the maximum") << 330.0 << Path{} << 300.0 << false;
    QTest::newRow("a press in the gap's minimum half sets the minimum")
        << 345.0 << Path{} << 0.0 << false;
    QTest::newRow("from a press in the gap back into the sweep")
        << 315.0 << Path{290} << 290.0 << true;
    // Pressing exactly on an end counts as inside the sweep, so the knob follows.
    QTest::newRow("a press on the minimum end follows") << 0.0 << Path{} << 0.0 << true;
    QTest::newRow("a press on the maximum end follows") << 300.0 << Path{} << 300.0 << true;
    QTest::newRow("dragged exactly onto the maximum still follows")
        << 250.0 << Path{300} << 300.0 << true;
    QTest::newRow("dragged exactly onto the minimum still follows")
        << 50.0 << Path{0} << 0.0 << true;
    QTest::newRow("from the gap anticlockwise exactly onto the waiting knob")
        << 315.0 << Path{300} << 300.0 << true;
    // On a full clockwise turn, the waiting knob is picked up only when the pointer comes round to
    // it; reversing at 200→190 leaves it at 300.
    QTest::newRow("turning back before reaching the waiting knob leaves it waiting")
        << 250.0 << Path{290, 320, 350, 20, 60, 100, 140, 180, 200, 190} << 300.0 << false;
}

void TestDialDrag::dragging()
{
    QFETCH(double, pressAt);
    QFETCH(QList<double>, path);
    QFETCH(double, angle);
    QFETCH(bool, following);

    Knob knob = DialDrag::press(pressAt);
    // The pointer is tracked apart from knob.angle, because the two differ whenever the knob is
    // waiting at a stop, and drag needs the real previous pointer angle.
    double pointer = pressAt;
    for (const double next : path) {
        knob = DialDrag::drag(knob, pointer, next);
        pointer = next;
    }
    QCOMPARE(knob.angle, angle);
    QCOMPARE(knob.following, following);
}

QTEST_GUILESS_MAIN(TestDialDrag)
#include "tst_dialdrag.moc"
