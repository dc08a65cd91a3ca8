/*
 * Checks that ResultFormat writes ratings, marking decodes, stock comparisons, map cells and batch
 * errors as exact bytes in each layout. Each test captures the output through written(), which
 * gives an Output a sink that appends every piece to one byte array, so each data row holds the
 * whole expected text, final newline included. The inputs come from Queries (rate, decode,
 * stockRows) or are built by hand, so these tests also fix how the two fit together: Queries
 * produces the values and ResultFormat only lays them out.
 */
#include "output.h"
#include "queries.h"
#include "resultformat.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTest>

using namespace Qt::StringLiterals;
using ResultFormat::Layout;

// These types are used as QTest data columns, which needs them to be registered as metatypes.
Q_DECLARE_METATYPE(Layout)
Q_DECLARE_METATYPE(Queries::RateQuery)
Q_DECLARE_METATYPE(Rating)

namespace {

// The inner block ends the Output before bytes is returned, so anything Output writes as it is
// destroyed is captured too; the sink returns true for every piece.
template <typename Write> QByteArray written(Write write)
{
    QByteArray bytes;
    {
        Output out([&](QByteArrayView piece) {
            bytes += piece;
            return true;
        });
        write(out);
    }
    return bytes;
}

// Aggregate order is core, FSB, multiplier.
Queries::RateQuery query(CoreType core, double fsb, double multiplier)
{
    return {core, fsb, multiplier};
}

} // namespace

class TestResultFormat : public QObject
{
    Q_OBJECT

private slots:
    void rate_data();
    void rate();
    void decodeKeysInTheWindowsOrder_data();
    void decodeKeysInTheWindowsOrder();
    void stockRows_data();
    void stockRows();
    void mapCells_data();
    void mapCells();
    void batchErrors_data();
    void batchErrors();
};

void TestResultFormat::rate_data()
{
    QTest::addColumn<Queries::RateQuery>("query");
    QTest::addColumn<Layout>("layout");
    QTest::addColumn<QByteArray>("bytes");

    // A default RateQuery is the start-up setting: 133 × 12.5 gives 1662MHz, and the bus is
    // written as 266MHz, twice the FSB.
    QTest::newRow("lines: start-up settings")
        << Queries::RateQuery{} << Layout::Lines
        << "2000+\n1662MHz\nAMD AthlonXP 2000+, 256KB L2, 266MHz bus, Socket A interface\n"_ba;
    // Row layout is one tab-separated line; the bus is again twice the FSB, 188 → 376MHz.
    QTest::newRow("row: a Barton below its bonus clock")
        << query(CoreType::Barton, 188, 11) << Layout::Row
        << "2800+\t2068MHz\tAMD AthlonXP 2800+, 512KB L2, 376MHz bus, Socket A interface\n"_ba;
    // JSON writes a whole multiplier as 1, not 1.0, and names the core by a lower-case key.
    QTest::newRow("json: a multiplier of 1 is written as 1")
        << query(CoreType::Amd64, 100, 1) << Layout::Json
        << R"j({"core":"amd64","fsb":100,"multiplier":1,"rating":"600+","clock":"100MHz",)j"
           R"j("summary":"AMD Athlon64 600+, 1024KB L2, 200MHz bus, Socket 754 interface",)j"
           R"j("valid":true})j"
           "\n"_ba;
    // Fractions keep a point; 133.5 × 10.5 = 1401.75 shows as 1401MHz, with a 267MHz bus.
    QTest::newRow("json: fractions with a point")
        << query(CoreType::Morgan, 133.5, 10.5) << Layout::Json
        << R"j({"core":"morgan","fsb":133.5,"multiplier":10.5,"rating":"1200+",)j"
           R"j("clock":"1401MHz","summary":"AMD Duron 1200+, 64KB L2, 267MHz bus, )j"
           R"j(Socket A interface","valid":true})j"
           "\n"_ba;
}

void TestResultFormat::rate()
{
    QFETCH(Queries::RateQuery, query);
    QFETCH(Layout, layout);
    QFETCH(QByteArray, bytes);
    QCOMPARE(written([&](Output &out) { ResultFormat::rate(out, Queries::rate(query), layout); }),
             bytes);
}

void TestResultFormat::decodeKeysInTheWindowsOrder_data()
{
    QTest::addColumn<Layout>("layout");
    QTest::addColumn<QByteArray>("bytes");

    // Keys come in one fixed order, the same in JSON and in the row layout.
    QTest::newRow("json")
        << Layout::Json
        << R"j({"cpu_type":"Barton, 0.13u","cpu_speed":"3000+",)j"
           R"j("packaging":"Organic Pin Grid Array","voltage":"1.65v","max_temp":"85c",)j"
           R"j("l2_cache":"512kB","system_bus":"166MHz (333MHz DDR)","batch_no":"2345",)j"
           R"j("stepping":"AQYHA","year":"2004","week":"51","batch":"B",)j"
           R"j("downgraded_from":"3200+"})j"
           "\n"_ba;
    QTest::newRow("row")
        << Layout::Row
        << "CPU type: Barton, 0.13u\tCPU speed: 3000+\tPackaging: Organic Pin Grid Array\t"
           "Voltage: 1.65v\tMax temp: 85c\tL2 cache: 512kB\tSystem bus: 166MHz (333MHz DDR)\t"
           "Batch no: 2345\tStepping: AQYHA\tYear: 2004\tWeek: 51\tBatch: B\t"
           "Downgraded from: 3200+\n"_ba;
}

void TestResultFormat::decodeKeysInTheWindowsOrder()
{
    QFETCH(Layout, layout);
    QFETCH(QByteArray, bytes);
    // The fields come from Queries::decode of three marking lines, so this also fixes what decode
    // yields for them.
    const MarkingFields fields =
        Queries::decode(u"AXDA3000DKV4D"_s, u"Y3210003212345Z"_s, u"AQYHA0451LPBW"_s);
    QCOMPARE(written([&](Output &out) { ResultFormat::decode(out, fields, layout); }), bytes);
}

void TestResultFormat::stockRows_data()
{
    QTest::addColumn<Queries::RateQuery>("query");
    QTest::addColumn<QByteArray>("first"); // the first row in text
    QTest::addColumn<QByteArray>("last");  // the last row in text
    QTest::addColumn<QByteArray>("json");  // the last row in JSON

    // The first and last rows compare the stock parts against the queried rating; columns are
    // caption, column, FSB, multiplier, L2, percentage and verdict.
    QTest::newRow("against a Barton 3200+")
        << query(CoreType::Barton, 200, 11)
        << "1700+\tAthlonXP, 133MHz\t133\t11\t256\t47%\tslower than current settings"_ba
        << "3400+\tAthlon64, 166MHz\t166\t12\t1024\t18%\tfaster than current settings"_ba
        << R"j(,{"caption":"3400+","column":"Athlon64, 166MHz","fsb":166,"multiplier":12,)j"
           R"j("l2":1024,"percentage":"18%","verdict":"faster than current settings"}])j"
           "\n"_ba;
    // Invalid settings still list every stock row but leave percentage and verdict empty.
    QTest::newRow("against invalid settings")
        << query(CoreType::Morgan, 50, 12) << "1700+\tAthlonXP, 133MHz\t133\t11\t256\t\t"_ba
        << "3400+\tAthlon64, 166MHz\t166\t12\t1024\t\t"_ba
        << R"j(,{"caption":"3400+","column":"Athlon64, 166MHz","fsb":166,"multiplier":12,)j"
           R"j("l2":1024,"percentage":"","verdict":""}])j"
           "\n"_ba;
}

void TestResultFormat::stockRows()
{
    QFETCH(Queries::RateQuery, query);
    QFETCH(QByteArray, first);
    QFETCH(QByteArray, last);
    QFETCH(QByteArray, json);

    const std::vector<Queries::StockRow> rows = Queries::stockRows(Queries::rate(query).rating);
    const QList<QByteArray> lines =
        written([&](Output &out) { ResultFormat::stock(out, rows, Layout::Row); }).split('\n');
    // 21 rows plus the empty piece after the final newline.
    QCOMPARE(lines.size(), 22);
    QCOMPARE(lines.first(), first);
    QCOMPARE(lines[20], last);
    QCOMPARE(lines.last(), QByteArray());

    const QByteArray array =
        written([&](Output &out) { ResultFormat::stock(out, rows, Layout::Json); });
    // JSON is one array of 21 objects on a single line, ending in one newline.
    QVERIFY(array.startsWith(R"([{"caption":"1700+",)"));
    QVERIFY(array.endsWith(json));
    QCOMPARE(array.count('\n'), 1);
    QJsonParseError error;
    QCOMPARE(QJsonDocument::fromJson(array, &error).array().size(), 21);
    QCOMPARE(error.error, QJsonParseError::NoError);
}

void TestResultFormat::mapCells_data()
{
    QTest::addColumn<int>("fsb");
    QTest::addColumn<double>("multiplier");
    QTest::addColumn<Rating>("rating");
    QTest::addColumn<Layout>("layout");
    QTest::addColumn<QByteArray>("bytes");

    // Ratings built by hand, so mapCell is tested apart from the rating code.
    Rating valid;
    valid.valid = true;
    valid.number = 3200;
    valid.text = u"3200+"_s;
    valid.clock = u"2200MHz"_s;
    Rating invalid;
    invalid.text = u"BAD+"_s;
    invalid.clock = u"Invalid CPU settings!"_s;

    // Multiplier 11.0 is written as 11 and 12.5 as 12.5, in both layouts.
    QTest::newRow("row") << 200 << 11.0 << valid << Layout::Row << "200\t11\t3200+\t2200MHz\n"_ba;
    QTest::newRow("row, half multiplier")
        << 133 << 12.5 << valid << Layout::Row << "133\t12.5\t3200+\t2200MHz\n"_ba;
    QTest::newRow("row, invalid") << 100 << 5.0 << invalid << Layout::Row
                                  << "100\t5\tBAD+\tInvalid CPU settings!\n"_ba;
    QTest::newRow("JSON") << 133 << 12.5 << valid << Layout::Json
                          << R"j({"fsb":133,"multiplier":12.5,"rating":"3200+","clock":"2200MHz"})j"
                             "\n"_ba;
    QTest::newRow("JSON, invalid")
        << 100 << 5.0 << invalid << Layout::Json
        << R"j({"fsb":100,"multiplier":5,"rating":"BAD+","clock":"Invalid CPU settings!"})j"
           "\n"_ba;
}

void TestResultFormat::mapCells()
{
    QFETCH(int, fsb);
    QFETCH(double, multiplier);
    QFETCH(Rating, rating);
    QFETCH(Layout, layout);
    QFETCH(QByteArray, bytes);
    QCOMPARE(
        written([&](Output &out) { ResultFormat::mapCell(out, fsb, multiplier, rating, layout); }),
        bytes);
}

void TestResultFormat::batchErrors_data()
{
    QTest::addColumn<bool>("json");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QByteArray>("bytes");

    QTest::newRow("text") << false << u"unknown core 'k7'"_s
                          << "error\tline 12: unknown core 'k7'\n"_ba;
    // In text, control characters become \xNN: ESC as \x1b, DEL as \x7f, CR as \x0d; printable
    // characters stay.
    QTest::newRow("text: control characters escaped")
        << false << u"unknown core 'a\x1b[1m\x7f\rb'"_s
        << R"(error	line 12: unknown core 'a\x1b[1m\x7f\x0db')"
           "\n"_ba;
    QTest::newRow("json") << true << u"unknown core 'k7'"_s
                          << R"({"line":12,"error":"unknown core 'k7'"})"
                             "\n"_ba;
    QTest::newRow("json: control characters escaped")
        << true << u"unknown core 'a\x1b\"b'"_s
        << R"({"line":12,"error":"unknown core 'a\u001b\"b'"})"
           "\n"_ba;
}

void TestResultFormat::batchErrors()
{
    QFETCH(bool, json);
    QFETCH(QString, message);
    QFETCH(QByteArray, bytes);
    QCOMPARE(written([&](Output &out) { ResultFormat::batchError(out, 12, message, json); }),
             bytes);
}

QTEST_GUILESS_MAIN(TestResultFormat)
#include "tst_resultformat.moc"
