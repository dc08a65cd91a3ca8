/*
 * Tests the batch reader, which turns text lines into rate and decode queries and writes one
 * result line per query. parseLine is checked row by row: which lines it skips, how it splits and
 * normalises fields, and the exact error message each bad line gets. run is checked end to end
 * with a LineReader fed from a byte array in small chunks and an Output that either collects the
 * bytes or refuses them. That shows how results, error lines, line numbers and the exit status
 * come out, and that reading stops once writing fails.
 */
#include "batch.h"
#include "output.h"

#include <QTest>

#include <algorithm>
#include <cerrno>
#include <cstring>

using namespace Qt::StringLiterals;
using Kind = Batch::Query::Kind;

// Registers Kind so that QTest can hold it in a data-table column.
Q_DECLARE_METATYPE(Kind)

class TestBatch : public QObject
{
    Q_OBJECT

private slots:
    void rateLines_data();
    void rateLines();
    void otherLines_data();
    void otherLines();
    void oneResultLinePerQuery();
    void stopsReadingOnceOutputFails();
};

void TestBatch::rateLines_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<int>("core");
    QTest::addColumn<double>("fsb");
    QTest::addColumn<double>("multiplier");

    // Core names map to numbers: per these rows, barton gives 3, thoroughbred 2 and morgan 1.
    QTest::newRow("names and numbers") << "rate barton 200 11"_ba << 3 << 200.0 << 11.0;
    QTest::newRow("any letter case") << "RaTe ThoroughBred 133 12.5"_ba << 2 << 133.0 << 12.5;
    // A core given as a digit is used as it is. Per the rows below, 5 is outside the accepted
    // range.
    QTest::newRow("core codes") << "rate 4 166 10"_ba << 4 << 166.0 << 10.0;
    QTest::newRow("tabs and runs of blanks")
        << "\t rate \t morgan\t\t100   10.5 \t"_ba << 1 << 100.0 << 10.5;
    // A comma is taken as the decimal separator, so 133,5 is 133.5 and 12,5 is 12.5.
    QTest::newRow("comma before the fraction")
        << "rate palomino 133,5 12,5"_ba << 2 << 133.5 << 12.5;
    // ",5" has no whole digits and still reads as 0.5.
    QTest::newRow("fraction without whole digits") << "rate 2 133 ,5"_ba << 2 << 133.0 << 0.5;
}

void TestBatch::rateLines()
{
    QFETCH(QByteArray, line);
    QFETCH(int, core);
    QFETCH(double, fsb);
    QFETCH(double, multiplier);

    const Batch::Query query = Batch::parseLine(line);
    QCOMPARE(query.kind, Kind::Rate);
    QCOMPARE(int(*query.rate.core), core);
    // Every row is read back with the point format, including the comma rows. So the parsed
    // setting already holds 133.5, not the text as typed.
    QCOMPARE(query.rate.fsb->toNumber(NumberFormat::point()), fsb);
    QCOMPARE(query.rate.multiplier->toNumber(NumberFormat::point()), multiplier);
}

void TestBatch::otherLines_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QStringList>("codeLines"); // decode
    QTest::addColumn<QString>("error");         // bad

    const QStringList none;
    QTest::newRow("empty skipped") << ""_ba << Kind::Skip << none << QString();
    QTest::newRow("blanks skipped") << " \t "_ba << Kind::Skip << none << QString();
    QTest::newRow("comment skipped")
        << "# rate barton 200 11"_ba << Kind::Skip << none << QString();
    QTest::newRow("indented comment skipped") << "  #x"_ba << Kind::Skip << none << QString();
    QTest::newRow("decode three lines")
        << "decode AXDA2400DKV3C 7654321260789X AIUHB0310MPMW"_ba << Kind::Decode
        << QStringList{"AXDA2400DKV3C", "7654321260789X", "AIUHB0310MPMW"} << QString();
    // A decode query always has three lines. Any the input does not give are empty strings.
    QTest::newRow("decode one line, the rest empty")
        << "DECODE AXDA2400"_ba << Kind::Decode << QStringList{"AXDA2400", "", ""} << QString();
    // Quotes, backslashes and UTF-8 letters are kept as they are. "#x" is a code line here,
    // because only a line that starts with # is a comment.
    QTest::newRow("decode keeps odd characters")
        << "decode AX\"DA\\24\xc3\xa9 #x"_ba << Kind::Decode
        << QStringList{u"AX\"DA\\24é"_s, "#x", ""} << QString();
    // An invalid UTF-8 byte becomes U+FFFD instead of failing the line.
    QTest::newRow("decode: bad UTF-8 becomes U+FFFD")
        << "decode A\xffZ"_ba << Kind::Decode << QStringList{u"A\uFFFDZ"_s, "", ""} << QString();
    // Fields that together form one printed code line are joined back with a single blank.
    QTest::newRow("decode as printed, blanks inside a line")
        << "decode AXDA2400DKV3C 7654321260789X AIUHB 0310MPMW"_ba << Kind::Decode
        << QStringList{"AXDA2400DKV3C", "7654321260789X", "AIUHB 0310MPMW"} << QString();
    // The lines are sorted by kind whatever order they came in: the code line first, the serial
    // second, the stepping third. The double blank inside the stepping is reduced to one.
    QTest::newRow("decode: each line into the box of its kind")
        << "decode AIUHB  0310MPMW\t7654321260789X AXDA2400DKV3C"_ba << Kind::Decode
        << QStringList{"AXDA2400DKV3C", "7654321260789X", "AIUHB 0310MPMW"} << QString();
    // A single letter before the serial digits is joined onto the serial line.
    QTest::newRow("decode: a letter before the serial digits")
        << "decode AXDA2400DKV3C Y 7654321260789 AQXEA 0345MPMW"_ba << Kind::Decode
        << QStringList{"AXDA2400DKV3C", "Y 7654321260789", "AQXEA 0345MPMW"} << QString();
    QTest::newRow("decode: a code line printed in two")
        << "decode AXDA 2400DKV3C"_ba << Kind::Decode << QStringList{"AXDA 2400DKV3C", "", ""}
        << QString();
    QTest::newRow("decode: one serial line is typed into the first box")
        << "decode 7654321260789X"_ba << Kind::Decode << QStringList{"7654321260789X", "", ""}
        << QString();
    // The first serial goes to the serial box (the second). The next one takes the first free box,
    // which is the first.
    QTest::newRow("decode: a second line of a kind takes the next free box")
        << "decode 7654321260789X 1234567890123X"_ba << Kind::Decode
        << QStringList{"1234567890123X", "7654321260789X", ""} << QString();
    // Four lines are too many, even when each one looks like a printed line.
    QTest::newRow("decode with four lines as printed")
        << "decode AXDA2400DKV3C 7654321260789X AIUHB 0310MPMW AXDA2400"_ba << Kind::Bad << none
        << "decode takes one to three code lines";
    QTest::newRow("decode without a line")
        << "decode"_ba << Kind::Bad << none << "decode takes one to three code lines";
    QTest::newRow("decode with four lines")
        << "decode a b c d"_ba << Kind::Bad << none << "decode takes one to three code lines";
    QTest::newRow("rate with too few fields")
        << "rate barton 200"_ba << Kind::Bad << none << "rate takes CORE FSB MULTIPLIER";
    QTest::newRow("rate with too many fields")
        << "rate barton 200 11 x"_ba << Kind::Bad << none << "rate takes CORE FSB MULTIPLIER";
    QTest::newRow("unknown core") << "rate pentium 200 11"_ba << Kind::Bad << none
                                  << "unknown core 'pentium'";
    QTest::newRow("core code out of range")
        << "rate 5 200 11"_ba << Kind::Bad << none << "unknown core '5'";
    // Exponents, thousands separators and signs are all refused, and the message quotes the field
    // as it was typed.
    QTest::newRow("exponent not read")
        << "rate barton 2e2 11"_ba << Kind::Bad << none << "unreadable FSB '2e2'";
    QTest::newRow("thousands separator not read")
        << "rate barton 200 1,000.5"_ba << Kind::Bad << none << "unreadable multiplier '1,000.5'";
    QTest::newRow("rating-style trailing plus refused")
        << "rate amd64 200+ 12"_ba << Kind::Bad << none << "unreadable FSB '200+'";
    QTest::newRow("sign refused") << "rate amd64 +200 12"_ba << Kind::Bad << none
                                  << "unreadable FSB '+200'";
    // A negative number does parse, but it fails the range check with its own message. The same
    // goes for a zero or negative multiplier.
    QTest::newRow("negative FSB refused")
        << "rate barton -100 11"_ba << Kind::Bad << none << "FSB '-100' is not above 0";
    QTest::newRow("zero multiplier refused")
        << "rate 1 133 0.0"_ba << Kind::Bad << none << "multiplier '0.0' is not above 0";
    QTest::newRow("negative multiplier refused")
        << "rate 1 133 -12"_ba << Kind::Bad << none << "multiplier '-12' is not above 0";
    QTest::newRow("unknown query word") << "rating barton 200 11"_ba << Kind::Bad << none
                                        << "unknown query 'rating': use rate or decode";
}

void TestBatch::otherLines()
{
    QFETCH(QByteArray, line);
    QFETCH(Kind, kind);
    QFETCH(QStringList, codeLines);
    QFETCH(QString, error);

    const Batch::Query query = Batch::parseLine(line);
    QCOMPARE(query.kind, kind);
    // Code lines are compared only for decode rows. The error is compared for every row, and it
    // must be empty for rows that are not bad.
    if (kind == Kind::Decode) {
        QCOMPARE((QStringList{query.lines[0], query.lines[1], query.lines[2]}), codeLines);
    }
    QCOMPARE(query.error, error);
}

void TestBatch::oneResultLinePerQuery()
{
    // Skipped lines give nothing, every other line one line, errors named by line number.
    const QByteArray input = "# ratings\n"
                             "rate barton 200 11\n"
                             "\n"
                             "rate pentium 1 2\r\n"
                             "decode AXDA2400DKV3C 7654321260789X AIUHB0310MPMW\n"
                             "rate 2 99 12\n"
                             "bogus"_ba;
    const QByteArray expected =
        "3200+\t2200MHz\tAMD AthlonXP 3200+, 512KB L2, 400MHz bus, Socket A interface\n"
        "error\tline 4: unknown core 'pentium'\n"
        "CPU type: Thoroughbred, 0.13u\tCPU speed: 2400+\tPackaging: Organic Pin Grid Array\t"
        "Voltage: 1.65v\tMax temp: 85c\tL2 cache: 256kB\tSystem bus: 133MHz (266MHz DDR)\t"
        "Batch no: 0789\tStepping: AIUHB\tYear: 2003\tWeek: 10\tBatch: M\t"
        "Downgraded from: 2600+\n"
        "BAD+\tInvalid CPU settings!\t \n"
        "error\tline 7: unknown query 'bogus': use rate or decode\n"_ba;

    QByteArray written;
    qsizetype position = 0;
    LineReader reader([&](char *buffer, qint64 size) -> qint64 {
        // Hands out at most 5 bytes per call, so most lines are split across several reads and the
        // reader has to join them.
        const qint64 n = std::min<qint64>({size, 5, input.size() - position});
        std::memcpy(buffer, input.constData() + position, size_t(n));
        position += n;
        return n;
    });
    int status = -1;
    {
        Output out([&](QByteArrayView bytes) {
            written += bytes;
            return true;
        });
        status = Batch::run(reader, out, false);
    }
    QCOMPARE(written, expected);
    // An input with error lines makes the run end with status 1.
    QCOMPARE(status, 1);
}

void TestBatch::stopsReadingOnceOutputFails()
{
    // Endless queries, and output that goes nowhere: the run ends after what it has read.
    const QByteArray query = "rate barton 200 11\n"_ba;
    int reads = 0;
    LineReader reader([&](char *buffer, qint64 size) -> qint64 {
        // After 100 reads it reports the end of input, so a run that never stops reading still
        // finishes.
        if (++reads > 100)
            return 0;
        // Rounds down to whole queries, so no query is split across reads. For example, with the
        // 19-byte query, a 100-byte buffer gets 95 bytes, which is five queries.
        const qint64 n = size - size % query.size();
        for (qint64 at = 0; at < n; at += query.size())
            std::memcpy(buffer + at, query.constData(), size_t(query.size()));
        return n;
    });
    Output out([](QByteArrayView) {
        // Fails the way a write to a closed pipe would.
        errno = EPIPE;
        return false;
    });
    Batch::run(reader, out, false);
    QVERIFY(out.failed());
    // A single read means the run stops after the first failed write and asks for nothing more.
    QCOMPARE(reads, 1);
}

QTEST_GUILESS_MAIN(TestBatch)
#include "tst_batch.moc"
