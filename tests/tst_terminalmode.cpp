// The terminal mode in this process: options, modes and errors through Terminal::run with
// streams held in memory. The real program's output is checked by tst_terminal.
#include "terminal.h"

#include "core_presets.h"
#include "queries.h"

#include "korvalo_version.h"
#include "support/terminalrows.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

#include <algorithm>
#include <cstring>

using namespace Qt::StringLiterals;

namespace {

// The output, error text and exit status of one in-memory Terminal::run call; status holds -1 only
// until run stores Terminal::run's return value.
struct Result
{
    QByteArray out;
    QByteArray err;
    int status = -1;
};

// `input == nullptr` stands for standard input that cannot be read.
Result run(const QStringList &arguments, const QByteArray *input)
{
    Result result;
    // How many input bytes the reader has handed out so far. It is captured by reference, so each
    // reader call continues where the last one stopped.
    qsizetype position = 0;
    // The three callbacks are the standard input reader, the standard output writer (appending to
    // out) and the standard error writer (appending to err).
    Terminal::Streams streams{[&](char *buffer, qint64 size) -> qint64 {
                                  if (!input)
                                      return -1;
                                  // The read is clamped to the bytes still unread. With an 11-byte
                                  // input and a 4096-byte buffer, the first call returns 11 and
                                  // every later call returns 0, which ends the input.
                                  const qint64 n = std::min<qint64>(size, input->size() - position);
                                  std::memcpy(buffer, input->constData() + position, size_t(n));
                                  position += n;
                                  return n;
                              },
                              [&](QByteArrayView bytes) {
                                  // Every write is reported as successful, so these tests never
                                  // exercise a failing output stream.
                                  result.out += bytes;
                                  return true;
                              },
                              [&](QByteArrayView bytes) {
                                  result.err += bytes;
                                  return true;
                              }};
    // The program name is prepended, so the arguments start at the second element as on a real
    // command line.
    result.status = Terminal::run(QStringList{u"korvalo"_s} + arguments, streams);
    return result;
}

// Builds the exact standard error text of a command-line error, including the pointer to --help.
// The rows that use it all expect exit status 2 and no standard output.
QByteArray usage(const QByteArray &message)
{
    return "korvalo: " + message + "; see 'korvalo --help'\n";
}

} // namespace

class TestTerminalMode : public QObject
{
    Q_OBJECT

private slots:
    void wanted_data();
    void wanted();
    void commandLines_data();
    void commandLines();
    void helpNamesTheProgram();
    void mapIsTheEnginesEveryCell_data();
    void mapIsTheEnginesEveryCell();
    void bestIsTheMapsBest_data();
    void bestIsTheMapsBest();
    void unreadableInput();
};

// The rows show that words alone keep the windowed program, and that any argument beginning with a
// dash switches to terminal mode: a long option, a short one after a word, or a lone "-".
void TestTerminalMode::wanted_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("terminal");

    QTest::newRow("no arguments opens the main window") << QStringList{} << false;
    QTest::newRow("a word opens a compact window") << QStringList{"mini"} << false;
    QTest::newRow("an option") << QStringList{"--rate"} << true;
    QTest::newRow("an option after a word") << QStringList{"mini", "-x"} << true;
    QTest::newRow("a lone dash") << QStringList{"-"} << true;
}

void TestTerminalMode::wanted()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, terminal);

    // bytes owns the UTF-8 text that argv points into, so it must outlive the Terminal::wanted
    // call. The first element is the program name, as in main's argv.
    QList<QByteArray> bytes{"korvalo"};
    for (const QString &argument : arguments)
        bytes << argument.toUtf8();
    QList<const char *> argv;
    for (const QByteArray &argument : bytes)
        argv << argument.constData();
    QCOMPARE(Terminal::wanted(int(argv.size()), argv.constData()), terminal);
}

// Each row gives the arguments, standard input, the expected start of standard output, the exact
// standard error and the exit status. Status 0 means success, 1 an invalid result or a failing
// batch line, and 2 a command-line error.
void TestTerminalMode::commandLines_data()
{
    KorvaloTest::addTerminalColumns();

    const QByteArray none;
    // --version is answered even though it comes after --decode and its word.
    QTest::newRow("version") << QStringList{"--decode", "x", "--version"} << none
                             << "korvalo " KORVALO_VERSION "\n"_ba << none << 0;
    QTest::newRow("rate: lines")
        << QStringList{"--rate", "--core", "morgan", "--fsb", "133", "--multiplier", "9"} << none
        << "900+\n1197MHz\nAMD Duron 900+, 64KB L2, 266MHz bus, Socket A interface\n"_ba << none
        << 0;
    // Invalid settings still print a full result, but the exit status becomes 1. Without --core
    // the core is palomino, as the JSON shows.
    QTest::newRow("rate: JSON, invalid")
        << QStringList{"--rate", "--json", "--fsb", "50", "--multiplier", "1"} << none
        << R"j({"core":"palomino","fsb":50,"multiplier":1,"rating":"BAD+",)j"
           R"j("clock":"Invalid CPU settings!","summary":" ","valid":false})j"
           "\n"_ba
        << none << 1;
    // When an option repeats, the last value wins. --core takes a name or a number, and either
    // option takes its value after "=" or as the next argument.
    QTest::newRow("rate: the last core counts")
        << QStringList{"--rate", "--core=amd64", "--core", "2", "--fsb", "100", "--multiplier=10"}
        << none << "900+\n1000MHz\nAMD AthlonXP 900+, 256KB L2, 200MHz bus, Socket A interface\n"_ba
        << none << 0;
    QTest::newRow("stock: rows")
        << QStringList{"--stock", "--core", "barton", "--fsb", "166", "--multiplier", "13"} << none
        << "1700+\tAthlonXP, 133MHz\t133\t11\t256\t44%\tslower than current settings\n"_ba << none
        << 0;
    // Only the start of the JSON array is compared; the status is 1 because the FSB of 12 makes
    // the settings invalid.
    QTest::newRow("stock: JSON, invalid")
        << QStringList{"--json", "--stock", "--fsb", "12"} << none
        << R"j([{"caption":"1700+","column":"AthlonXP, 133MHz","fsb":133,"multiplier":11,)j"
           R"j("l2":256,"percentage":"","verdict":""})j"_ba
        << none << 1;
    QTest::newRow("decode: lines")
        << QStringList{"--decode", "AXDA3000DKV4D", "Y3210003212345Z", "AQYHA0451LPBW"} << none
        << "CPU type: Barton, 0.13u\nCPU speed: 3000+\n"_ba << none << 0;
    QTest::newRow("decode: JSON")
        << QStringList{"--json", "--decode", "AXDA3000DKV4D"} << none
        << R"j({"cpu_type":"Barton, 0.13u","cpu_speed":"3000+","packaging":)j"_ba << none << 0;
    // Each input line is a command. A failing line prints "error" and its line number on standard
    // output, lines that succeed still print, and any failure makes the status 1.
    QTest::newRow("batch: text")
        << QStringList{"--batch"} << "rate 1 133 9\nrate 9 1 1\n"_ba
        << "900+\t1197MHz\tAMD Duron 900+, 64KB L2, 266MHz bus, Socket A interface\n"
           "error\tline 2: unknown core '9'\n"_ba
        << none << 1;
    QTest::newRow("batch: JSON") << QStringList{"--json", "--batch"} << "decode\n"_ba
                                 << R"j({"line":1,"error":"decode takes one to three code lines"})j"
                                    "\n"_ba
                                 << none << 1;

    // Command-line errors go only to standard error, with nothing on standard output.
    QTest::newRow("error: unknown long option") << QStringList{"--stock", "--fast"} << none << none
                                                << usage("unknown option '--fast'") << 2;
    QTest::newRow("error: unknown option given a value")
        << QStringList{"--speed=3"} << none << none << usage("unknown option '--speed'") << 2;
    // Parsing goes on past the stray word "aq", and the unknown "-q" is reported instead of the
    // word.
    QTest::newRow("error: unknown option after a word with its letter")
        << QStringList{"--stock", "aq", "-q"} << none << none << usage("unknown option '-q'") << 2;
    // An unknown letter in a group of short options makes the whole group the one reported.
    QTest::newRow("error: unknown letter in a group")
        << QStringList{"-hq"} << none << none << usage("unknown option '-hq'") << 2;
    QTest::newRow("error: a value for a flag") << QStringList{"--stock=yes"} << none << none
                                               << usage("option '--stock' takes no value") << 2;
    // Neither "--" nor a following option counts as the missing value.
    QTest::newRow("error: missing value before --")
        << QStringList{"--rate", "--core", "--"} << none << none
        << usage("missing value after '--core'") << 2;
    QTest::newRow("error: an option as the value")
        << QStringList{"--fsb", "--json", "--rate"} << none << none
        << usage("missing value after '--fsb'") << 2;
    QTest::newRow("error: unknown core")
        << QStringList{"--rate", "--core", "0"} << none << none
        << usage("unknown core '0' for --core: use morgan, palomino, thoroughbred, barton, "
                 "amd64 or 1 to 4")
        << 2;
    // Control characters in an echoed value are written as \xNN escapes, so the tab and escape
    // bytes appear as text.
    QTest::newRow("error: unreadable multiplier, escaped")
        << QStringList{"--stock", "--multiplier", "1\t2\x1b"} << none << none
        << usage("unreadable value '1\\x092\\x1b' for --multiplier") << 2;
    QTest::newRow("error: unreadable FSB")
        << QStringList{"--rate", "--fsb", "1.2.3"} << none << none
        << usage("unreadable value '1.2.3' for --fsb") << 2;
    QTest::newRow("error: two modes") << QStringList{"--stock", "--batch"} << none << none
                                      << usage("--stock and --batch cannot be used together") << 2;
    QTest::newRow("error: no mode") << QStringList{"--fsb", "133"} << none << none
                                    << usage("nothing to do: give --rate, --decode, --stock, "
                                             "--batch, --map or --best")
                                    << 2;
    QTest::newRow("error: settings with decode")
        << QStringList{"--decode", "x", "--multiplier", "9"} << none << none
        << usage("--multiplier goes with --rate or --stock only, not with --decode") << 2;
    // The map runs FSB in the outer loop and the multiplier in the inner one, in steps of 0.5 from
    // 5.
    QTest::newRow("map: rows, FSB outside, multiplier inside")
        << QStringList{"--map", "--core", "barton"} << none
        << "100\t5\t700+\t500MHz\n100\t5.5\t800+\t550MHz\n"_ba << none << 0;
    QTest::newRow("map: JSON, numbers as numbers")
        << QStringList{"--json", "--map"} << none
        << R"j({"fsb":100,"multiplier":5,"rating":"200+","clock":"500MHz"})j"
           "\n"_ba
        << none << 0;
    // Several cells share the best rating and clock, and the lowest FSB among them wins.
    QTest::newRow("best: the lowest FSB among equal ratings and clocks")
        << QStringList{"--best", "--core", "amd64", "--max-clock", "2300"} << none
        << "100\t23\t3900+\t2300MHz\n"_ba << none << 0;
    // "210,0" is read with a decimal comma as 210, and it replaces the earlier limit of 300.
    QTest::newRow("best: the last limit counts, with a comma")
        << QStringList{"--best", "--core=3", "--max-fsb", "300", "--max-fsb=210,0"} << none
        << "210\t24\t9500+\t5040MHz\n"_ba << none << 0;
    // No map cell lies at or below 99.5 because FSB starts at 100, so the run fails with status 1
    // and a plain message with no --help hint.
    QTest::newRow("best: nothing within")
        << QStringList{"--best", "--max-fsb", "99.5"} << none << none
        << "korvalo: no valid setting lies within the limits\n"_ba << 1;
    QTest::newRow("error: limits with rate")
        << QStringList{"--rate", "--max-fsb", "200"} << none << none
        << usage("--max-fsb goes with --best only, not with --rate") << 2;
    QTest::newRow("error: a setting with the map")
        << QStringList{"--map", "--multiplier", "11"} << none << none
        << usage("--multiplier goes with --rate or --stock only, not with --map") << 2;
    QTest::newRow("error: core with decode")
        << QStringList{"--decode", "x", "--core", "barton"} << none << none
        << usage("--core goes with --rate, --stock, --map or --best only, not with --decode") << 2;
    QTest::newRow("error: unreadable limit")
        << QStringList{"--best", "--max-clock", "2,3,4"} << none << none
        << usage("unreadable value '2,3,4' for --max-clock") << 2;
    // A limit must be above zero, so 0 is rejected instead of being read as "no limit".
    QTest::newRow("error: limit not above zero")
        << QStringList{"--best", "--max-fsb", "0"} << none << none
        << usage("value '0' for --max-fsb is not above 0") << 2;
    QTest::newRow("error: a limit without its value")
        << QStringList{"--best", "--max-clock"} << none << none
        << usage("missing value after '--max-clock'") << 2;
    QTest::newRow("error: the map and best")
        << QStringList{"--map", "--best"} << none << none
        << usage("--map and --best cannot be used together") << 2;
    QTest::newRow("error: a word with stock")
        << QStringList{"--stock", "x"} << none << none << usage("unexpected argument 'x'") << 2;
    QTest::newRow("error: decode without a line")
        << QStringList{"--json", "--decode"} << none << none << usage("--decode needs a code line")
        << 2;
    QTest::newRow("error: decode with four lines")
        << QStringList{"--decode", "1", "2", "3", "4"} << none << none
        << usage("--decode takes at most three code lines, not 4") << 2;
}

// Runs one row and checks that standard output begins with the expected bytes, then compares
// standard error and the status exactly.
void TestTerminalMode::commandLines()
{
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, input);
    QFETCH(QByteArray, output);
    QFETCH(QByteArray, error);
    QFETCH(int, status);

    // Long results are compared by their start.
    const Result result = run(arguments, &input);
    // output.size() bytes are compared, so any longer output passes as long as its start matches.
    QCOMPARE(result.out.left(output.size()), output);
    // An empty expected output would match any output's start, so in that case the output must be
    // empty as a whole.
    if (output.isEmpty())
        QCOMPARE(result.out, output);
    QCOMPARE(result.err, error);
    QCOMPARE(result.status, status);
}

// Help goes to standard output with status 0 and includes a usage line and an example command.
void TestTerminalMode::helpNamesTheProgram()
{
    const QByteArray none;
    const Result help = run({"--help"}, &none);
    QCOMPARE(help.status, 0);
    QCOMPARE(help.err, QByteArray());
    QVERIFY(help.out.startsWith("Usage: korvalo [options] [LINE1 [LINE2 [LINE3]]]\n"));
    QVERIFY(help.out.contains("\n  korvalo --rate --core barton --fsb 200 --multiplier 11\n"));
    // An unknown option still makes the run fail, even when -h is present.
    QCOMPARE(run({"-h", "--bogus-free", "--rate"}, &none).status, 2);
    // -h overrides a mode and prints the same help text.
    QCOMPARE(run({"--stock", "-h"}, &none).out, help.out);
}

// Adds two rows for each preset core, one for text output and one for JSON.
void TestTerminalMode::mapIsTheEnginesEveryCell_data()
{
    QTest::addColumn<QString>("core");
    QTest::addColumn<bool>("json");
    for (const CorePresets::CorePreset &preset : CorePresets::corePresets()) {
        const QString name = CorePresets::coreTypeName(preset.core);
        QTest::addRow("%s", qPrintable(name)) << name << false;
        QTest::addRow("%s, JSON", qPrintable(name)) << name << true;
    }
}

// Every line against what --rate's engine run gives for that setting, in the map's order.
void TestTerminalMode::mapIsTheEnginesEveryCell()
{
    QFETCH(QString, core);
    QFETCH(bool, json);

    const QByteArray none;
    QStringList arguments{u"--map"_s, u"--core"_s, core};
    if (json)
        arguments << u"--json"_s;
    const Result result = run(arguments, &none);
    QCOMPARE(result.status, 0);
    QCOMPARE(result.err, QByteArray());
    const QList<QByteArray> lines = result.out.split('\n');
    // There are 201 FSB values (100 to 300) and 39 multipliers (5 to 24 in halves), plus one empty
    // piece after the final newline.
    QCOMPARE(lines.size(), 201 * 39 + 1);
    QCOMPARE(lines.last(), QByteArray());

    // The name came from coreTypeName, so looking it up gives that core back.
    const CoreType coreType = *CorePresets::coreTypeFromName(core);
    qsizetype at = 0;
    for (int fsb = 100; fsb <= 300; ++fsb) {
        // The multiplier counts in halves: halves 10 gives 5.0 and halves 48 gives 24.0.
        for (int halves = 10; halves <= 48; ++halves) {
            const double multiplier = halves / 2.0;
            // The expected cell comes straight from the engine for the same settings in point
            // number format, so the map must agree with --rate for every cell.
            const Rating expected =
                Module1::rate(Queries::settingsFor(
                                  {coreType, SettingValue(double(fsb)), SettingValue(multiplier)}),
                              NumberFormat::point());
            const QByteArray &line = lines[at++];
            if (json) {
                const QJsonObject cell = QJsonDocument::fromJson(line).object();
                // QJsonObject returns its keys sorted, so this checks that the cell has exactly
                // these four keys.
                QCOMPARE(cell.keys(), (QStringList{"clock", "fsb", "multiplier", "rating"}));
                // FSB and multiplier are JSON numbers, not strings.
                QVERIFY(cell["fsb"].isDouble() && cell["multiplier"].isDouble());
                QCOMPARE(cell["fsb"].toDouble(), fsb);
                QCOMPARE(cell["multiplier"].toDouble(), multiplier);
                QCOMPARE(cell["rating"].toString(), expected.text);
                QCOMPARE(cell["clock"].toString(), expected.clock);
            } else {
                // QString::number prints 5.0 as "5" and 5.5 as "5.5", which gives the text form of
                // the map's columns.
                const QString text = QStringList{QString::number(fsb), QString::number(multiplier),
                                                 expected.text, expected.clock}
                                         .join(u'\t');
                QCOMPARE(QString::fromUtf8(line), text);
            }
        }
    }
}

// Each row gives the limit options and the same limits as numbers for the test's own search; 0 in
// either column means no limit.
void TestTerminalMode::bestIsTheMapsBest_data()
{
    QTest::addColumn<QStringList>("limits");
    QTest::addColumn<double>("maxFsb"); // 0: none
    QTest::addColumn<double>("maxClock");

    QTest::newRow("none") << QStringList{} << 0.0 << 0.0;
    QTest::newRow("FSB") << QStringList{"--max-fsb", "166"} << 166.0 << 0.0;
    QTest::newRow("clock") << QStringList{"--max-clock", "1800"} << 0.0 << 1800.0;
    QTest::newRow("both, fractions")
        << QStringList{"--max-fsb", "205.5", "--max-clock", "2450.5"} << 205.5 << 2450.5;
}

// --best picks from --map's own lines by the rule: highest rating, lowest clock, lowest FSB.
void TestTerminalMode::bestIsTheMapsBest()
{
    QFETCH(QStringList, limits);
    QFETCH(double, maxFsb);
    QFETCH(double, maxClock);

    const QByteArray none;
    // For each core, the test works out the best cell from --map's text output and compares it
    // with what --best prints.
    for (const QString &core : {u"morgan"_s, u"palomino"_s, u"barton"_s, u"amd64"_s}) {
        const Result map = run({u"--map"_s, u"--core"_s, core}, &none);
        QByteArray expected;
        int bestRating = -1;
        double bestClock = 0;
        for (const QByteArray &line : map.out.split('\n')) {
            const QList<QByteArray> fields = line.split('\t');
            // Skips the empty piece after the last newline, and skips invalid cells whose rating
            // lacks '+' or is BAD+.
            if (fields.size() != 4 || !fields[2].endsWith('+') || fields[2] == "BAD+")
                continue;
            const double fsb = fields[0].toDouble();
            // The clock is worked out as FSB times multiplier, for example 100 × 23 = 2300,
            // instead of being parsed from the clock column.
            const double clock = fsb * fields[1].toDouble();
            const int rating = fields[2].chopped(1).toInt();
            // A cell passes a limit when it is equal to or below it; a limit of 0 is ignored.
            if ((maxFsb > 0 && fsb > maxFsb) || (maxClock > 0 && clock > maxClock))
                continue;
            // The lines come by rising FSB, so a tie keeps the first.
            if (rating > bestRating || (rating == bestRating && clock < bestClock)) {
                bestRating = rating;
                bestClock = clock;
                expected = line + '\n';
            }
        }
        // expected stays empty if no cell passes, but the status is still required to be 0, so
        // every row must leave at least one cell for each core.
        const Result best = run(QStringList{u"--best"_s, u"--core"_s, core} + limits, &none);
        QCOMPARE(best.out, expected);
        QCOMPARE(best.status, 0);
    }
}

// A null input makes the reader return -1. The program then writes nothing on standard output,
// reports the read failure on standard error and exits with 1.
void TestTerminalMode::unreadableInput()
{
    const Result result = run({"--batch"}, nullptr);
    QCOMPARE(result.out, QByteArray());
    QCOMPARE(result.err, "korvalo: cannot read standard input\n"_ba);
    QCOMPARE(result.status, 1);
}

QTEST_GUILESS_MAIN(TestTerminalMode)
#include "tst_terminalmode.moc"
