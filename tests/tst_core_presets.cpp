/*
 * Checks the core-preset functions without a window. Applying a core's preset writes the core
 * code, cache size, socket text and family number, and leaves the bus, multiplier, speed and
 * fmopen fields as they were. The compact list's entries and the name lookup turn texts into core
 * codes. The multiplier list has a fixed length and uses the given decimal separator, and the two
 * start-up routines write their fixed values. Each data-driven slot pairs a _data method that adds
 * rows with a body that fetches one row and compares it.
 */
#include "core_presets.h"

#include <QTest>

using namespace CorePresets;

class CorePresetsTest : public QObject
{
    Q_OBJECT

private slots:
    void applyWritesWholePreset_data();
    void applyWritesWholePreset();
    void applyLeavesClockSettingsAlone();
    void compactChoices_data();
    void compactChoices();
    void compactChoicesInListOrder();
    void multiplierItems_data();
    void multiplierItems();
    void startSettings();
    void coreNames_data();
    void coreNames();
};

void CorePresetsTest::applyWritesWholePreset_data()
{
    QTest::addColumn<int>("core");
    QTest::addColumn<int>("l2");
    QTest::addColumn<QString>("socket");
    QTest::addColumn<int>("family");
    QTest::addColumn<QString>("caption");

    // Columns are core code, cache in KB, socket text, family number and caption; by the row
    // names, family 2 is a Duron, 0 an AthlonXP and 1 an Athlon64.
    QTest::newRow("Morgan is a 64 KB Duron") << 1 << 64 << "Socket A" << 2 << "Morgan";
    QTest::newRow("Palomino/Thoroughbred is a 256 KB AthlonXP")
        << 2 << 256 << "Socket A" << 0 << "Palomino/Thoroughbred";
    QTest::newRow("Barton is a 512 KB AthlonXP") << 3 << 512 << "Socket A" << 0 << "Barton";
    QTest::newRow("AMD64 is a 1024 KB Athlon64 on Socket 754")
        << 4 << 1024 << "Socket 754" << 1 << "AMD64";
}

void CorePresetsTest::applyWritesWholePreset()
{
    QFETCH(int, core);
    QFETCH(int, l2);
    QFETCH(QString, socket);
    QFETCH(int, family);
    QFETCH(QString, caption);

    // Start from another core's values, so every field must be written.
    CpuSettings settings;
    // Morgan's row starts from Amd64 and every other row from Morgan, so the cputype comparison
    // fails if the preset leaves the old core in place.
    settings.cputype = core == 1 ? CoreType::Amd64 : CoreType::Morgan;
    // 7, Socket 7 and 9 belong to no preset, so any field the preset forgets keeps a value that
    // fails its comparison.
    settings.l2 = 7.0;
    settings.interface = u"Socket 7";
    settings.amd64 = 9.0;

    applyCorePreset(CoreType(core), settings);
    const NumberFormat format = NumberFormat::point();
    QCOMPARE(int(settings.cputype), core);
    // The kind is checked as well as the value: l2 and amd64 must come out as numbers and
    // interface as text.
    QVERIFY(settings.l2.isNumber());
    QCOMPARE(settings.l2.toNumber(format), double(l2));
    QVERIFY(settings.interface.isText());
    QCOMPARE(settings.interface.toText(format), socket);
    QVERIFY(settings.amd64.isNumber());
    QCOMPARE(settings.amd64.toNumber(format), double(family));
    // The caption comes from the preset table, not from the settings, and is the text the chooser
    // window's option shows.
    QCOMPARE(corePreset(CoreType(core)).caption.toString(), caption);
}

void CorePresetsTest::applyLeavesClockSettingsAlone()
{
    CpuSettings settings;
    settings.cpufsb = u"150";
    settings.multi = 9.5;
    settings.chosenspeed = 2500.0;
    settings.fmopen = 1.0;
    applyCorePreset(CoreType::Barton, settings);
    const NumberFormat format = NumberFormat::point();
    QCOMPARE(settings.cpufsb.toText(format), QStringLiteral("150"));
    QVERIFY(settings.cpufsb.isText());
    QCOMPARE(settings.multi.toNumber(format), 9.5);
    QCOMPARE(settings.chosenspeed.toNumber(format), 2500.0);
    QCOMPARE(settings.fmopen.toNumber(format), 1.0);
}

void CorePresetsTest::compactChoices_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("core"); // 0: not an entry

    QTest::newRow("Morgan") << "Morgan" << 1;
    QTest::newRow("Palomino") << "Palomino" << 2;
    QTest::newRow("T-Bred rates as Palomino") << "T-Bred" << 2;
    QTest::newRow("Barton") << "Barton" << 3;
    QTest::newRow("AMD64") << "AMD64" << 4;
    // This lookup is case-sensitive, unlike coreTypeFromName, which accepts BARTON.
    QTest::newRow("case counts") << "barton" << 0;
    // The combined caption is not an entry; only its short forms Palomino and T-Bred are, and both
    // give core 2.
    QTest::newRow("the chooser's caption is no list entry") << "Palomino/Thoroughbred" << 0;
}

void CorePresetsTest::compactChoices()
{
    QFETCH(QString, text);
    QFETCH(int, core);
    const auto found = compactCoreChoice(text);
    // has_value must match the row, so a hit on a row marked 0 fails too.
    QCOMPARE(found.has_value(), core != 0);
    if (found)
        QCOMPARE(int(*found), core);
}

void CorePresetsTest::compactChoicesInListOrder()
{
    // The compact window lists exactly these, in this order.
    QStringList texts;
    QList<int> cores;
    for (const CoreChoice &choice : compactCoreChoices()) {
        texts << choice.text.toString();
        cores << int(choice.core);
    }
    // Five entries cover four cores because Palomino and T-Bred both give core 2.
    QCOMPARE(texts, (QStringList{"Morgan", "Palomino", "T-Bred", "Barton", "AMD64"}));
    QCOMPARE(cores, (QList<int>{1, 2, 2, 3, 4}));
}

void CorePresetsTest::multiplierItems_data()
{
    QTest::addColumn<QChar>("separator");
    QTest::addColumn<QStringList>("firstThree");
    QTest::addColumn<QString>("eleventhAndAHalf");

    QTest::newRow("point window") << QChar(u'.') << QStringList{"5", "5.5", "6"} << "11.5";
    QTest::newRow("comma window") << QChar(u',') << QStringList{"5", "5,5", "6"} << "11,5";
}

void CorePresetsTest::multiplierItems()
{
    QFETCH(QChar, separator);
    QFETCH(QStringList, firstThree);
    QFETCH(QString, eleventhAndAHalf);

    const QStringList items = CorePresets::multiplierItems(separator);
    // 39 items run from 5 to 24 in steps of 0.5: (24 - 5) / 0.5 + 1 = 39; item 13 is 5 + 13 × 0.5
    // = 11.5, and whole numbers carry no separator.
    QCOMPARE(items.size(), 39);
    QCOMPARE(items.mid(0, 3), firstThree);
    QCOMPARE(items.at(13), eleventhAndAHalf);
    QCOMPARE(items.last(), QStringLiteral("24"));
    // The last but one item is 23.5, written with the separator the caller gave.
    QCOMPARE(items.at(items.size() - 2), QStringLiteral("23") + separator + u'5');
}

void CorePresetsTest::startSettings()
{
    const NumberFormat format = NumberFormat::point();
    CpuSettings startup;
    startup.cputype = CoreType::Barton;
    startup.cpufsb = u"99";
    // The Barton core and the 99 bus given before are overwritten.
    applyStartupSettings(startup);
    // Start-up gives core 2 with its 256 KB Socket A values, a numeric bus of 133 and a multiplier
    // of 13, but unlike applyCorePreset it leaves amd64 empty.
    QCOMPARE(startup.cputype, CoreType::PalominoThoroughbred);
    QCOMPARE(startup.l2.toNumber(format), 256.0);
    QCOMPARE(startup.interface.toText(format), QStringLiteral("Socket A"));
    QVERIFY(startup.cpufsb.isNumber());
    QCOMPARE(startup.cpufsb.toNumber(format), 133.0);
    QCOMPARE(startup.multi.toNumber(format), 13.0);
    QVERIFY(startup.amd64.isEmpty());

    CpuSettings compact;
    compact.cputype = CoreType::Amd64;
    compact.l2 = 1024.0;
    compact.amd64 = 1.0;
    // The compact start ignores the Amd64 values set above and uses the same core and bus, but a
    // multiplier of 11.5.
    applyCompactStartSettings(compact);
    QCOMPARE(compact.cputype, CoreType::PalominoThoroughbred);
    QCOMPARE(compact.cpufsb.toNumber(format), 133.0);
    QVERIFY(compact.multi.isNumber());
    QCOMPARE(compact.multi.toNumber(format), 11.5);
    // The whole preset of its first core, as the chooser writes it: never a Palomino with an
    // Athlon64's cache and family.
    QCOMPARE(compact.l2.toNumber(format), 256.0);
    QCOMPARE(compact.amd64.toNumber(format), 0.0);
    QCOMPARE(compact.interface.toText(format), QStringLiteral("Socket A"));
}

void CorePresetsTest::coreNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("core"); // 0: not a core name

    QTest::newRow("morgan") << "morgan" << 1;
    QTest::newRow("Palomino, any case") << "PaLoMiNo" << 2;
    QTest::newRow("thoroughbred names the same choice") << "Thoroughbred" << 2;
    QTest::newRow("BARTON") << "BARTON" << 3;
    QTest::newRow("amd64") << "amd64" << 4;
    // Digits 1 to 4 are accepted as codes; 0, 5 and 12 are not.
    QTest::newRow("code 1") << "1" << 1;
    QTest::newRow("code 4") << "4" << 4;
    QTest::newRow("code 0 is none") << "0" << 0;
    QTest::newRow("code 5 is none") << "5" << 0;
    QTest::newRow("code 12 is none") << "12" << 0;
    // t-bred is only a compact-list text, so the name lookup rejects it even with case ignored.
    QTest::newRow("t-bred is a list entry, not a name") << "t-bred" << 0;
    QTest::newRow("empty") << "" << 0;
}

void CorePresetsTest::coreNames()
{
    QFETCH(QString, name);
    QFETCH(int, core);
    const auto found = coreTypeFromName(name);
    QCOMPARE(found.has_value(), core != 0);
    // Rows marked 0 end here; the rest also check the round trip through coreTypeName.
    if (!found)
        return;
    QCOMPARE(int(*found), core);
    // The written name reads back as the same core.
    QCOMPARE(coreTypeFromName(coreTypeName(*found)), found);
}

// The tests create no widgets, so a GUI-less test main is enough.
QTEST_GUILESS_MAIN(CorePresetsTest)
#include "tst_core_presets.moc"
