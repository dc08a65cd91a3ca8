#include "batch.h"

#include "core_presets.h"
#include "markinglines.h"
#include "output.h"
#include "resultformat.h"

#include <QCoreApplication>
#include <QVarLengthArray>

#include <utility>

using namespace Qt::StringLiterals;

namespace Batch {

namespace {

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

// Up to `Max` fields and a count of all of them, so a long line costs no allocation.
struct Fields
{
    static constexpr int Max = 5;
    QByteArrayView field[Max];
    int count = 0;
};

// Calls `each` with every run of characters between tabs and spaces.
template <typename Each> void forEachField(QByteArrayView line, Each each)
{
    qsizetype i = 0;
    const qsizetype size = line.size();
    while (i < size) {
        while (i < size && isBlank(line[i]))
            ++i;
        if (i == size)
            break;
        const qsizetype start = i;
        while (i < size && !isBlank(line[i]))
            ++i;
        each(line.sliced(start, i - start));
    }
}

Fields split(QByteArrayView line)
{
    Fields fields;
    forEachField(line, [&fields](QByteArrayView field) {
        if (fields.count < Fields::Max)
            fields.field[fields.count] = field;
        ++fields.count;
    });
    return fields;
}

// The code lines of a decode query, as printed on the package, blanks inside ("AIUHB
// 0310MPMW"): a word joins the line before it when that line is of no kind yet and the two
// together are a code, serial or stepping line; any other word starts a line.
QStringList codeLines(QByteArrayView line)
{
    using MarkingLines::Kind;
    using MarkingLines::kindOf;
    QStringList lines;
    bool queryWord = true;
    forEachField(line, [&](QByteArrayView word) {
        if (std::exchange(queryWord, false))
            return;
        const QString text = QString::fromUtf8(word);
        if (!lines.isEmpty() && kindOf(lines.last()) == Kind::Unknown) {
            const QString joined = lines.last() + u' ' + text;
            if (kindOf(joined) != Kind::Unknown) {
                lines.last() = joined;
                return;
            }
        }
        lines.append(text);
    });
    return lines;
}

Query bad(const QString &error)
{
    Query query;
    query.kind = Query::Kind::Bad;
    query.error = error;
    return query;
}

} // namespace

Query parseLine(QByteArrayView line)
{
    const Fields fields = split(line);
    if (fields.count == 0 || fields.field[0].startsWith('#'))
        return {};

    const QByteArrayView word = fields.field[0];
    if (word.compare("rate", Qt::CaseInsensitive) == 0) {
        if (fields.count != 4)
            return bad(QStringLiteral("rate takes CORE FSB MULTIPLIER"));
        const QString coreName = QString::fromUtf8(fields.field[1]);
        const std::optional<CoreType> core = CorePresets::coreTypeFromName(coreName);
        if (!core)
            return bad(QStringLiteral("unknown core '%1'").arg(coreName));
        SettingValue numbers[2];
        for (const int i : {0, 1}) {
            const QString text = QString::fromUtf8(fields.field[2 + i]);
            const QLatin1String name = i == 0 ? "FSB"_L1 : "multiplier"_L1;
            const Queries::NumberReading number = Queries::readNumber(text);
            if (number.status == Queries::NumberReading::Unreadable)
                return bad(QStringLiteral("unreadable %1 '%2'").arg(name, text));
            if (number.status == Queries::NumberReading::NotAboveZero)
                return bad(QStringLiteral("%1 '%2' is not above 0").arg(name, text));
            numbers[i] = number.setting;
        }
        Query query;
        query.kind = Query::Kind::Rate;
        query.rate = {core, numbers[0], numbers[1]};
        return query;
    }
    if (word.compare("decode", Qt::CaseInsensitive) == 0) {
        const QStringList lines = codeLines(line);
        if (lines.isEmpty() || lines.size() > 3)
            return bad(QStringLiteral("decode takes one to three code lines"));
        Query query;
        query.kind = Query::Kind::Decode;
        // One line is typed into the first box; several go where a paste puts them.
        if (lines.size() == 1) {
            query.lines[0] = lines.first();
            return query;
        }
        const auto placed = MarkingLines::placeLines(lines);
        for (size_t i = 0; i < placed.size(); ++i)
            query.lines[i] = placed[i].value_or(QString());
        return query;
    }
    return bad(
        QStringLiteral("unknown query '%1': use rate or decode").arg(QString::fromUtf8(word)));
}

int run(LineReader &input, Output &out, bool json)
{
    const ResultFormat::Layout layout =
        json ? ResultFormat::Layout::Json : ResultFormat::Layout::Row;
    bool anyBad = false;
    // Once the output is gone there is no one to answer: the rest is not read.
    while (!out.failed()) {
        const std::optional<LineReader::Line> line = input.next();
        if (!line)
            break;
        if (line->tooLong) {
            anyBad = true;
            ResultFormat::batchError(
                out, line->number, QStringLiteral("longer than %1 bytes").arg(input.maxLineBytes()),
                json);
            continue;
        }
        const Query query = parseLine(line->bytes);
        switch (query.kind) {
        case Query::Kind::Skip:
            break;
        case Query::Kind::Rate:
            ResultFormat::rate(out, Queries::rate(query.rate), layout);
            break;
        case Query::Kind::Decode:
            ResultFormat::decode(
                out, Queries::decode(query.lines[0], query.lines[1], query.lines[2]), layout);
            break;
        case Query::Kind::Bad:
            anyBad = true;
            ResultFormat::batchError(out, line->number, query.error, json);
            break;
        }
    }
    out.flush();
    return anyBad || input.failed() ? 1 : 0;
}

} // namespace Batch
