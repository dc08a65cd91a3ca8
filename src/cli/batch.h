#pragma once

#include "linereader.h"
#include "queries.h"

#include <QByteArrayView>
#include <QString>

class Output;

// --batch: one query per input line, one result line per query.
//   rate CORE FSB MULTIPLIER
//   decode LINE1 [LINE2 [LINE3]]
// Fields are separated by runs of tabs and spaces; the query word and the core name may be in
// any letter case. Blank lines and lines whose first field starts with "#" are skipped. The
// code lines of decode are taken as printed, blanks inside, and placed as a paste places them.
namespace Batch {

struct Query
{
    enum class Kind { Skip, Rate, Decode, Bad };
    Kind kind = Kind::Skip;
    Queries::RateQuery rate;
    QString lines[3]; // decode, in the decoder's boxes; empty where no line goes
    QString error;    // Bad: what is wrong, translated
};

Query parseLine(QByteArrayView line);

// Reads every line, writes one result or error line per query, and stops reading when the
// output fails. Returns the exit status: 0, or 1 when a line was not a query (or the input
// could not be read).
int run(LineReader &input, Output &out, bool json);

} // namespace Batch
