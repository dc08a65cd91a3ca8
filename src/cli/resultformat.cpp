/*
 * Writes terminal-mode results to an Output in one of three layouts: one JSON value per line, a
 * tab-separated row, or one text per line. Every function ends its result with a newline, so in
 * the Row and Json layouts each batch query gives exactly one line. Numbers go through
 * Queries::numberText, so they are written with a point in every layout. Strings from the core
 * pass through Output::json in JSON; only batchError's row form uses Output::message.
 */
#include "resultformat.h"

#include "core_presets.h"
#include "output.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

namespace ResultFormat {

namespace {

// Between two texts of one result.
char separator(Layout layout)
{
    // Only the Row and Lines layouts reach this, since each caller returns before it in the Json
    // layout.
    return layout == Layout::Lines ? '\n' : '\t';
}

void number(Output &out, double value)
{
    out.text(Queries::numberText(value));
}

} // namespace

void rate(Output &out, const Queries::RateResult &result, Layout layout)
{
    if (layout == Layout::Json) {
        out.text(R"({"core":)"_L1).json(CorePresets::coreTypeName(result.core));
        out.text(R"(,"fsb":)"_L1);
        number(out, result.fsb);
        out.text(R"(,"multiplier":)"_L1);
        number(out, result.multiplier);
        out.text(R"(,"rating":)"_L1).json(result.rating.text);
        out.text(R"(,"clock":)"_L1).json(result.rating.clock);
        out.text(R"(,"summary":)"_L1).json(result.rating.summaryText());
        // The literal that holds the boolean also closes the object.
        out.text(result.rating.valid ? R"(,"valid":true})"_L1 : R"(,"valid":false})"_L1).ch('\n');
        return;
    }
    const char between = separator(layout);
    out.text(result.rating.text).ch(between).text(result.rating.clock).ch(between);
    out.text(result.rating.summaryText()).ch('\n');
}

void decode(Output &out, const MarkingFields &fields, Layout layout)
{
    const auto &keys = Queries::DecodeKeys;
    if (layout == Layout::Json) {
        for (size_t i = 0; i < keys.size(); ++i) {
            out.ch(i == 0 ? '{' : ',').json(keys[i]).ch(':');
            // A field the decoder left empty is written as "" rather than null, so every key
            // always holds a string.
            out.json(fields.values[i] ? QStringView(*fields.values[i]) : QStringView());
        }
        out.text("}\n"_L1);
        return;
    }
    const char between = separator(layout);
    for (size_t i = 0; i < keys.size(); ++i) {
        if (i > 0)
            out.ch(between);
        // Here the row takes the field's display text rather than values[i], with the same index
        // standing for the field.
        out.text(fields.text(MarkingField(i)));
    }
    out.ch('\n');
}

void stock(Output &out, std::span<const Queries::StockRow> rows, Layout layout)
{
    if (layout == Layout::Json) {
        out.ch('[');
        bool first = true;
        for (const Queries::StockRow &row : rows) {
            const StockModel &m = *row.model;
            out.text(first ? R"({"caption":)"_L1 : R"(,{"caption":)"_L1).json(m.caption);
            first = false;
            out.text(R"(,"column":)"_L1).json(m.column);
            out.text(R"(,"fsb":)"_L1);
            number(out, m.fsb);
            out.text(R"(,"multiplier":)"_L1);
            number(out, m.multi);
            out.text(R"(,"l2":)"_L1);
            number(out, m.l2);
            out.text(R"(,"percentage":)"_L1);
            // Without a comparison, both percentage and verdict are "".
            out.json(row.comparison ? QStringView(row.comparison->percentage) : QStringView());
            out.text(R"(,"verdict":)"_L1);
            out.json(row.comparison ? QStringView(row.comparison->verdict) : QStringView());
            out.ch('}');
        }
        out.text("]\n"_L1);
        return;
    }
    for (const Queries::StockRow &row : rows) {
        const StockModel &m = *row.model;
        out.text(m.caption).ch('\t').text(m.column).ch('\t');
        number(out, m.fsb);
        out.ch('\t');
        number(out, m.multi);
        out.ch('\t');
        number(out, m.l2);
        out.ch('\t');
        // With no comparison, the single tab written here plus the tab before it leave two empty
        // columns. The row then has as many columns as one with a comparison.
        if (row.comparison)
            out.text(row.comparison->percentage).ch('\t').text(row.comparison->verdict);
        else
            out.ch('\t');
        out.ch('\n');
    }
}

void mapCell(Output &out, int fsb, double multiplier, const Rating &rating, Layout layout)
{
    if (layout == Layout::Json) {
        out.text(R"({"fsb":)"_L1);
        // The int FSB is written through the same double-based numberText as every other number.
        number(out, fsb);
        out.text(R"(,"multiplier":)"_L1);
        number(out, multiplier);
        out.text(R"(,"rating":)"_L1).json(rating.text);
        out.text(R"(,"clock":)"_L1).json(rating.clock).text("}\n"_L1);
        return;
    }
    const char between = separator(layout);
    number(out, fsb);
    out.ch(between);
    number(out, multiplier);
    out.ch(between).text(rating.text).ch(between).text(rating.clock).ch('\n');
}

void batchError(Output &out, qint64 line, const QString &message, bool json)
{
    if (json) {
        // The line number is a bare JSON number, and the message is escaped as a JSON string.
        out.text(R"({"line":)"_L1).text(QString::number(line));
        out.text(R"(,"error":)"_L1).json(message).text("}\n"_L1);
        return;
    }
    out.text("error\t"_L1);
    // message escapes control characters that come from quoted input. For example, an ESC byte in
    // an unknown query word shows as "\x1b", so the error stays on its one line.
    out.message(QStringLiteral("line %1: %2").arg(QString::number(line), message));
    out.ch('\n');
}

} // namespace ResultFormat
