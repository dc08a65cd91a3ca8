// The real program in its terminal mode: command lines with their exact output, error and
// exit status; no display needed; the same output in every locale; a batch that answers as
// it reads and keeps its memory.
#include "korvalo_version.h"
#include "support/terminalrows.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>

#include <cerrno>
#include <cstring>

using namespace Qt::StringLiterals;

namespace {

// Path to the built program, taken from a build-time macro; every test runs this binary as a child
// process.
const QString Program = QStringLiteral(KORVALO_PROGRAM);

// The captured outcome of one run. A default Result, with empty outputs and status -1, stands for
// a run that did not start, crashed or hung.
struct Result
{
    QByteArray out;
    QByteArray err;
    int status = -1;
};

// Feeds the input and then closes standard input, so a batch run sees the end of its input, and
// waits up to 30 seconds. A program that crashes or times out is killed and yields the default
// Result, so any comparison against expected output then fails.
Result run(const QStringList &arguments, const QByteArray &input = {},
           const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment())
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(Program, arguments);
    if (!process.waitForStarted())
        return {};
    process.write(input);
    process.closeWriteChannel();
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit) {
        process.kill();
        return {};
    }
    return {process.readAllStandardOutput(), process.readAllStandardError(), process.exitCode()};
}

// What a rate query prints in text mode: the rating, the clock and a summary line, each ending in
// a newline.
const QByteArray StartupRating = "2000+\n"
                                 "1662MHz\n"
                                 "AMD AthlonXP 2000+, 256KB L2, 266MHz bus, Socket A interface\n";
const QByteArray Barton3200 = "3200+\n"
                              "2200MHz\n"
                              "AMD AthlonXP 3200+, 512KB L2, 400MHz bus, Socket A interface\n";
// For an invalid rating the clock line is replaced by a message and the summary by a single space.
const QByteArray Invalid = "BAD+\nInvalid CPU settings!\n \n";

// What the decoder shows for the marking of a Thoroughbred 2400+.
const QStringList Marking = {"AXDA2400DKV3C", "7654321260789X", "AIUHB0310MPMW"};
// Thirteen label lines in a fixed order; a field the decoder cannot fill still prints its label.
const QByteArray MarkingTexts = "CPU type: Thoroughbred, 0.13u\n"
                                "CPU speed: 2400+\n"
                                "Packaging: Organic Pin Grid Array\n"
                                "Voltage: 1.65v\n"
                                "Max temp: 85c\n"
                                "L2 cache: 256kB\n"
                                "System bus: 133MHz (266MHz DDR)\n"
                                "Batch no: 0789\n"
                                "Stepping: AIUHB\n"
                                "Year: 2003\n"
                                "Week: 10\n"
                                "Batch: M\n"
                                "Downgraded from: 2600+\n";

// The chart against the start-up rating, 2000+.
const QByteArray StartupStock =
    "1700+\tAthlonXP, 133MHz\t133\t11\t256\t15%\tslower than current settings\n"
    "1800+\tAthlonXP, 133MHz\t133\t11.5\t256\t10%\tslower than current settings\n"
    "1900+\tAthlonXP, 133MHz\t133\t12\t256\t5%\tslower than current settings\n"
    "2000+\tAthlonXP, 133MHz\t133\t12.5\t256\t \tSelect a different setting\n"
    "2100+\tAthlonXP, 133MHz\t133\t13\t256\t5%\tfaster than current settings\n"
    "2200+\tAthlonXP, 133MHz\t133\t13.5\t256\t10%\tfaster than current settings\n"
    "2300+\tAthlonXP, 133MHz\t133\t14\t256\t14%\tfaster than current settings\n"
    "2400+\tAthlonXP, 133MHz\t133\t14.5\t256\t20%\tfaster than current settings\n"
    "2600+\tAthlonXP, 133MHz\t133\t16\t256\t30%\tfaster than current settings\n"
    "2700+\tAthlonXP, 166MHz\t166\t13\t256\t35%\tfaster than current settings\n"
    "2800+\tAthlonXP, 166MHz\t166\t13.5\t256\t40%\tfaster than current settings\n"
    "2500+\tAthlonXP, 166MHz Barton\t166\t11\t512\t25%\tfaster than current settings\n"
    "2600+\tAthlonXP, 166MHz Barton\t166\t11.5\t512\t25%\tfaster than current settings\n"
    "2800+\tAthlonXP, 166MHz Barton\t166\t12.5\t512\t40%\tfaster than current settings\n"
    "2900+\tAthlonXP, 166MHz Barton\t166\t12.5\t512\t40%\tfaster than current settings\n"
    "3000+\tAthlonXP, 166MHz Barton\t166\t13\t512\t50%\tfaster than current settings\n"
    "3000+\tAthlonXP, 200MHz Barton\t200\t10.5\t512\t50%\tfaster than current settings\n"
    "3200+\tAthlonXP, 200MHz Barton\t200\t11\t512\t60%\tfaster than current settings\n"
    "2800+\tAthlon64, 166MHz\t166\t10\t1024\t60%\tfaster than current settings\n"
    "3100+\tAthlon64, 166MHz\t166\t11\t1024\t75%\tfaster than current settings\n"
    "3400+\tAthlon64, 166MHz\t166\t12\t1024\t90%\tfaster than current settings\n";

// Against "BAD+" the chart compares nothing: the same rows with both comparison fields empty.
QByteArray withoutComparison(const QByteArray &stock)
{
    // Rebuilds each row with fields 5 and 6, the percentage and the verdict, emptied. The tabs
    // stay, so every row ends in two tabs, and the empty piece after the last newline is skipped.
    QByteArray rows;
    for (const QByteArray &row : stock.split('\n')) {
        if (row.isEmpty())
            continue;
        QList<QByteArray> fields = row.split('\t');
        fields[5].clear();
        fields[6].clear();
        rows += fields.join('\t') + '\n';
    }
    return rows;
}

// The frame every command-line refusal prints on standard error.
QByteArray usage(const QByteArray &message)
{
    return "korvalo: " + message + "; see 'korvalo --help'\n";
}

// Reads the peak resident set size of the process from the Linux /proc status file. It returns -1
// when the file cannot be opened and 0 when no VmHWM line matches, because the empty capture
// converts to 0.
qint64 peakRssKiB(qint64 pid)
{
    QFile status(u"/proc/%1/status"_s.arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    static const QRegularExpression peak(u"VmHWM:\\s*(\\d+) kB"_s);
    return peak.match(QString::fromLatin1(status.readAll())).captured(1).toLongLong();
}

} // namespace

// Each private slot is a test; a slot ending in _data fills the table that its namesake then runs
// once per row.
class TestTerminal : public QObject
{
    Q_OBJECT

private slots:
    void commandLines_data();
    void commandLines();
    void helpNamesEveryOptionAndItsExamplesRun();
    void manualExamplesShowWhatTheyPrint();
    void completionOffersOptionsAndCores_data();
    void completionOffersOptionsAndCores();
    void stockJsonHasTheChartsRows_data();
    void stockJsonHasTheChartsRows();
    void runsWithoutADisplay_data();
    void runsWithoutADisplay();
    void sameOutputInEveryLocale_data();
    void sameOutputInEveryLocale();
    void batchAnswersEachLineAsItComes();
    void batchReportsUnreadableInput();
    void batchMemoryDoesNotGrowWithInput();
    void batchDecodesLinesAsPrinted_data();
    void batchDecodesLinesAsPrinted();
    void helpAndMessagesInEveryLanguage_data();
    void helpAndMessagesInEveryLanguage();
    void windowsWithoutADisplaySayWhy_data();
    void windowsWithoutADisplaySayWhy();
    void qtOptionsOpenTheWindows_data();
    void qtOptionsOpenTheWindows();
    void writeErrorsAreReported_data();
    void writeErrorsAreReported();
    void batchStopsWhenItsReaderIsGone();
};

void TestTerminal::commandLines_data()
{
    // Adds the arguments, input, output, error and status columns that commandLines fetches.
    KorvaloTest::addTerminalColumns();

    const QByteArray none;
    // The version string is spliced in from the build macro by literal concatenation.
    const QByteArray version = "korvalo " KORVALO_VERSION "\n";
    QTest::newRow("--version") << QStringList{"--version"} << none << version << none << 0;
    QTest::newRow("-v") << QStringList{"-v"} << none << version << none << 0;
    // A version flag anywhere on the line prints the version, even when it stands next to a mode.
    QTest::newRow("version before a mode")
        << QStringList{"--rate", "-v"} << none << version << none << 0;

    QTest::newRow("rate: start-up settings")
        << QStringList{"--rate"} << none << StartupRating << none << 0;
    QTest::newRow("rate: Barton 200 MHz x 11")
        << QStringList{"--rate", "--core", "barton", "--fsb", "200", "--multiplier", "11"} << none
        << Barton3200 << none << 0;
    // Core names ignore case and a comma is read as the decimal mark; the result equals the
    // start-up rating.
    QTest::newRow("rate: thoroughbred in capitals, comma multiplier")
        << QStringList{"--rate", "--core", "THOROUGHBRED", "--multiplier", "12,5"} << none
        << StartupRating << none << 0;
    // A core may also be given by its code; code 1 rates as a Duron.
    QTest::newRow("rate: Morgan by its code is a Duron")
        << QStringList{"--rate", "--core", "1", "--fsb", "100", "--multiplier", "10.5"} << none
        << "600+\n1050MHz\nAMD Duron 600+, 64KB L2, 200MHz bus, Socket A interface\n"_ba << none
        << 0;
    // A value may follow its option after "=".
    QTest::newRow("rate: values after =")
        << QStringList{"--rate", "--fsb=166", "--multiplier=12.5"} << none
        << "2600+\n2075MHz\nAMD AthlonXP 2600+, 256KB L2, "
           "332MHz bus, Socket A interface\n"_ba
        << none << 0;
    // When an option is repeated, the last value counts; 133 here gives the start-up rating.
    QTest::newRow("rate: the last of a repeated option counts")
        << QStringList{"--rate", "--fsb", "200", "--fsb", "133"} << none << StartupRating << none
        << 0;
    // JSON output is one line, with keys in a fixed order, ending in a newline.
    QTest::newRow("rate: JSON")
        << QStringList{"--json", "--rate", "--core", "amd64", "--fsb", "200", "--multiplier", "12"}
        << none
        << R"j({"core":"amd64","fsb":200,"multiplier":12,"rating":"4000+","clock":"2400MHz",)j"
           R"j("summary":"AMD Athlon64 4000+, 1024KB L2, 400MHz bus, Socket 754 interface",)j"
           R"j("valid":true})j"
           "\n"_ba
        << none << 0;
    // Invalid settings still print a result on standard output, but the exit status is 1.
    QTest::newRow("rate: invalid settings")
        << QStringList{"--rate", "--fsb", "99"} << none << Invalid << none << 1;
    // In JSON the start-up core is named palomino; the thoroughbred row above shows that this name
    // gives the same start-up rating.
    QTest::newRow("rate: invalid settings in JSON")
        << QStringList{"--rate", "--fsb", "99", "--json"} << none
        << R"j({"core":"palomino","fsb":99,"multiplier":12.5,"rating":"BAD+",)j"
           R"j("clock":"Invalid CPU settings!","summary":" ","valid":false})j"
           "\n"_ba
        << none << 1;

    // Three code lines fill all thirteen fields.
    QTest::newRow("decode: three lines")
        << QStringList{"--decode"} + Marking << none << MarkingTexts << none << 0;
    // Fields that need the serial or stepping line print their label with nothing after it, not
    // even a blank.
    QTest::newRow("decode: the code line alone gives its seven fields")
        << QStringList{"--decode", Marking[0]} << none
        << "CPU type: Thoroughbred, 0.13u\nCPU speed: 2400+\n"
           "Packaging: Organic Pin Grid Array\nVoltage: 1.65v\nMax temp: 85c\n"
           "L2 cache: 256kB\nSystem bus: 133MHz (266MHz DDR)\n"
           "Batch no:\nStepping:\nYear:\nWeek:\nBatch:\nDowngraded from:\n"_ba
        << none << 0;
    // "Batch no" and "Downgraded from" come from the serial line; the other fields that need the
    // stepping line stay empty.
    QTest::newRow("decode: code and serial lines without a stepping line")
        << QStringList{"--decode", Marking[0], Marking[1]} << none
        << "CPU type: Thoroughbred, 0.13u\nCPU speed: 2400+\n"
           "Packaging: Organic Pin Grid Array\nVoltage: 1.65v\nMax temp: 85c\n"
           "L2 cache: 256kB\nSystem bus: 133MHz (266MHz DDR)\n"
           "Batch no: 0789\nStepping:\nYear:\nWeek:\nBatch:\nDowngraded from: 2600+\n"_ba
        << none << 0;
    // Only the voltage field goes empty, and the rest of the code line still decodes.
    QTest::newRow("decode: a voltage letter in no table shows as on an empty window")
        << QStringList{"--decode", "AXDA2400DZV3C"} << none
        << "CPU type: Thoroughbred, 0.13u\nCPU speed: 2400+\n"
           "Packaging: Organic Pin Grid Array\nVoltage:\nMax temp: 85c\n"
           "L2 cache: 256kB\nSystem bus: 133MHz (266MHz DDR)\n"
           "Batch no:\nStepping:\nYear:\nWeek:\nBatch:\nDowngraded from:\n"_ba
        << none << 0;
    // "099" is read as 99 for the FSB.
    QTest::newRow("rate: an FSB with a leading zero rates as the compact window's box")
        << QStringList{"--rate", "--core", "morgan", "--fsb", "099", "--multiplier", "11.5"} << none
        << "700+\n1138MHz\nAMD Duron 700+, 64KB L2, 198MHz bus, Socket A interface\n"_ba << none
        << 0;
    // "--" ends the options, so "-XDA..." is taken as a code line. Its unknown prefix leaves "CPU
    // type: " with a trailing blank, while the other twelve lines match the full marking.
    QTest::newRow("decode: a line starting with - after --")
        << QStringList{"--decode", "--", "-XDA2400DKV3C", Marking[1], Marking[2]} << none
        << "CPU type: \n" + MarkingTexts.mid(MarkingTexts.indexOf('\n') + 1) << none << 0;
    // Decode JSON uses snake_case keys in the same order as the text labels.
    QTest::newRow("decode: JSON")
        << QStringList{"--decode", "--json"} + Marking << none
        << R"j({"cpu_type":"Thoroughbred, 0.13u","cpu_speed":"2400+",)j"
           R"j("packaging":"Organic Pin Grid Array","voltage":"1.65v","max_temp":"85c",)j"
           R"j("l2_cache":"256kB","system_bus":"133MHz (266MHz DDR)","batch_no":"0789",)j"
           R"j("stepping":"AIUHB","year":"2003","week":"10","batch":"M",)j"
           R"j("downgraded_from":"2600+"})j"
           "\n"_ba
        << none << 0;
    QTest::newRow("decode: JSON of quotes, backslashes, tabs and non-ASCII")
        << QStringList{"--json", "--decode", u"AXDA\"\\é2400DKV3C"_s, u"A\\B\"C€DEFGHIJ"_s,
                       u"AIUHB\t0310MPMW"_s}
        << none
        << R"j({"cpu_type":"Thoroughbred, 0.13u","cpu_speed":"\"\\)j"
           "\xc3\xa9"
           R"j(2+","packaging":"","voltage":"","max_temp":"","l2_cache":"","system_bus":"",)j"
           R"j("batch_no":"FGHI","stepping":"AIUHB","year":"20\t0","week":"31","batch":"P",)j"
           R"j("downgraded_from":"EF00+"})j"
           "\n"_ba
        << none << 0;

    // Stock rows are tab-separated: caption, column, FSB, multiplier, L2, percentage and verdict.
    QTest::newRow("stock: against the start-up rating")
        << QStringList{"--stock"} << none << StartupStock << none << 0;
    // An FSB of 50 makes the settings invalid, so the chart prints without comparisons and the
    // status is 1.
    QTest::newRow("stock: invalid settings compare nothing")
        << QStringList{"--stock", "--fsb", "50"} << none << withoutComparison(StartupStock) << none
        << 1;

    // Line numbers in errors count every input line, including the comment and the blank line that
    // produce no output. Upper-case keywords, a CRLF ending and a last line without a newline are
    // all accepted.
    const QByteArray batchInput = "# a box of processors\n"
                                  "rate barton 200 11\n"
                                  "\n"
                                  "rate pentium 200 11\n"
                                  "RATE 2 99 12.5\r\n"
                                  "decode AXDA2400DKV3C 7654321260789X AIUHB0310MPMW\n"
                                  "rate barton 200\n"
                                  "decode\n"
                                  "rating 2 133 12\n"
                                  "rate 3 200 1e1\n"
                                  "rate 3 2,0,0 11";
    // In text mode a decode answer is one line: the thirteen texts joined by tabs.
    QByteArray markingRow = MarkingTexts;
    markingRow.chop(1);
    markingRow.replace('\n', '\t');
    // Each bad query gives one error line naming its line number, and the good queries around it
    // still answer; any error makes the exit status 1.
    QTest::newRow("batch: text")
        << QStringList{"--batch"} << batchInput
        << "3200+\t2200MHz\tAMD AthlonXP 3200+, 512KB L2, 400MHz bus, Socket A interface\n"
           "error\tline 4: unknown core 'pentium'\n"
           "BAD+\tInvalid CPU settings!\t \n" +
               markingRow +
               "\n"
               "error\tline 7: rate takes CORE FSB MULTIPLIER\n"
               "error\tline 8: decode takes one to three code lines\n"
               "error\tline 9: unknown query 'rating': use rate or decode\n"
               "error\tline 10: unreadable multiplier '1e1'\n"
               "error\tline 11: unreadable FSB '2,0,0'\n"_ba
        << none << 1;
    // In JSON an error becomes an object holding the line number and the message.
    QTest::newRow("batch: JSON")
        << QStringList{"--batch", "--json"} << batchInput
        << R"j({"core":"barton","fsb":200,"multiplier":11,"rating":"3200+","clock":"2200MHz",)j"
           R"j("summary":"AMD AthlonXP 3200+, 512KB L2, 400MHz bus, Socket A interface",)j"
           R"j("valid":true})j"
           "\n"
           R"j({"line":4,"error":"unknown core 'pentium'"})j"
           "\n"
           R"j({"core":"palomino","fsb":99,"multiplier":12.5,"rating":"BAD+",)j"
           R"j("clock":"Invalid CPU settings!","summary":" ","valid":false})j"
           "\n"
           R"j({"cpu_type":"Thoroughbred, 0.13u","cpu_speed":"2400+",)j"
           R"j("packaging":"Organic Pin Grid Array","voltage":"1.65v","max_temp":"85c",)j"
           R"j("l2_cache":"256kB","system_bus":"133MHz (266MHz DDR)","batch_no":"0789",)j"
           R"j("stepping":"AIUHB","year":"2003","week":"10","batch":"M",)j"
           R"j("downgraded_from":"2600+"})j"
           "\n"
           R"j({"line":7,"error":"rate takes CORE FSB MULTIPLIER"})j"
           "\n"
           R"j({"line":8,"error":"decode takes one to three code lines"})j"
           "\n"
           R"j({"line":9,"error":"unknown query 'rating': use rate or decode"})j"
           "\n"
           R"j({"line":10,"error":"unreadable multiplier '1e1'"})j"
           "\n"
           R"j({"line":11,"error":"unreadable FSB '2,0,0'"})j"
           "\n"_ba
        << none << 1;
    // A BAD+ rating is an answer, not an error, so the exit status stays 0.
    QTest::newRow("batch: invalid settings are a result, not a bad line")
        << QStringList{"--batch"} << "rate 2 99 12\nrate 3 200 11\n"_ba
        << "BAD+\tInvalid CPU settings!\t \n"
           "3200+\t2200MHz\tAMD AthlonXP 3200+, 512KB L2, 400MHz bus, Socket A interface\n"_ba
        << none << 0;
    // Empty input prints nothing and succeeds.
    QTest::newRow("batch: nothing to read") << QStringList{"--batch"} << none << none << none << 0;
    QTest::newRow("batch: only comments and blanks")
        << QStringList{"--batch"} << "# x\n\n \t\n#\n"_ba << none << none << 0;
    // The long line is reported once and skipped whole, and reading resumes at the next line; the
    // limit is 65536 bytes.
    QTest::newRow("batch: a line over 64 KiB")
        << QStringList{"--batch"} << "rate 3 200 11 " + QByteArray(70000, 'x') + "\nrate 3 200 11\n"
        << "error\tline 1: longer than 65536 bytes\n"
           "3200+\t2200MHz\tAMD AthlonXP 3200+, 512KB L2, 400MHz bus, Socket A interface\n"_ba
        << none << 1;
    // Batch errors have their own wording for a value that is not above zero and for a trailing
    // plus, apart from the command-line usage messages.
    QTest::newRow("batch: numbers no setting can have")
        << QStringList{"--batch"}
        << "rate barton -100 11\nrate 1 133 0\nrate amd64 200+ 12\nrate 3 200 11\n"_ba
        << "error\tline 1: FSB '-100' is not above 0\n"
           "error\tline 2: multiplier '0' is not above 0\n"
           "error\tline 3: unreadable FSB '200+'\n"
           "3200+\t2200MHz\tAMD AthlonXP 3200+, 512KB L2, 400MHz bus, Socket A interface\n"_ba
        << none << 1;
    // The escape byte is written as the text \x1b, so an error line never carries a control
    // character to the terminal.
    QTest::newRow("batch: control characters in an error stay on the line")
        << QStringList{"--batch"} << "rate a\x1b[2Jb 1 2\n"_ba
        << "error\tline 1: unknown core 'a\\x1b[2Jb'\n"_ba << none << 1;

    // Command-line refusals print nothing on standard output and exit with status 2.
    QTest::newRow("error: unknown option") << QStringList{"--rate", "--bogus"} << none << none
                                           << usage("unknown option '--bogus'") << 2;
    QTest::newRow("error: unknown short option")
        << QStringList{"-x"} << none << none << usage("unknown option '-x'") << 2;
    QTest::newRow("error: long option with one dash")
        << QStringList{"-rate"} << none << none << usage("unknown option '-rate'") << 2;
    // Every argument is checked before --help acts.
    QTest::newRow("error: unknown option beats --help")
        << QStringList{"--help", "--bogus"} << none << none << usage("unknown option '--bogus'")
        << 2;
    QTest::newRow("error: missing value at the end")
        << QStringList{"--rate", "--fsb"} << none << none << usage("missing value after '--fsb'")
        << 2;
    // A following option is never taken as the value of the one before it.
    QTest::newRow("error: an option where the value should be")
        << QStringList{"--multiplier", "--rate"} << none << none
        << usage("missing value after '--multiplier'") << 2;
    // A flag refuses an attached value.
    QTest::newRow("error: a value for a flag")
        << QStringList{"--rate=1"} << none << none << usage("option '--rate' takes no value") << 2;
    QTest::newRow("error: unreadable FSB") << QStringList{"--rate", "--fsb", "fast"} << none << none
                                           << usage("unreadable value 'fast' for --fsb") << 2;
    // An empty value after "=" is unreadable, not zero.
    QTest::newRow("error: empty FSB") << QStringList{"--rate", "--fsb="} << none << none
                                      << usage("unreadable value '' for --fsb") << 2;
    // The refusals from here to the two-separators case show what a value may not hold: an
    // exponent, grouping, a sign, blanks or a second decimal mark.
    QTest::newRow("error: exponent in the multiplier")
        << QStringList{"--stock", "--multiplier", "1e1"} << none << none
        << usage("unreadable value '1e1' for --multiplier") << 2;
    QTest::newRow("error: thousands separator in the multiplier")
        << QStringList{"--rate", "--multiplier", "1,000.5"} << none << none
        << usage("unreadable value '1,000.5' for --multiplier") << 2;
    // A leading minus parses but fails the above-zero rule, so it gets a different message from an
    // unreadable value.
    QTest::newRow("error: negative FSB") << QStringList{"--rate", "--fsb", "-100"} << none << none
                                         << usage("value '-100' for --fsb is not above 0") << 2;
    QTest::newRow("error: negative FSB after =")
        << QStringList{"--rate", "--json", "--fsb=-5"} << none << none
        << usage("value '-5' for --fsb is not above 0") << 2;
    QTest::newRow("error: negative multiplier")
        << QStringList{"--rate", "--multiplier", "-12"} << none << none
        << usage("value '-12' for --multiplier is not above 0") << 2;
    QTest::newRow("error: zero multiplier")
        << QStringList{"--stock", "--multiplier", "0,0"} << none << none
        << usage("value '0,0' for --multiplier is not above 0") << 2;
    // "000" parses to zero and fails the above-zero rule.
    QTest::newRow("error: zero FSB") << QStringList{"--rate", "--fsb", "000"} << none << none
                                     << usage("value '000' for --fsb is not above 0") << 2;
    QTest::newRow("error: a rating's plus after the FSB")
        << QStringList{"--rate", "--fsb", "200+"} << none << none
        << usage("unreadable value '200+' for --fsb") << 2;
    QTest::newRow("error: a sign before the FSB")
        << QStringList{"--rate", "--fsb", "+200"} << none << none
        << usage("unreadable value '+200' for --fsb") << 2;
    QTest::newRow("error: blanks around the multiplier")
        << QStringList{"--rate", "--multiplier", " 12 "} << none << none
        << usage("unreadable value ' 12 ' for --multiplier") << 2;
    QTest::newRow("error: two separators in the multiplier")
        << QStringList{"--rate", "--multiplier", "1.2,5"} << none << none
        << usage("unreadable value '1.2,5' for --multiplier") << 2;
    // Every occurrence is checked, even one that a later occurrence would override.
    QTest::newRow("error: one unreadable value of a repeated option")
        << QStringList{"--rate", "--fsb", "x", "--fsb", "133"} << none << none
        << usage("unreadable value 'x' for --fsb") << 2;
    // The message lists every accepted name and code.
    QTest::newRow("error: unknown core")
        << QStringList{"--rate", "--core", "pentium"} << none << none
        << usage("unknown core 'pentium' for --core: use morgan, palomino, thoroughbred, "
                 "barton, amd64 or 1 to 4")
        << 2;
    QTest::newRow("error: core code 5")
        << QStringList{"--rate", "--core", "5"} << none << none
        << usage("unknown core '5' for --core: use morgan, palomino, thoroughbred, barton, "
                 "amd64 or 1 to 4")
        << 2;
    // A newline inside a value is shown as \x0a, so the message stays on one line.
    QTest::newRow("error: control characters in a value shown escaped")
        << QStringList{"--rate", "--fsb", "1\n2"} << none << none
        << usage("unreadable value '1\\x0a2' for --fsb") << 2;
    QTest::newRow("error: decode without a line")
        << QStringList{"--decode"} << none << none << usage("--decode needs a code line") << 2;
    // At most three code lines are allowed, and the message reports how many were given.
    QTest::newRow("error: decode with four lines")
        << QStringList{"--decode", "a", "b", "c", "d"} << none << none
        << usage("--decode takes at most three code lines, not 4") << 2;
    QTest::newRow("error: two modes") << QStringList{"--rate", "--decode", "x"} << none << none
                                      << usage("--rate and --decode cannot be used together") << 2;
    // With three modes given, the message names one pair of them.
    QTest::newRow("error: three modes, the first two named")
        << QStringList{"--batch", "--stock", "--decode", "x"} << none << none
        << usage("--decode and --stock cannot be used together") << 2;
    // A mode is required: an output format or settings alone do nothing.
    QTest::newRow("error: --json alone")
        << QStringList{"--json"} << none << none
        << usage("nothing to do: give --rate, --decode, --stock, --batch, --map or --best") << 2;
    QTest::newRow("error: settings without a mode")
        << QStringList{"--core", "barton"} << none << none
        << usage("nothing to do: give --rate, --decode, --stock, --batch, --map or --best") << 2;
    QTest::newRow("error: -- alone") << QStringList{"--"} << none << none
                                     << usage("nothing to do: give --rate, --decode, --stock, "
                                              "--batch, --map or --best")
                                     << 2;
    // Each setting option belongs to certain modes, and the message names them.
    QTest::newRow("error: settings with decode")
        << QStringList{"--decode", "x", "--fsb", "200"} << none << none
        << usage("--fsb goes with --rate or --stock only, not with --decode") << 2;
    QTest::newRow("error: settings with batch")
        << QStringList{"--batch", "--core", "barton"} << none << none
        << usage("--core goes with --rate, --stock, --map or --best only, not with --batch") << 2;
    QTest::newRow("error: limits with the map")
        << QStringList{"--map", "--max-clock", "2000"} << none << none
        << usage("--max-clock goes with --best only, not with --map") << 2;
    // --best prints the FSB, multiplier, rating and clock of the setting it finds within the
    // limits.
    QTest::newRow("best: a Barton on a board that stops at 210 MHz")
        << QStringList{"--best", "--core", "barton", "--max-fsb", "210", "--max-clock", "2300"}
        << none << "196\t11.5\t3400+\t2254MHz\n"_ba << none << 0;
    QTest::newRow("best: JSON, the start-up core without limits")
        << QStringList{"--best", "--json"} << none
        << R"j({"fsb":300,"multiplier":24,"rating":"9200+","clock":"7200MHz"})j"
           "\n"_ba
        << none << 0;
    // When no setting fits the limits, the message carries no help hint and the status is 1.
    QTest::newRow("best: nothing within the limits")
        << QStringList{"--best", "--max-clock=499"} << none << none
        << "korvalo: no valid setting lies within the limits\n"_ba << 1;
    // A stray word is refused in terminal mode.
    QTest::newRow("error: a word with rate") << QStringList{"mini", "--rate"} << none << none
                                             << usage("unexpected argument 'mini'") << 2;
}

void TestTerminal::commandLines()
{
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, input);
    QFETCH(QByteArray, output);
    QFETCH(QByteArray, error);
    QFETCH(int, status);

    // Output, error and status must all match byte for byte.
    const Result result = run(arguments, input);
    QCOMPARE(result.out, output);
    QCOMPARE(result.err, error);
    QCOMPARE(result.status, status);
}

void TestTerminal::helpNamesEveryOptionAndItsExamplesRun()
{
    const Result help = run({"--help"});
    QCOMPARE(help.status, 0);
    QCOMPARE(help.err, QByteArray());
    // -h prints the same text as --help, and --help also wins over a mode and a stray word.
    QCOMPARE(run({"-h"}).out, help.out);
    QCOMPARE(run({"--rate", "--help", "mini"}).out, help.out);

    const QStringList lines = QString::fromUtf8(help.out).split(u'\n');
    QCOMPARE(lines.first(), u"Usage: korvalo [options] [LINE1 [LINE2 [LINE3]]]"_s);
    for (const char *option :
         {"-h, --help", "-v, --version", "--rate", "--decode", "--stock", "--batch",
          "--core <core>", "--fsb <MHz>", "--multiplier <x>", "--json"}) {
        // Each option must appear indented by two spaces and followed by a space, as in the option
        // list.
        QVERIFY2(help.out.contains(QByteArray("  ") + option + ' '), option);
    }

    // The examples it gives work, from a shell, as written.
    const qsizetype examples = lines.indexOf(u"Examples:"_s);
    // indexOf gives -1 when the heading is missing, and requiring more than 0 also keeps the
    // examples after the usage line.
    QVERIFY(examples > 0);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Puts the program's directory first on PATH, so a bare "korvalo" in an example runs the built
    // binary.
    environment.insert(u"PATH"_s,
                       QFileInfo(Program).absolutePath() + u':' + environment.value(u"PATH"_s));
    int examplesRun = 0;
    for (const QString &line : lines.mid(examples + 1)) {
        if (line.trimmed().isEmpty())
            continue;
        QProcess shell;
        shell.setProcessEnvironment(environment);
        // Each non-empty line after "Examples:" runs as a shell command; it must exit with status
        // 0 and print something.
        shell.start(u"sh"_s, {u"-c"_s, line.trimmed()});
        QVERIFY(shell.waitForFinished(30000));
        QVERIFY2(shell.exitCode() == 0, qPrintable(line));
        QVERIFY2(!shell.readAllStandardOutput().isEmpty(), qPrintable(line));
        ++examplesRun;
    }
    QVERIFY(examplesRun > 0);
}

void TestTerminal::manualExamplesShowWhatTheyPrint()
{
    // Reads the manual page source from the source tree.
    QFile manual(QStringLiteral(KORVALO_SOURCE_DIR) + u"/packaging/korvalo.1.in"_s);
    QVERIFY(manual.open(QIODevice::ReadOnly));
    QStringList lines = QString::fromUtf8(manual.readAll()).split(u'\n');
    // Starts the scan at the EXAMPLES section.
    lines = lines.mid(lines.indexOf(u".SH EXAMPLES"_s));
    // Turns roff escapes into plain text: "\-" becomes "-", "\&" is dropped, "\\" becomes one
    // backslash. simplified then collapses tabs and runs of blanks into single spaces, which lets
    // the output's tabs match the manual's spaces.
    const auto plain = [](QString line) {
        line.replace(u"\\-"_s, u"-"_s).replace(u"\\&"_s, QString()).replace(u"\\\\"_s, u"\\"_s);
        return line.simplified();
    };

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(u"PATH"_s,
                       QFileInfo(Program).absolutePath() + u':' + environment.value(u"PATH"_s));
    int examples = 0;
    // Stops at the ENV section; the i + 1 bound keeps the line after each command within the list.
    for (qsizetype i = 0; i + 1 < lines.size() && !lines[i].startsWith(u".SH ENV"_s); ++i) {
        if (!lines[i].startsWith(u"$ "_s))
            continue;
        // The first line shown, up to where it is cut short with "...", and with the tabs
        // of the output shown as spaces.
        const QString command = plain(lines[i].mid(2));
        // The expected text is the line after the command, up to its first "...", or the whole
        // line when there is none.
        const QString shown = plain(lines[i + 1]).section(u"..."_s, 0, 0);
        QProcess shell;
        shell.setProcessEnvironment(environment);
        shell.start(u"sh"_s, {u"-c"_s, command});
        QVERIFY(shell.waitForFinished(30000));
        QVERIFY2(shell.exitCode() == 0, qPrintable(command));
        // Only the first line of output is compared, as a prefix match against the shown text.
        const QString first = QString::fromUtf8(shell.readAllStandardOutput()).section(u'\n', 0, 0);
        QVERIFY2(plain(first).startsWith(shown), qPrintable(command + u" printed "_s + first));
        ++examples;
    }
    // At least four examples must be found, so a change that stops the scan from finding them
    // fails.
    QVERIFY(examples >= 4);
}

void TestTerminal::completionOffersOptionsAndCores_data()
{
    QTest::addColumn<QStringList>("words"); // the command line so far, the last being completed
    QTest::addColumn<QString>("offered");

    QTest::newRow("words for the windows") << QStringList{"korvalo", "m"} << "mini minieur";
    QTest::newRow("options") << QStringList{"korvalo", "--ra"} << "--rate";
    QTest::newRow("every option") << QStringList{"korvalo", "--"}
                                  << "--help --version --rate --decode --stock --batch --map "
                                     "--best --core --fsb --multiplier --max-fsb --max-clock "
                                     "--json";
    QTest::newRow("core names") << QStringList{"korvalo", "--rate", "--core", "b"} << "barton";
    // An empty word offers every core name and then every code.
    QTest::newRow("core names and codes") << QStringList{"korvalo", "--core", ""}
                                          << "morgan palomino thoroughbred barton amd64 1 2 3 4";
    // bash splits "--core=th" at "=", so the completion function sees three words.
    QTest::newRow("core after =") << QStringList{"korvalo", "--core", "=", "th"} << "thoroughbred";
    // Numbers, limits and code lines get no suggestions.
    QTest::newRow("nothing for a number") << QStringList{"korvalo", "--fsb", ""} << "";
    QTest::newRow("nothing for a limit") << QStringList{"korvalo", "--max-clock", ""} << "";
    QTest::newRow("the map's options")
        << QStringList{"korvalo", "--ma"} << "--map --max-fsb --max-clock";
    QTest::newRow("nothing for a code line") << QStringList{"korvalo", "--decode", "AX"} << "";
}

void TestTerminal::completionOffersOptionsAndCores()
{
    QFETCH(QStringList, words);
    QFETCH(QString, offered);

    const QString bash = QStandardPaths::findExecutable(u"bash"_s);
    // Skips the test when bash is absent.
    if (bash.isEmpty())
        QSKIP("bash is not installed");
    QStringList quoted;
    // Each word goes into the array in single quotes, so an empty word stays an element.
    for (const QString &word : words)
        quoted << u'\'' + word + u'\'';
    // The script sources the completion file passed as $0, sets the words and the index of the
    // word being completed, calls _korvalo and prints COMPREPLY joined by blanks. For {"korvalo",
    // "--ra"}, COMP_CWORD is 1.
    const QString script =
        u". \"$0\"; COMP_WORDS=(%1); COMP_CWORD=%2; _korvalo; echo \"${COMPREPLY[*]}\""_s
            .arg(quoted.join(u' '))
            .arg(words.size() - 1);
    QProcess shell;
    shell.start(bash,
                {u"-c"_s, script,
                 QStringLiteral(KORVALO_SOURCE_DIR) + u"/packaging/korvalo.bash-completion"_s});
    QVERIFY(shell.waitForFinished(30000));
    // The completion file must load and run without printing anything on standard error.
    QCOMPARE(shell.readAllStandardError(), QByteArray());
    QCOMPARE(QString::fromUtf8(shell.readAllStandardOutput()).trimmed(), offered);
}

void TestTerminal::stockJsonHasTheChartsRows_data()
{
    QTest::addColumn<QStringList>("settings");
    QTest::newRow("start-up") << QStringList();
    QTest::newRow("Barton 200 MHz x 11")
        << QStringList{"--core", "3", "--fsb", "200", "--multiplier", "11"};
    QTest::newRow("invalid") << QStringList{"--fsb", "50"};
}

void TestTerminal::stockJsonHasTheChartsRows()
{
    QFETCH(QStringList, settings);
    // Runs the chart twice with the same settings, once as text and once as JSON.
    const Result text = run(QStringList{"--stock"} + settings);
    const Result json = run(QStringList{"--stock", "--json"} + settings);
    QCOMPARE(json.status, text.status);
    // The whole JSON array is a single line.
    QCOMPARE(json.out.count('\n'), 1);

    QJsonParseError error;
    const QJsonArray models = QJsonDocument::fromJson(json.out, &error).array();
    QCOMPARE(error.error, QJsonParseError::NoError);
    QStringList fromJson;
    for (const QJsonValue &value : models) {
        const QJsonObject model = value.toObject();
        // Each object has exactly seven keys, one for each field of a text row.
        QCOMPARE(model.keys().size(), 7);
        // QString::number prints 133 and 11.5 without trailing zeros, as the text columns do, so
        // the rebuilt rows must equal the text output; for invalid settings the empty percentage
        // and verdict match too.
        fromJson << QStringList{model["caption"].toString(),
                                model["column"].toString(),
                                QString::number(model["fsb"].toDouble()),
                                QString::number(model["multiplier"].toDouble()),
                                QString::number(model["l2"].toDouble()),
                                model["percentage"].toString(),
                                model["verdict"].toString()}
                        .join(u'\t');
    }
    QCOMPARE(fromJson.join(u'\n') + u'\n', QString::fromUtf8(text.out));
}

void TestTerminal::runsWithoutADisplay_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("input");

    QTest::newRow("help") << QStringList{"--help"} << QByteArray();
    QTest::newRow("version") << QStringList{"--version"} << QByteArray();
    QTest::newRow("rate") << QStringList{"--rate", "--json"} << QByteArray();
    QTest::newRow("decode") << QStringList{"--decode"} + Marking << QByteArray();
    QTest::newRow("stock") << QStringList{"--stock"} << QByteArray();
    QTest::newRow("map") << QStringList{"--map", "--core", "amd64"} << QByteArray();
    QTest::newRow("batch") << QStringList{"--batch"} << "rate barton 200 11\n"_ba;
    QTest::newRow("an error") << QStringList{"--bogus"} << QByteArray();
}

void TestTerminal::runsWithoutADisplay()
{
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, input);

    // No display, a platform plugin that does not exist, and Qt reporting every plugin it
    // loads: the terminal mode must load none.
    QProcessEnvironment bare = QProcessEnvironment::systemEnvironment();
    // Removes every way of reaching a display server.
    for (const QString &variable : {u"DISPLAY"_s, u"WAYLAND_DISPLAY"_s, u"XAUTHORITY"_s})
        bare.remove(variable);
    bare.insert(u"QT_QPA_PLATFORM"_s, u"no-such-platform"_s);
    bare.insert(u"QT_DEBUG_PLUGINS"_s, u"1"_s);

    // Runs once in the stripped environment and once as usual. Equal standard error means no
    // plugin debug lines were printed, so no plugin was loaded.
    const Result alone = run(arguments, input, bare);
    const Result usual = run(arguments, input);
    QCOMPARE(alone.out, usual.out);
    QCOMPARE(alone.err, usual.err);
    QCOMPARE(alone.status, usual.status);

    // The same environment does stop the windows, so the check above means something.
    QProcess windows;
    windows.setProcessEnvironment(bare);
    // Starts with no arguments, which opens the windows.
    windows.start(Program, {});
    QVERIFY(windows.waitForFinished(30000));
    // A crash or a non-zero exit both count as the windows failing to start.
    QVERIFY(windows.exitStatus() != QProcess::NormalExit || windows.exitCode() != 0);
}

void TestTerminal::sameOutputInEveryLocale_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("input");

    QTest::newRow("rate, point") << QStringList{"--rate", "--multiplier", "12.5"} << QByteArray();
    QTest::newRow("rate, comma") << QStringList{"--rate", "--multiplier", "12,5", "--json"}
                                 << QByteArray();
    QTest::newRow("stock") << QStringList{"--stock", "--fsb", "166", "--multiplier", "12.5"}
                           << QByteArray();
    // The batch input mixes a decimal point and a decimal comma.
    QTest::newRow("batch") << QStringList{"--batch"}
                           << "rate barton 166 12.5\nrate 2 133,5 13\n"_ba;
}

void TestTerminal::sameOutputInEveryLocale()
{
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, input);

    // A German locale built into the build tree: its decimal comma is what could leak.
    const QString localeDir = QStringLiteral(KORVALO_TEST_BUILD_DIR) + u"/locales"_s;
    const QString german = u"de_DE.UTF-8"_s;
    // The locale is built once into the build tree and reused on later runs; the test is skipped
    // when localedef is missing or cannot build it.
    if (!QFileInfo::exists(localeDir + u'/' + german)) {
        const QString localedef = QStandardPaths::findExecutable(u"localedef"_s);
        if (localedef.isEmpty())
            QSKIP("localedef is not installed");
        QDir().mkpath(localeDir);
        QProcess build;
        build.start(localedef,
                    {u"-i"_s, u"de_DE"_s, u"-f"_s, u"UTF-8"_s, localeDir + u'/' + german});
        if (!build.waitForFinished(60000) || build.exitCode() != 0)
            QSKIP("localedef cannot build de_DE.UTF-8 here (no locale sources)");
    }

    // The C locale run is the reference.
    QProcessEnvironment c = QProcessEnvironment::systemEnvironment();
    c.insert(u"LC_ALL"_s, u"C"_s);
    QProcessEnvironment de = QProcessEnvironment::systemEnvironment();
    // LOCPATH makes the C library look for the locale in the build tree.
    de.insert(u"LOCPATH"_s, localeDir);
    de.insert(u"LC_ALL"_s, german);
    de.insert(u"LANG"_s, german);

    const Result inC = run(arguments, input, c);
    const Result inGerman = run(arguments, input, de);
    // The reference run must succeed and print something, so the test never compares two empty
    // outputs.
    QCOMPARE(inC.status, 0);
    QVERIFY(!inC.out.isEmpty());
    QCOMPARE(inGerman.out, inC.out);
    QCOMPARE(inGerman.err, inC.err);
    QCOMPARE(inGerman.status, inC.status);
}

void TestTerminal::batchAnswersEachLineAsItComes()
{
    // A program feeding one query at a time gets each answer before it sends the next.
    QProcess korvalo;
    // Input stays open, so the program must answer before it sees the end of input.
    korvalo.start(Program, {u"--batch"_s, u"--json"_s});
    QVERIFY(korvalo.waitForStarted());
    for (const QByteArray &query :
         {"rate barton 200 11\n"_ba, "decode AXDA2400DKV3C\n"_ba, "nonsense\n"_ba}) {
        korvalo.write(query);
        QByteArray answer;
        // Reads until the answer's newline, waiting up to 10 seconds for each chunk; a program
        // that held back its output would time out here.
        while (!answer.endsWith('\n') && korvalo.waitForReadyRead(10000))
            answer += korvalo.readAllStandardOutput();
        // Exactly one line comes back for each query, and each is a JSON object, including the
        // error for "nonsense".
        QCOMPARE(answer.count('\n'), 1);
        QVERIFY(QJsonDocument::fromJson(answer).isObject());
    }
    korvalo.closeWriteChannel();
    QVERIFY(korvalo.waitForFinished(10000));
    // The error line for "nonsense" makes the final status 1.
    QCOMPARE(korvalo.exitCode(), 1);
}

void TestTerminal::batchReportsUnreadableInput()
{
    // A directory opens but cannot be read.
    QProcess korvalo;
    // Standard input is the root directory: it opens, but reading it fails.
    korvalo.setStandardInputFile(QDir::rootPath());
    korvalo.start(Program, {u"--batch"_s});
    QVERIFY(korvalo.waitForFinished(10000));
    // Nothing goes to standard output, one message goes to standard error, and the status is 1.
    QCOMPARE(korvalo.readAllStandardOutput(), QByteArray());
    QCOMPARE(korvalo.readAllStandardError(), "korvalo: cannot read standard input\n"_ba);
    QCOMPARE(korvalo.exitCode(), 1);
}

void TestTerminal::batchMemoryDoesNotGrowWithInput()
{
    // In the sanitizer build freed memory waits in a quarantine that would look like growth.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    const QString asan = environment.value(u"ASAN_OPTIONS"_s);
    // Appends the quarantine setting to any options already set, joined with ":".
    environment.insert(u"ASAN_OPTIONS"_s,
                       (asan.isEmpty() ? QString() : asan + u':') + u"quarantine_size_mb=0"_s);
    QProcess korvalo;
    korvalo.setProcessEnvironment(environment);
    korvalo.start(Program, {u"--batch"_s});
    QVERIFY(korvalo.waitForStarted());

    // Feeds queries in steps and waits for every answer, then reads the peak memory so far.
    qint64 sent = 0;
    qint64 answered = 0;
    const auto feedUpTo = [&](qint64 total) {
        // The 1000-line block is built on first use and reused for every step. Every tenth line is
        // a full decode, and the others are rate queries cycling core codes 1 to 4, FSB 100 to 299
        // and multipliers 5 to 24 in half steps; for i = 1 the line is "rate 2 101 5.5".
        static const QByteArray block = [] {
            QByteArray lines;
            for (int i = 0; i < 1000; ++i) {
                lines += i % 10 == 0 ? "decode AXDA2400DKV3C 7654321260789X AIUHB0310MPMW\n"_ba
                                     : "rate " + QByteArray::number(1 + i % 4) + ' ' +
                                           QByteArray::number(100 + i % 200) + ' ' +
                                           QByteArray::number(5 + (i % 39) * 0.5) + '\n';
            }
            return lines;
        }();
        // Writes a block, then waits until all its answers are read, so the pipe never fills and
        // the peak reflects lines already processed; each answer is one line, so counting newlines
        // counts answers.
        while (sent < total) {
            korvalo.write(block);
            sent += 1000;
            while (answered < sent && korvalo.waitForReadyRead(10000))
                answered += korvalo.readAllStandardOutput().count('\n');
        }
        // False if answers were still missing when reading timed out after 10 seconds.
        return answered == total;
    };

    QVERIFY(feedUpTo(20000));
    // VmHWM is the peak so far, so the later reading can never be below the earlier one.
    const qint64 after20k = peakRssKiB(korvalo.processId());
    QVERIFY(feedUpTo(200000));
    const qint64 after200k = peakRssKiB(korvalo.processId());
    korvalo.closeWriteChannel();
    QVERIFY(korvalo.waitForFinished(10000));
    // Status 0 also shows that no line was refused.
    QCOMPARE(korvalo.exitCode(), 0);

    QVERIFY(after20k > 0);
    // Ten times the lines: the peak stays within allocator noise. The sanitizer's allocator
    // settles more slowly (about 1.5 MiB more from 20,000 to a million lines, then flat); a
    // leak of even 24 bytes a line would still be over either bound.
#if defined(__SANITIZE_ADDRESS__)
    constexpr qint64 NoiseKiB = 4096;
#else
    constexpr qint64 NoiseKiB = 1024;
#endif
    const QString peaks = u"peak RSS %1 KiB after 20,000 lines, %2 KiB after 200,000"_s;
    // A worked bound: 180,000 extra lines leaking 24 bytes each come to about 4,219 KiB, above
    // even the 4,096 KiB sanitizer bound.
    QVERIFY2(after200k - after20k < NoiseKiB, qPrintable(peaks.arg(after20k).arg(after200k)));
}

void TestTerminal::batchDecodesLinesAsPrinted_data()
{
    QTest::addColumn<QByteArray>("query");
    QTest::addColumn<QStringList>("lines"); // the same lines for --decode, in their boxes

    // In a batch query the blank inside the stepping line splits it into two words, and they must
    // be read back as one line.
    QTest::newRow("blanks inside the stepping line")
        << "decode AXDA2400DKV3C 7654321260789X AIUHB 0310MPMW"_ba
        << QStringList{"AXDA2400DKV3C", "7654321260789X", "AIUHB 0310MPMW"};
    // Lines given in another order are matched to their roles; the --decode arguments list the
    // same lines in role order.
    QTest::newRow("lines in another order")
        << "decode AQXEA 0345MPMW Y7654321260789 AXDA2500DKV4D"_ba
        << QStringList{"AXDA2500DKV4D", "Y7654321260789", "AQXEA 0345MPMW"};
}

void TestTerminal::batchDecodesLinesAsPrinted()
{
    QFETCH(QByteArray, query);
    QFETCH(QStringList, lines);

    const Result batch = run({"--batch", "--json"}, query + '\n');
    const Result decode = run(QStringList{"--decode", "--json"} + lines);
    QCOMPARE(batch.err, QByteArray());
    QCOMPARE(batch.status, 0);
    QCOMPARE(decode.status, 0);
    // Makes sure something was decoded, so the test does not pass on two equally empty results.
    QVERIFY(decode.out.contains("\"cpu_speed\":\"2"));
    QCOMPARE(batch.out, decode.out);
}

void TestTerminal::helpAndMessagesInEveryLanguage_data()
{
    QTest::addColumn<QString>("language");
    for (const char *language : {"en", "de", "es", "fr", "pl", "ru"})
        QTest::newRow(language) << QString::fromLatin1(language);
}

void TestTerminal::helpAndMessagesInEveryLanguage()
{
    QFETCH(QString, language);

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // LANGUAGE picks the translation; an English run in the same environment is the reference.
    environment.insert(u"LANGUAGE"_s, language);
    QProcessEnvironment english = environment;
    english.insert(u"LANGUAGE"_s, u"en"_s);
    const bool translated = language != u"en"_s;

    // The help fits a terminal of 80 columns: characters, not bytes.
    const Result help = run({"--help"}, {}, environment);
    QCOMPARE(help.status, 0);
    // The help differs from English exactly when a translation is asked for, so a language whose
    // translation is not loaded fails here.
    QCOMPARE(help.out != run({"--help"}, {}, english).out, translated);
    const QStringList lines = QString::fromUtf8(help.out).split(u'\n');
    // Width is counted in code points through toUcs4, not in UTF-8 bytes.
    for (const QString &line : lines)
        QVERIFY2(line.toUcs4().size() <= 80, qPrintable(line));

    // Each placeholder is one word wherever it stands: the usage line, the arguments, the
    // options and the batch syntax.
    const QRegularExpression lineWords(u"\\[(\\w+)1 \\[\\1(2) \\[\\1(3)\\]\\]\\]$"_s,
                                       QRegularExpression::UseUnicodePropertiesOption);
    // The pattern requires the usage line to end in "[W1 [W2 [W3]]]" for one translated word W.
    // The \1 back-reference forces the same word each time, and \w with Unicode properties accepts
    // non-Latin letters.
    const QRegularExpressionMatch usageLine = lineWords.match(lines.first());
    QVERIFY2(usageLine.hasMatch(), qPrintable(lines.first()));
    const QString line = usageLine.captured(1);
    // The batch syntax must show decode with the same numbered word.
    QVERIFY(lines.contains(u"  decode %1 [%2 [%3]]"_s.arg(line + u'1', line + u'2', line + u'3')));
    // Exactly one line of the argument list starts with two blanks, the word, and then its
    // description.
    QVERIFY(lines.filter(QRegularExpression(u"^  "_s + line + u" +\\S"_s)).size() == 1);
    // The core placeholder, taken from "--core <...>" and upper-cased, must appear in the batch
    // syntax's rate line.
    const QString core = QRegularExpression(u"--core <([^>]+)>"_s)
                             .match(QString::fromUtf8(help.out))
                             .captured(1)
                             .toUpper();
    QVERIFY(!core.isEmpty());
    QVERIFY2(!lines.filter(QRegularExpression(u"^  rate "_s + core + u' ')).isEmpty(),
             qPrintable(core));

    // Messages for a person follow the language; results and batch error lines do not.
    const Result refused = run({"--rate", "--bogus"}, {}, environment);
    QCOMPARE(refused.status, 2);
    QVERIFY(refused.err.startsWith("korvalo: "));
    QVERIFY(refused.err.contains("'--bogus'"));
    QVERIFY(refused.err.endsWith("'korvalo --help'\n"));
    // Only the wording is translated; the frame, the quoted option and the status stay fixed.
    QCOMPARE(refused.err != usage("unknown option '--bogus'"), translated);
    // Results and batch error lines stay in English in every language.
    QCOMPARE(run({"--rate", "--fsb", "99"}, {}, environment).out, Invalid);
    QCOMPARE(run({"--batch"}, "nonsense\n", environment).out,
             "error\tline 1: unknown query 'nonsense': use rate or decode\n"_ba);

    QProcessEnvironment bare = environment;
    // Removing the display variables makes the windows fail to start.
    for (const QString &variable : {u"DISPLAY"_s, u"WAYLAND_DISPLAY"_s, u"QT_QPA_PLATFORM"_s})
        bare.remove(variable);
    const Result windows = run({}, {}, bare);
    // That failure is one line, in the same frame and translated like other messages.
    QCOMPARE(windows.status, 1);
    QCOMPARE(windows.err.count('\n'), 1);
    QVERIFY(windows.err.startsWith("korvalo: "));
    QVERIFY(windows.err.contains("'korvalo --help'"));
    QProcessEnvironment bareEnglish = bare;
    bareEnglish.insert(u"LANGUAGE"_s, u"en"_s);
    QCOMPARE(windows.err != run({}, {}, bareEnglish).err, translated);
}

void TestTerminal::windowsWithoutADisplaySayWhy_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("display");
    QTest::addColumn<QString>("platform");

    QTest::newRow("no display at all") << QStringList() << QString() << QString();
    // ":4093" names a display number that no server answers.
    QTest::newRow("a display no server answers") << QStringList{"mini"} << u":4093"_s << QString();
    QTest::newRow("a platform that does not exist")
        << QStringList{"minieur"} << QString() << u"no-such-platform"_s;
}

void TestTerminal::windowsWithoutADisplaySayWhy()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, display);
    QFETCH(QString, platform);

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const QString &variable :
         {u"DISPLAY"_s, u"WAYLAND_DISPLAY"_s, u"XAUTHORITY"_s, u"QT_QPA_PLATFORM"_s})
        environment.remove(variable);
    // All display variables are removed first, and only the one this case sets is put back.
    if (!display.isEmpty())
        environment.insert(u"DISPLAY"_s, display);
    if (!platform.isEmpty())
        environment.insert(u"QT_QPA_PLATFORM"_s, platform);
    QProcess korvalo;
    korvalo.setProcessEnvironment(environment);
    korvalo.start(Program, arguments);
    QVERIFY(korvalo.waitForFinished(30000));
    // A normal exit with a message, not a crash.
    QCOMPARE(korvalo.exitStatus(), QProcess::NormalExit);
    // Every case gets the same message on standard error and exit status 1.
    QCOMPARE(korvalo.readAllStandardError(),
             "korvalo: no display found; run 'korvalo --help' for the terminal mode\n"_ba);
    QCOMPARE(korvalo.readAllStandardOutput(), QByteArray());
    QCOMPARE(korvalo.exitCode(), 1);
}

void TestTerminal::qtOptionsOpenTheWindows_data()
{
    QTest::addColumn<QStringList>("arguments");

    // Qt's own options, with the value as a separate word or after "=", and one case followed by a
    // window word.
    QTest::newRow("-style") << QStringList{"-style", "Fusion"};
    QTest::newRow("-style=") << QStringList{"-style=Fusion"};
    QTest::newRow("--style=") << QStringList{"--style=Fusion"};
    QTest::newRow("-platform") << QStringList{"-platform", "offscreen"};
    QTest::newRow("-reverse") << QStringList{"-reverse"};
    QTest::newRow("-session") << QStringList{"-session", "1a2b3c"};
    QTest::newRow("--display") << QStringList{"--display", ":1"};
    QTest::newRow("-display") << QStringList{"-display", ":1"};
    QTest::newRow("-qwindowgeometry") << QStringList{"-qwindowgeometry", "+10+10"};
    QTest::newRow("-qwindowtitle, then mini") << QStringList{"-qwindowtitle", "K", "mini"};
    QTest::newRow("-widgetcount") << QStringList{"-widgetcount"};
}

void TestTerminal::qtOptionsOpenTheWindows()
{
    QFETCH(QStringList, arguments);

    // The platform that works is the one -platform names, where it is given; no display is
    // needed for it.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(u"DISPLAY"_s);
    environment.remove(u"WAYLAND_DISPLAY"_s);
    // With -platform the environment names a platform that does not exist, so the windows can only
    // start because the option reached Qt; without it, the offscreen platform needs no display.
    environment.insert(u"QT_QPA_PLATFORM"_s,
                       arguments.contains(u"-platform"_s) ? u"no-such-platform"_s : u"offscreen"_s);
    QProcess korvalo;
    korvalo.setProcessEnvironment(environment);
    korvalo.start(Program, arguments);
    QVERIFY(korvalo.waitForStarted());
    // The terminal mode would have refused the option and ended at once; the windows run on.
    const bool ended = korvalo.waitForFinished(1000);
    const QByteArray error = korvalo.readAllStandardError();
    korvalo.kill();
    korvalo.waitForFinished();
    QVERIFY2(!ended, error.constData());
    // The error output must not hold a message in the program's own "korvalo:" frame either.
    QVERIFY2(!error.contains("korvalo:"), error.constData());
}

void TestTerminal::writeErrorsAreReported_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QString>("redirection"); // of standard output, in the shell
    QTest::addColumn<int>("error");

    // /dev/full opens but fails every write with ENOSPC, and ">&-" closes standard output, so
    // writes fail with EBADF.
    const QString full = u">/dev/full"_s;
    const QString closed = u">&-"_s;
    QTest::newRow("rate, disk full") << QStringList{"--rate"} << QByteArray() << full << ENOSPC;
    QTest::newRow("help, disk full") << QStringList{"--help"} << QByteArray() << full << ENOSPC;
    QTest::newRow("version, disk full")
        << QStringList{"--version"} << QByteArray() << full << ENOSPC;
    QTest::newRow("invalid settings, disk full")
        << QStringList{"--stock", "--fsb", "50"} << QByteArray() << full << ENOSPC;
    QTest::newRow("batch, disk full")
        << QStringList{"--batch", "--json"} << "rate barton 200 11\n"_ba << full << ENOSPC;
    QTest::newRow("decode, output closed")
        << QStringList{"--decode"} + Marking << QByteArray() << closed << EBADF;
    QTest::newRow("version, output closed")
        << QStringList{"--version"} << QByteArray() << closed << EBADF;
    QTest::newRow("batch, output closed")
        << QStringList{"--batch"} << "decode AXDA2400DKV3C\n"_ba << closed << EBADF;
}

void TestTerminal::writeErrorsAreReported()
{
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, input);
    QFETCH(QString, redirection);
    QFETCH(int, error);

    QProcess shell;
    // sh receives the program as $0 and the arguments as $@, and exec replaces the shell, so the
    // exit status and standard error are the program's own.
    shell.start(u"sh"_s,
                QStringList{u"-c"_s, u"exec \"$0\" \"$@\" "_s + redirection, Program} + arguments);
    QVERIFY(shell.waitForStarted());
    shell.write(input);
    shell.closeWriteChannel();
    QVERIFY(shell.waitForFinished(30000));
    // The expected message carries the system's text for the error number, as strerror gives it in
    // this test process.
    QCOMPARE(shell.readAllStandardError(),
             "korvalo: write error: "_ba + std::strerror(error) + '\n');
    QCOMPARE(shell.exitStatus(), QProcess::NormalExit);
    QCOMPARE(shell.exitCode(), 1);
}

void TestTerminal::batchStopsWhenItsReaderIsGone()
{
    // The reader takes one answer and goes; with SIGPIPE ignored (as a shell's trap leaves it
    // for its children) the next write fails, and korvalo ends though its input goes on.
    QProcess shell;
    // head exits after the first line. The brace group reports korvalo's exit status on standard
    // error, which the pipe does not touch.
    shell.start(u"sh"_s,
                {u"-c"_s,
                 u"trap '' PIPE; { \"$0\" --batch; echo \"status $?\" >&2; } | head -n 1"_s,
                 Program});
    QVERIFY(shell.waitForStarted());
    QElapsedTimer waited;
    waited.start();
    // Sends a query every 100 ms for up to 10 seconds, so the input outlasts the reader.
    while (!shell.waitForFinished(100) && waited.elapsed() < 10000)
        shell.write("rate barton 200 11\n");
    // The whole pipeline must have ended within those 10 seconds.
    QCOMPARE(shell.state(), QProcess::NotRunning);
    QCOMPARE(shell.readAllStandardOutput(),
             "3200+\t2200MHz\tAMD AthlonXP 3200+, 512KB L2, 400MHz bus, Socket A interface\n"_ba);
    // The broken pipe is reported with EPIPE's text, and the exit status is 1.
    QCOMPARE(shell.readAllStandardError(),
             "korvalo: write error: "_ba + std::strerror(EPIPE) + "\nstatus 1\n");
}

// Runs the tests under a core application, with no GUI.
QTEST_GUILESS_MAIN(TestTerminal)
#include "tst_terminal.moc"
