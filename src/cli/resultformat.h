#pragma once

#include "queries.h"

#include <QString>

#include <span>

class Output;

// How results are written. The texts are the windows' own and are never translated; the JSON
// keys are fixed.
namespace ResultFormat {

enum class Layout {
    Lines, // one text per line (--rate, --decode)
    Row,   // the texts of one result on one line, separated by tabs (--batch, --stock)
    Json,  // one JSON object on one line
};

void rate(Output &out, const Queries::RateResult &result, Layout layout);
void decode(Output &out, const MarkingFields &fields, Layout layout);
// One row per model, or with Json one array of objects on one line.
void stock(Output &out, std::span<const Queries::StockRow> rows, Layout layout);
// One setting of the rating map: FSB, multiplier, rating and clock in a row, or one JSON
// object with the keys fsb, multiplier, rating and clock.
void mapCell(Output &out, int fsb, double multiplier, const Rating &rating, Layout layout);
// A batch line that is no query: "error", a tab and the message, or {"line":…,"error":…}.
void batchError(Output &out, qint64 line, const QString &message, bool json);

} // namespace ResultFormat
