/*
 * Drives the core-type chooser, a modal dialog named Form2 that the main window's Command1 opens,
 * through a Fixture that holds the main window and its settings. Each test sets up a whenModal
 * handler before clicking Command1. The handler runs while the chooser is open: it checks the
 * window, picks an option and presses the chooser's Command1 (OK) or cancels. After the click
 * returns, acted proves the handler ran, and the test checks the main window's labels and
 * settings. Together the tests require that the chooser preselects the current core, writes the
 * chosen core's whole preset only on OK, leaves bus and multiplier alone, and changes nothing on
 * Escape or a close request.
 */
#include "support/korvalotest.h"
#include "windows/mainwindow.h"

#include <QApplication>
#include <QDialog>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <algorithm>

using namespace KorvaloTest;

class CpuTypeWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void preselectsCurrentCoreType_data();
    void preselectsCurrentCoreType();
    void okWritesSelectedCorePreset_data();
    void okWritesSelectedCorePreset();
    void escapeAndCloseCancel_data();
    void escapeAndCloseCancel();
};

void CpuTypeWindowTest::preselectsCurrentCoreType_data()
{
    QTest::addColumn<int>("cputype");
    QTest::addColumn<QString>("expectedOption");
    QTest::addColumn<QString>("expectedCaption");

    // Code 0 means the settings are left as the Fixture starts them, which is core 2.
    QTest::newRow("right after start-up: Palomino/Thoroughbred") << 0 << "Option2"
                                                                 << "Palomino/Thoroughbred";
    QTest::newRow("core type set to 3 elsewhere: Barton") << 3 << "Option3"
                                                          << "Barton";
    // Option numbers stop following core codes after 3: core 4 sits on Option5.
    QTest::newRow("core type 4 sits on Option5, there is no Option4") << 4 << "Option5"
                                                                      << "AMD64";
}

void CpuTypeWindowTest::preselectsCurrentCoreType()
{
    QFETCH(int, cputype);
    QFETCH(QString, expectedOption);
    QFETCH(QString, expectedCaption);

    Fixture f;
    // Only the core type is written here, as another window would write it.
    if (cputype != 0)
        f.write([cputype](CpuSettings &s) { s.cputype = CoreType(cputype); });

    bool acted = false;
    const auto onWindow = whenModal(QStringLiteral("Form2"), [&](QWidget *chooser) {
        FIND_CHILD(QRadioButton, expected, chooser, expectedOption);
        // QTRY_VERIFY waits because the preselection is done by the chooser's Timer1 after the
        // window opens, not at once.
        QTRY_VERIFY(expected->isChecked());
        QCOMPARE(expected->text(), expectedCaption);
        // The preselected option also takes the keyboard focus.
        QCOMPARE(chooser->focusWidget(), expected);
        const auto options = chooser->findChildren<QRadioButton *>();
        // Radio buttons in one group are exclusive, so exactly one checked option shows that the
        // preselection did not add a second choice.
        QCOMPARE(std::count_if(options.begin(), options.end(),
                               [](const QRadioButton *o) { return o->isChecked(); }),
                 1);
        acted = true;
        // OK ends the modal run, so acted has to be set before this click.
        QVERIFY(click(chooser, "Command1"));
    });
    QVERIFY(click(f.main(), "Command1"));
    QVERIFY(acted);
    QCOMPARE(f.ends, 0);
}

void CpuTypeWindowTest::okWritesSelectedCorePreset_data()
{
    QTest::addColumn<int>("cputype");    // 0: as the program starts
    QTest::addColumn<QString>("choose"); // empty: OK on the preselected option
    QTest::addColumn<QString>("rating");
    QTest::addColumn<QString>("summary");
    QTest::addColumn<double>("l2");
    QTest::addColumn<double>("family");

    // Every row starts from the start-up cache of 256 KB, so the expected cache, family and
    // summary can only come from the chosen preset being written.
    QTest::newRow("Morgan gives Duron 1600+")
        << 0 << "Option1"
        << "1600+"
        << "AMD Duron 1600+, 64KB L2, 266MHz bus, Socket A interface" << 64.0 << 2.0;
    QTest::newRow("Barton gives AthlonXP 2200+")
        << 0 << "Option3"
        << "2200+"
        << "AMD AthlonXP 2200+, 512KB L2, 266MHz bus, Socket A interface" << 512.0 << 0.0;
    QTest::newRow("AMD64 gives Athlon64 2900+ on Socket 754")
        << 0 << "Option5"
        << "2900+"
        << "AMD Athlon64 2900+, 1024KB L2, 266MHz bus, Socket 754 interface" << 1024.0 << 1.0;
    // The Fixture's cache and family still belong to core 2, so this row needs OK to rewrite the
    // whole preset even when the selection did not change.
    QTest::newRow("OK on preselected Morgan rewrites 64KB and Duron")
        << 1 << ""
        << "1600+"
        << "AMD Duron 1600+, 64KB L2, 266MHz bus, Socket A interface" << 64.0 << 2.0;
}

void CpuTypeWindowTest::okWritesSelectedCorePreset()
{
    QFETCH(int, cputype);
    QFETCH(QString, choose);
    QFETCH(QString, rating);
    QFETCH(QString, summary);
    QFETCH(double, l2);
    QFETCH(double, family);

    Fixture f;
    const CpuSettings &settings = f.settings();
    // Only the core type, as a compact window writes it: cache and family stay as they were.
    if (cputype != 0)
        f.write([cputype](CpuSettings &s) { s.cputype = CoreType(cputype); });
    const NumberFormat format = NumberFormat::point();

    bool acted = false;
    const auto onWindow = whenModal(QStringLiteral("Form2"), [&](QWidget *chooser) {
        // Wait for the preselection, or it would overrule the click.
        FIND_CHILD(QTimer, preselection, chooser, "Timer1");
        QTRY_VERIFY(!preselection->isActive());
        if (!choose.isEmpty()) {
            FIND_CHILD(QRadioButton, chosen, chooser, choose);
            QVERIFY(click(chooser, choose));
            QVERIFY(chosen->isChecked());
        }
        // Nothing is written before OK.
        QCOMPARE(f.text("Label3"), QStringLiteral("2000+"));
        // 256 is still the start-up cache, so a click on an option has not written the preset yet.
        QVERIFY(settings.l2.equals(256, format));
        acted = true;
        QVERIFY(click(chooser, "Command1"));
    });
    QVERIFY(click(f.main(), "Command1"));
    QVERIFY(acted);

    QCOMPARE(f.text("Label3"), rating);
    // The speed label is the same in every row because bus and multiplier are not touched.
    QCOMPARE(f.text("Label4"), QStringLiteral("1662MHz"));
    QCOMPARE(f.text("Label5"), summary);
    QVERIFY(settings.l2.equals(l2, format));
    QVERIFY(settings.amd64.isNumber());
    QVERIFY(settings.amd64.equals(family, format));
    // The dials are none of the chooser's business.
    QVERIFY(settings.cpufsb.equals(133, format));
    QVERIFY(settings.multi.equals(12.5, format));
    QCOMPARE(f.text("Label1"), QStringLiteral("133MHz"));
    QCOMPARE(f.text("Label2"), QStringLiteral("12.5x"));
    // After OK no Form2 dialog is left among the main window's children.
    QVERIFY(!f.main()->findChild<QDialog *>(QStringLiteral("Form2")));
}

void CpuTypeWindowTest::escapeAndCloseCancel_data()
{
    QTest::addColumn<bool>("byEscape"); // or by the window manager's close request

    QTest::newRow("Escape after choosing Barton") << true;
    QTest::newRow("close request after choosing Barton") << false;
}

void CpuTypeWindowTest::escapeAndCloseCancel()
{
    QFETCH(bool, byEscape);
    Fixture f;
    // The whole visible state is captured first so the cancel can be compared against it.
    const QStringList before = f.state();

    bool acted = false;
    const auto onWindow = whenModal(QStringLiteral("Form2"), [&](QWidget *chooser) {
        FIND_CHILD(QTimer, preselection, chooser, "Timer1");
        QTRY_VERIFY(!preselection->isActive());
        FIND_CHILD(QRadioButton, barton, chooser, "Option3");
        QVERIFY(click(chooser, "Option3"));
        QVERIFY(barton->isChecked());
        if (byEscape)
            QTest::keyClick(chooser->focusWidget(), Qt::Key_Escape);
        else
            chooser->close();
        // acted is true only if the chooser is already hidden right after the key or close, with
        // no further event processing.
        acted = !chooser->isVisible();
    });
    QVERIFY(click(f.main(), "Command1"));
    QVERIFY(acted);
    // Barton was checked before the cancel, so an unchanged state shows that no preset was
    // written.
    QCOMPARE(f.state(), before);
    QVERIFY(!f.main()->findChild<QDialog *>(QStringLiteral("Form2")));
}

QTEST_MAIN(CpuTypeWindowTest)
#include "tst_cputypewindow.moc"
