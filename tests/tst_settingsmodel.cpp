/*
 * Checks SettingsModel's split between changing settings and rating them: write changes the
 * settings without a signal or a new rating, UpdateRating rates and emits changed once, and apply
 * does both. A second test checks that a rating rewrites the interface setting only when the
 * result is valid and leaves every other setting as written. A third saves a State and checks that
 * restore brings back both settings and rating with a single changed signal.
 */
#include "settingsmodel.h"

#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

class TestSettingsModel : public QObject
{
    Q_OBJECT

private slots:
    void ratesOnlyWhenAsked();
    void writesTheSocketOfAValidRatingOnly();
    void restorePutsBackSettingsAndRating();
};

void TestSettingsModel::ratesOnlyWhenAsked()
{
    SettingsModel model(NumberFormat::point());
    QSignalSpy changed(&model, &SettingsModel::changed);

    model.write([](CpuSettings &s) { s.multi = 11.0; });
    QCOMPARE(changed.size(), 0);
    // A fresh model shows no valid rating until UpdateRating runs.
    QVERIFY(!model.rating().valid); // nothing rated yet

    model.UpdateRating();
    QCOMPARE(changed.size(), 1);
    // The default FSB of 133 with the multiplier of 11 just written.
    QCOMPARE(model.rating().text, u"1700+"_s); // 133 x 11

    // A write alone leaves the shown rating as it was: the stock chart relies on it.
    model.write([](CpuSettings &s) { s.cpufsb = 200.0; });
    QCOMPARE(model.rating().text, u"1700+"_s);
    QCOMPARE(changed.size(), 1);

    model.apply([](CpuSettings &s) { s.cputype = CoreType::Barton; });
    QCOMPARE(changed.size(), 2);
    // apply's rating matches Module1::rate on the same settings, so the model adds nothing to the
    // rating.
    QCOMPARE(model.rating(), Module1::rate(model.settings(), NumberFormat::point()));
}

void TestSettingsModel::writesTheSocketOfAValidRatingOnly()
{
    const auto point = NumberFormat::point();
    SettingsModel model(point);
    model.write([](CpuSettings &s) {
        s.cputype = CoreType::Amd64;
        s.amd64 = 1.0;
        s.cpufsb = 166.0;
        s.multi = 12.0;
        s.interface = u"Socket A"_s;
        s.chosenspeed = u"2000"_s;
        s.fmopen = 1.0;
    });
    model.UpdateRating();
    // The valid Amd64 rating replaced the Socket A that was written with Socket 754.
    QCOMPARE(model.settings().interface.toText(point), u"Socket 754"_s);

    model.write([](CpuSettings &s) {
        s.interface = u"left alone"_s;
        // FSB held as the text 99 leaves the next rating invalid.
        s.cpufsb = u"99"_s;
    });
    model.UpdateRating();
    QVERIFY(!model.rating().valid);
    const CpuSettings &s = model.settings();
    QCOMPARE(s.interface.toText(point), u"left alone"_s);
    // Nothing else is written by a run.
    QVERIFY(s.cpufsb.isText() && s.cpufsb.equalsText(u"99"_s, point));
    QVERIFY(s.multi.isNumber() && s.multi.equals(12, point));
    QCOMPARE(s.cputype, CoreType::Amd64);
    QVERIFY(s.chosenspeed.isText() && s.fmopen.equals(1, point));
}

void TestSettingsModel::restorePutsBackSettingsAndRating()
{
    const auto point = NumberFormat::point();
    SettingsModel model(point);
    model.UpdateRating();
    const SettingsModel::State before = model.state();

    model.apply([](CpuSettings &s) { s.cpufsb = 200.0; });
    // FSB 200 rates differently from 133, so a matching rating after restore shows it came from
    // the saved State.
    QVERIFY(model.rating() != before.rating);

    QSignalSpy changed(&model, &SettingsModel::changed);
    model.restore(before);
    QCOMPARE(changed.size(), 1);
    QCOMPARE(model.rating(), before.rating);
    // The FSB is back at the start-up 133.
    QVERIFY(model.settings().cpufsb.equals(133, point));
}

QTEST_GUILESS_MAIN(TestSettingsModel)
#include "tst_settingsmodel.moc"
