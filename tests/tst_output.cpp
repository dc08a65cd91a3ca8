/*
 * Checks Output, which buffers what json(), text() and message() are given and passes it on in
 * pieces to an Output::Sink callable, and Output::fileDescriptor, which builds a sink that writes
 * to a descriptor. Most tests build the Output over a Collected sink inside a scope and read the
 * bytes once the scope has ended. They therefore rely on the Output handing over whatever is still
 * buffered when it is destroyed. The failure test uses a sink that always returns false, and
 * checks that failed() and error() keep the first failure.
 */
#include "output.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryFile>
#include <QTest>

#include <cerrno>

using namespace Qt::StringLiterals;

namespace {

// Everything an Output wrote, in the pieces it was handed over.
struct Collected
{
    // All bytes in the order they arrived; pieces holds the size of each sink call, so tests can
    // count how often and how much the Output wrote.
    QByteArray bytes;
    QList<qsizetype> pieces;

    Output::Sink sink()
    {
        // Captures this, so the sink must not outlive the Collected; returning true reports every
        // piece as written.
        return [this](QByteArrayView piece) {
            bytes += piece;
            pieces << piece.size();
            return true;
        };
    }
};

// Runs write on a fresh Output and returns all it produced; the inner scope destroys the Output
// before the bytes are read, so nothing still buffered is missed.
template <typename Write> QByteArray written(Write write)
{
    Collected collected;
    {
        Output out(collected.sink());
        write(out);
    }
    return collected.bytes;
}

} // namespace

class TestOutput : public QObject
{
    Q_OBJECT

private slots:
    void jsonStrings_data();
    void jsonStrings();
    void textIsUtf8_data();
    void textIsUtf8();
    void messagesStayOnOneLine_data();
    void messagesStayOnOneLine();
    void largeOutputGoesOutInPieces();
    void aFailedWriteIsReported();
    void fileDescriptorWritesEveryByte_data();
    void fileDescriptorWritesEveryByte();
    void fileDescriptorReportsAFailedWrite();
};

void TestOutput::jsonStrings_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QString>("readBack"); // what a JSON reader makes of it

    // Built from QChar code units because a literal cannot hold a lone surrogate; loneHigh has a
    // high surrogate followed by a plain letter, and loneLow starts with a low surrogate.
    const QString loneHigh = u"a"_s + QChar(0xd800) + u"b"_s;
    const QString loneLow = QString(QChar(0xdc00)) + u"b"_s;
    const QString pair = u"CPU "_s + QChar(0xd83d) + QChar(0xde00);
    QTest::newRow("plain text as it is")
        << u"CPU type: Barton, 0.13u"_s << R"("CPU type: Barton, 0.13u")"_ba
        << u"CPU type: Barton, 0.13u"_s;
    QTest::newRow("empty") << QString() << R"("")"_ba << QString();
    QTest::newRow("quote and backslash escaped")
        << uR"(AX"DA\24)"_s << R"("AX\"DA\\24")"_ba << uR"(AX"DA\24)"_s;
    QTest::newRow("short escapes")
        << u"a\tb\nc\rd\be\ff"_s << R"("a\tb\nc\rd\be\ff")"_ba << u"a\tb\nc\rd\be\ff"_s;
    QTest::newRow("other control characters as \\u")
        << u"\x01-\x1f-\x7f"_s << R"("\u0001-\u001f-\u007f")"_ba << u"\x01-\x1f-\x7f"_s;
    QTest::newRow("NUL") << QString(QChar(0)) << R"("\u0000")"_ba << QString(QChar(0));
    QTest::newRow("line separators escaped")
        << u"a\u2028b\u2029"_s << R"("a\u2028b\u2029")"_ba << u"a\u2028b\u2029"_s;
    QTest::newRow("non-ASCII as UTF-8") << u"Größe é"_s
                                        << "\"Gr\xc3\xb6\xc3\x9f"
                                           "e \xc3\xa9\""_ba
                                        << u"Größe é"_s;
    QTest::newRow("surrogate pair as one character")
        << pair << "\"CPU \xf0\x9f\x98\x80\""_ba << pair;
    QTest::newRow("lone high surrogate replaced") << loneHigh
                                                  << "\"a\xef\xbf\xbd"
                                                     "b\""_ba
                                                  << u"a\uFFFDb"_s;
    QTest::newRow("lone low surrogate replaced") << loneLow
                                                 << "\"\xef\xbf\xbd"
                                                    "b\""_ba
                                                 << u"\uFFFDb"_s;
}

void TestOutput::jsonStrings()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, json);
    QFETCH(QString, readBack);

    const QByteArray bytes = written([&](Output &out) { out.json(text); });
    QCOMPARE(bytes, json);
    QJsonParseError error;
    // QJsonDocument::fromJson accepts only an object or an array at top level, so the single
    // string is wrapped in brackets to check that a JSON reader accepts it and reads back the
    // expected text.
    const QJsonDocument document = QJsonDocument::fromJson('[' + bytes + ']', &error);
    QCOMPARE(error.error, QJsonParseError::NoError);
    QCOMPARE(document.array().first().toString(), readBack);
}

void TestOutput::textIsUtf8_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bytes");

    // The tab passes through unchanged here, unlike in message().
    QTest::newRow("ASCII") << u"2000+\t1662MHz"_s << "2000+\t1662MHz"_ba;
    QTest::newRow("two-byte") << u"AXDAé"_s << "AXDA\xc3\xa9"_ba;
    QTest::newRow("three-byte after ASCII") << u"x€y"_s << "x\xe2\x82\xacy"_ba;
    QTest::newRow("last three-byte character") << u"\uffff"_s << "\xef\xbf\xbf"_ba;
    QTest::newRow("four-byte") << (u"a"_s + QChar(0xd83d) + QChar(0xde00))
                               << "a\xf0\x9f\x98\x80"_ba;
    // 0xdfff is a low surrogate with no high one before it, so it has no encoding of its own and
    // comes out as the replacement character.
    QTest::newRow("lone surrogate replaced") << QString(QChar(0xdfff)) << "\xef\xbf\xbd"_ba;
}

void TestOutput::textIsUtf8()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, bytes);
    QCOMPARE(written([&](Output &out) { out.text(text); }), bytes);
}

void TestOutput::messagesStayOnOneLine_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bytes");

    QTest::newRow("plain") << u"unknown core 'pentium'"_s << "unknown core 'pentium'"_ba;
    QTest::newRow("newline and tab") << u"a\nb\tc"_s << R"(a\x0ab\x09c)"_ba;
    QTest::newRow("terminal escape") << u"\x1b[31mred"_s << R"(\x1b[31mred)"_ba;
    // The expected escapes are \x followed by the code in lower-case hex, with no padding beyond
    // two digits, so U+2028 becomes \x2028.
    QTest::newRow("C1 control and line separator") << u"a\u0085b\u2028"_s << R"(a\x85b\x2028)"_ba;
    // Together these rows show which ranges are escaped: below 0x20, 0x7f through 0x9f, and U+2028
    // to U+2029; their neighbours (space, tilde, U+00A0, U+2027 and U+202A) pass through as UTF-8.
    QTest::newRow("edges of the control ranges")
        << u"\x1f \x7f~\x80\x9f\xa0\u2027\u2029\u202a"_s
        << "\\x1f \\x7f~\\x80\\x9f\xc2\xa0\xe2\x80\xa7\\x2029\xe2\x80\xaa"_ba;
    QTest::newRow("printable non-ASCII kept") << u"Größe"_s
                                              << "Gr\xc3\xb6\xc3\x9f"
                                                 "e"_ba;
}

void TestOutput::messagesStayOnOneLine()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, bytes);
    QCOMPARE(written([&](Output &out) { out.message(text); }), bytes);
}

void TestOutput::largeOutputGoesOutInPieces()
{
    Collected collected;
    // The line is ASCII, so its QString size equals its byte count: 55 bytes per line, 1,100,000
    // bytes in all.
    const QString line = u"3200+\t2200MHz\tAMD AthlonXP 3200+, 512KB L2, 400MHz bus\n"_s;
    constexpr int Lines = 20000;
    {
        Output out(collected.sink());
        for (int i = 0; i < Lines; ++i)
            out.text(line);
        // Nothing waits for the end: the buffer went out as it filled.
        QVERIFY(collected.pieces.size() >= 10);
    }
    // Every byte arrives exactly once and in whole lines; with the bound below, 10 to 39 pieces
    // means each piece averages between about 28 KB and 110 KB.
    QCOMPARE(collected.bytes.size(), qsizetype(line.size()) * Lines);
    QCOMPARE(collected.bytes.count('\n'), Lines);
    // A handful of large writes, not one per line.
    QVERIFY(collected.pieces.size() < 40);
}

void TestOutput::aFailedWriteIsReported()
{
    int calls = 0;
    // The sink fails on every call and sets errno the way a failing write would.
    Output out([&](QByteArrayView) {
        ++calls;
        errno = ENOSPC;
        return false;
    });
    // text() only buffers, so the sink has not run yet and nothing has failed.
    out.text(u"first"_s);
    QVERIFY(!out.failed());
    out.flush();
    QVERIFY(out.failed());
    // Clearing errno shows that error() holds the value saved from the failing call rather than
    // reading errno afresh.
    errno = 0;
    out.text(u"dropped"_s);
    out.flush();
    // After the failure the Output stops calling the sink, so the second text() and flush() are
    // dropped.
    QCOMPARE(calls, 1);
    // Why, for the message; later calls do not wipe it out.
    QCOMPARE(out.error(), ENOSPC);
}

void TestOutput::fileDescriptorWritesEveryByte_data()
{
    QTest::addColumn<QByteArray>("bytes");

    // 200000 bytes with a digit at every 97th position, so a chunk that is lost, repeated or
    // reordered while writing in parts changes the compared content.
    QByteArray large(200000, 'x');
    for (qsizetype i = 0; i < large.size(); i += 97)
        large[i] = char('0' + i % 10);
    QTest::newRow("one byte") << "\n"_ba;
    QTest::newRow("a line") << "2000+\n1662MHz\n"_ba;
    QTest::newRow("larger than the buffer") << large;
}

void TestOutput::fileDescriptorWritesEveryByte()
{
    QFETCH(QByteArray, bytes);

    QTemporaryFile file;
    QVERIFY(file.open());
    // The sink writes to the temporary file's own descriptor, and QTemporaryFile keeps that
    // descriptor open so the file can be read back.
    const Output::Sink sink = Output::fileDescriptor(file.handle());
    QVERIFY(sink(bytes));
    // The second call must append after the first rather than overwrite it.
    QVERIFY(sink("end"));
    // The read-back goes through QFile, so it must first rewind to the start before readAll.
    QVERIFY(file.seek(0));
    QCOMPARE(file.readAll(), bytes + "end");
}

void TestOutput::fileDescriptorReportsAFailedWrite()
{
    QTemporaryFile file;
    QVERIFY(file.open());
    QFile readOnly(file.fileName());
    QVERIFY(readOnly.open(QIODevice::ReadOnly));
    // A descriptor opened read-only refuses writes, so the sink returns false; -1 is no descriptor
    // at all.
    QVERIFY(!Output::fileDescriptor(readOnly.handle())("lost"));
    QVERIFY(!Output::fileDescriptor(-1)("lost"));
    // Neither attempt reached the file.
    QCOMPARE(file.size(), 0);
}

QTEST_GUILESS_MAIN(TestOutput)
#include "tst_output.moc"
