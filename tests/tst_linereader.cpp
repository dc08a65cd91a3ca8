/*
 * Tests LineReader, which pulls bytes from a Source callback and returns numbered lines one at a
 * time. next() reports a line longer than the limit as tooLong instead of returning its bytes, and
 * returns nothing at the end of the stream. failed() then tells whether that end came from a read
 * error. Sources that hand out data in small pieces, a source that errors after one read, and a
 * real file descriptor should all yield the same lines.
 */
#include "linereader.h"

#include <QTemporaryFile>
#include <QTest>

#include <algorithm>
#include <cstring>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

// A stream that hands out at most `chunk` bytes per read, as a pipe may.
LineReader::Source chunked(const QByteArray &data, qint64 chunk)
{
    // The lambda is not mutable, so the read offset lives behind a shared pointer; copies of the
    // Source share one offset.
    auto position = std::make_shared<qint64>(0);
    return [data, chunk, position](char *buffer, qint64 size) -> qint64 {
        // The read is capped by the chunk, the caller's buffer and what is left. Once nothing is
        // left it returns 0, which the reader takes as the end without failure.
        const qint64 n = std::min({chunk, size, qint64(data.size()) - *position});
        std::memcpy(buffer, data.constData() + *position, size_t(n));
        *position += n;
        return n;
    };
}

// "number:text" per line, "number:TOO LONG" for a line over the limit.
QStringList readAll(LineReader &reader)
{
    QStringList lines;
    // next() returns an optional-like line; the loop ends when it is empty.
    while (const auto line = reader.next()) {
        lines << QString::number(line->number) + u':' +
                     (line->tooLong ? u"TOO LONG"_s : QString::fromUtf8(line->bytes));
    }
    return lines;
}

} // namespace

class TestLineReader : public QObject
{
    Q_OBJECT

private slots:
    void lines_data();
    void lines();
    void aReadErrorEndsTheLines();
    void readsAFileDescriptor();
    void anUnreadableFileDescriptorFails();
};

void TestLineReader::lines_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<int>("maxLine");
    QTest::addColumn<QStringList>("lines");

    const QByteArray eight(8, 'x');
    const QByteArray nine(9, 'y');
    QTest::newRow("nothing") << QByteArray() << 8 << QStringList();
    QTest::newRow("one newline is one empty line") << "\n"_ba << 8 << QStringList{"1:"};
    QTest::newRow("last line without newline") << "ab\ncd"_ba << 8 << QStringList{"1:ab", "2:cd"};
    QTest::newRow("CRLF loses the CR") << "ab\r\ncd\r\n"_ba << 8 << QStringList{"1:ab", "2:cd"};
    QTest::newRow("CR inside a line kept") << "a\rb\n"_ba << 8 << QStringList{"1:a\rb"};
    QTest::newRow("lone CR at the end dropped") << "ab\r"_ba << 8 << QStringList{"1:ab"};
    QTest::newRow("a line of only CR is empty") << "\r\n\r"_ba << 8 << QStringList{"1:", "2:"};
    QTest::newRow("empty lines counted") << "\n\na\n"_ba << 8 << QStringList{"1:", "2:", "3:a"};
    QTest::newRow("NUL is an ordinary byte")
        << "a\0b\n"_ba << 8 << QStringList{QString::fromUtf8("1:a\0b", 5)};
    // The limit counts the line's bytes without the newline or the CR of a CRLF: eight bytes pass
    // a limit of 8, and nine are too long.
    QTest::newRow("exactly the limit") << eight + '\n' << 8 << QStringList{"1:" + eight};
    QTest::newRow("the limit with CRLF") << eight + "\r\n" << 8 << QStringList{"1:" + eight};
    QTest::newRow("one over the limit") << nine + "\nok\n"
                                        << 8 << QStringList{"1:TOO LONG", "2:ok"};
    // A very long line is reported once as too long, and the line after it is still read and
    // numbered 2.
    QTest::newRow("far over the limit, then more") << QByteArray(100000, 'z') + "\nnext\n"
                                                   << 8 << QStringList{"1:TOO LONG", "2:next"};
    QTest::newRow("over the limit at the end, no newline")
        << "a\n" + nine << 8 << QStringList{"1:a", "2:TOO LONG"};
    QTest::newRow("long lines one after another")
        << nine + '\n' + nine + '\n' + eight << 8
        << QStringList{"1:TOO LONG", "2:TOO LONG", "3:" + eight};
}

void TestLineReader::lines()
{
    QFETCH(QByteArray, input);
    QFETCH(int, maxLine);
    QFETCH(QStringList, lines);

    // Whatever pieces the stream comes in, the lines are the same.
    for (const qint64 chunk : {1, 2, 3, 7, 1 << 20}) {
        LineReader reader(chunked(input, chunk), maxLine);
        QCOMPARE(readAll(reader), lines);
        QVERIFY(!reader.failed());
    }
}

void TestLineReader::aReadErrorEndsTheLines()
{
    int reads = 0;
    LineReader reader(
        [&](char *buffer, qint64) -> qint64 {
            if (++reads > 1)
                return -1;
            std::memcpy(buffer, "a\nb", 3);
            return 3;
        },
        8);
    QCOMPARE(readAll(reader), (QStringList{"1:a", "2:b"}));
    QVERIFY(reader.failed());
}

void TestLineReader::readsAFileDescriptor()
{
    // More than one read's worth, so that lines cross the reads.
    QStringList expected;
    QByteArray input;
    for (int i = 1; i <= 30000; ++i) {
        const QByteArray line = "rate barton 200 " + QByteArray::number(i);
        input += line + '\n';
        expected << QString::number(i) + u':' + QString::fromLatin1(line);
    }
    // The input holds 30,000 lines, which is over three times 64 KiB of data.
    QVERIFY(input.size() > 3 * 64 * 1024);

    QTemporaryFile file;
    QVERIFY(file.open());
    QCOMPARE(file.write(input), input.size());
    QVERIFY(file.flush());
    // Writing leaves the file offset at the end, and the reader works on the same handle, so it
    // must be moved back to the start.
    QVERIFY(file.seek(0));
    LineReader reader(LineReader::fileDescriptor(file.handle()));
    QCOMPARE(readAll(reader), expected);
    QVERIFY(!reader.failed());
}

void TestLineReader::anUnreadableFileDescriptorFails()
{
    // −1 is not an open descriptor, so the first read fails: no lines, and failed() is set.
    LineReader reader(LineReader::fileDescriptor(-1));
    QCOMPARE(readAll(reader), QStringList());
    QVERIFY(reader.failed());
}

QTEST_GUILESS_MAIN(TestLineReader)
#include "tst_linereader.moc"
