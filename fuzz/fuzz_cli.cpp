#include "batch.h"
#include "output.h"
#include "terminal.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

// Input: byte 0 picks what is fuzzed, byte 1 holds its switches, the rest is the text.
//   byte 0 % 3 == 0: --batch reads the text as standard input, in reads of 1 to 64 bytes
//                    (byte 1 >> 2), as JSON when byte 1 & 1, with lines longer than 48 bytes
//                    over the limit.
//   byte 0 % 3 == 1: the text, split at '\n', is the command line after the program's name.
//   byte 0 % 3 == 2: the text, split at '\n', gives the values of --core, --fsb and
//                    --multiplier for --rate (byte 1 & 1: --stock) and --json (byte 1 & 2).
// Properties: one output line per query line, each a result or an error of the right shape;
// a usage error is one line on standard error and nothing else; nothing crashes.

using namespace Qt::StringLiterals;

namespace {

constexpr qsizetype MaxLine = 48;

[[noreturn]] void fail(const char *why, const QByteArray &detail)
{
    std::fprintf(stderr, "fuzz_cli: %s\n  %s\n", why, detail.left(400).constData());
    std::abort();
}

struct Captured
{
    QByteArray out;
    QByteArray err;
    int status = -1;
};

Output::Sink into(QByteArray &bytes)
{
    return [&bytes](QByteArrayView piece) {
        bytes += piece;
        return true;
    };
}

// How many lines of the input must get an answer, counted without the program's reader:
// every line over the limit, and every other line but blank ones and comments.
qsizetype queryLines(QByteArrayView input)
{
    qsizetype count = 0;
    qsizetype start = 0;
    while (start < input.size()) {
        qsizetype end = input.indexOf('\n', start);
        const bool last = end < 0;
        if (last)
            end = input.size();
        QByteArrayView line = input.sliced(start, end - start);
        if (line.endsWith('\r'))
            line.chop(1);
        const auto first =
            std::find_if(line.begin(), line.end(), [](char c) { return c != ' ' && c != '\t'; });
        if (line.size() > MaxLine || (first != line.end() && *first != '#'))
            ++count;
        start = end + 1;
    }
    return count;
}

void checkBatch(QByteArrayView input, bool json, qint64 chunk)
{
    QByteArray out;
    int status = -1;
    {
        qsizetype position = 0;
        LineReader reader(
            [&](char *buffer, qint64 size) -> qint64 {
                const qint64 n = std::min({size, chunk, qint64(input.size() - position)});
                std::memcpy(buffer, input.data() + position, size_t(n));
                position += n;
                return n;
            },
            MaxLine);
        Output output(into(out));
        status = Batch::run(reader, output, json);
    }

    if (!out.isEmpty() && !out.endsWith('\n'))
        fail("the output does not end its last line", out);
    const QList<QByteArray> lines =
        out.isEmpty() ? QList<QByteArray>() : out.chopped(1).split('\n');
    if (lines.size() != queryLines(input))
        fail("not one output line per query line", out);

    bool anyError = false;
    for (const QByteArray &line : lines) {
        if (json) {
            QJsonParseError error;
            const QJsonObject object = QJsonDocument::fromJson(line, &error).object();
            if (error.error != QJsonParseError::NoError)
                fail("an output line is not JSON", line);
            const bool isError = object.contains(u"error"_s) && object.contains(u"line"_s);
            anyError = anyError || isError;
            if (!isError && object.size() != 7 && object.size() != 13)
                fail("a JSON line is neither a result nor an error", line);
        } else {
            const bool isError = line.startsWith("error\t");
            anyError = anyError || isError;
            const qsizetype tabs = line.count('\t');
            if (isError ? tabs != 1 : tabs != 2 && tabs != 12)
                fail("a text line has the wrong number of fields", line);
        }
    }
    if (status != (anyError ? 1 : 0))
        fail("the exit status does not follow the error lines", out);
}

Captured runCommandLine(const QStringList &arguments)
{
    Captured captured;
    Terminal::Streams streams{[](char *, qint64) -> qint64 { return 0; }, into(captured.out),
                              into(captured.err)};
    captured.status = Terminal::run(QStringList{u"korvalo"_s} + arguments, streams);
    return captured;
}

Captured checkCommandLine(const QStringList &arguments, const QByteArray &shown)
{
    const Captured run = runCommandLine(arguments);
    if (run.status == Terminal::Usage) {
        if (!run.out.isEmpty())
            fail("a usage error wrote to standard output", shown);
        if (!run.err.startsWith("korvalo: ") || !run.err.endsWith("; see 'korvalo --help'\n") ||
            run.err.count('\n') != 1)
            fail("a usage error is not one line naming --help", run.err);
        return run;
    }
    if (run.status != Terminal::Success && run.status != Terminal::Invalid)
        fail("an exit status other than 0, 1 or 2", shown);
    if (!run.err.isEmpty())
        fail("standard error written without a usage error", run.err);
    if (run.out.startsWith('{') || run.out.startsWith('[')) {
        for (const QByteArray &line : run.out.trimmed().split('\n')) {
            QJsonParseError error;
            QJsonDocument::fromJson(line, &error);
            if (error.error != QJsonParseError::NoError)
                fail("--json wrote something that is not JSON", line);
        }
    }
    return run;
}

QStringList pieces(QByteArrayView text)
{
    QStringList list;
    for (const QByteArray &piece : text.toByteArray().split('\n'))
        list << QString::fromUtf8(piece);
    return list;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 2)
        return 0;
    const QByteArrayView text(data + 2, qsizetype(size - 2));
    const uint8_t switches = data[1];
    switch (data[0] % 3) {
    case 0:
        checkBatch(text, switches & 1, 1 + (switches >> 2));
        break;
    case 1: {
        const QStringList arguments = pieces(text).mid(0, 8);
        checkCommandLine(arguments, text.toByteArray());
        break;
    }
    default: {
        const QStringList values = pieces(text) + QStringList{u""_s, u""_s, u""_s};
        QStringList arguments{(switches & 1) ? u"--stock"_s : u"--rate"_s,
                              u"--core"_s,
                              values[0],
                              u"--fsb"_s,
                              values[1],
                              u"--multiplier"_s,
                              values[2]};
        if (switches & 2)
            arguments << u"--json"_s;
        const Captured run = checkCommandLine(arguments, text.toByteArray());
        // Readable settings always give a whole answer: three texts or the 21 models.
        if (run.status != Terminal::Usage && !(switches & 2)) {
            const qsizetype expected = (switches & 1) ? 21 : 3;
            if (run.out.count('\n') != expected)
                fail("an answer with the wrong number of lines", run.out);
        }
        break;
    }
    }
    return 0;
}
