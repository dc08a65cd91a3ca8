/*
 * Runs the program without windows. Terminal::wanted and withoutToolkitOptions look at the raw
 * argv and skip the options Qt itself takes, and Terminal::run hands the arguments to a Run.
 * Run::run parses them with Options, reads the value options through readValues and checks the
 * combination with chooseMode. It then calls one handler per mode, which writes results through
 * ResultFormat to the out Output and problems to err, each prefixed "korvalo: ". The result of
 * Run::run always goes through Run::finish, which flushes standard output and turns a failed write
 * into status 1.
 */
#include "terminal.h"

#include "batch.h"
#include "core_presets.h"
#include "queries.h"
#include "resultformat.h"

#include "korvalo_version.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>

#include <algorithm>
#include <cstring>
#include <iterator>
#include <string_view>
#include <unistd.h>

using namespace Qt::StringLiterals;
using ResultFormat::Layout;

namespace {

// The six exclusive actions: chooseMode picks one from the options given, and Run::run dispatches
// on it.
enum class Mode { Rate, Decode, Stock, Batch, Map, Best };

// The parser and its options, described for --help.
struct Options
{
    QCommandLineParser parser;
    QCommandLineOption help{{u"h"_s, u"help"_s},
                            QCoreApplication::translate("korvalo-cli", "Show this help and exit.")};
    QCommandLineOption version{
        {u"v"_s, u"version"_s},
        QCoreApplication::translate("korvalo-cli", "Show the version and exit.")};
    QCommandLineOption rate{
        u"rate"_s, QCoreApplication::translate("korvalo-cli",
                                               "Print the rating, the clock and the summary of the "
                                               "settings, one per line.")};
    QCommandLineOption decode{
        u"decode"_s, QCoreApplication::translate(
                         "korvalo-cli", "Decode the one to three code lines given as arguments "
                                        "and print the decoder's thirteen texts.")};
    QCommandLineOption stock{
        u"stock"_s, QCoreApplication::translate("korvalo-cli",
                                                "Print the 21 stock models, each compared with the "
                                                "rating of the settings.")};
    QCommandLineOption batch{
        u"batch"_s, QCoreApplication::translate("korvalo-cli",
                                                "Answer the queries on standard input, one result "
                                                "line per query (see below).")};
    QCommandLineOption map{
        u"map"_s, QCoreApplication::translate(
                      "korvalo-cli", "Print every setting of the core, FSB 100 to 300 MHz by 1 and "
                                     "multiplier 5 to 24 by 0.5, with its rating and clock.")};
    QCommandLineOption best{
        u"best"_s, QCoreApplication::translate(
                       "korvalo-cli", "Print the best valid setting of the core within "
                                      "--max-fsb and --max-clock: the highest rating, then the "
                                      "lowest clock, then the lowest FSB.")};
    // The five value options are core, fsb, multiplier, max-fsb and max-clock; parseError and
    // readValues list these same five by hand, so a new value option has to be added there as
    // well.
    QCommandLineOption core{
        u"core"_s,
        QCoreApplication::translate("korvalo-cli",
                                    "Core type, as the CPU type chooser sets it: morgan, "
                                    "palomino, thoroughbred, barton, amd64 or 1 to 4 "
                                    "(default palomino)."),
        QCoreApplication::translate("korvalo-cli", "core")};
    QCommandLineOption fsb{
        u"fsb"_s,
        QCoreApplication::translate("korvalo-cli", "Front-side-bus clock in MHz (default 133)."),
        QCoreApplication::translate("korvalo-cli", "MHz")};
    QCommandLineOption multiplier{
        u"multiplier"_s,
        QCoreApplication::translate("korvalo-cli", "Clock multiplier (default 12.5)."),
        QCoreApplication::translate("korvalo-cli", "x")};
    QCommandLineOption maxFsb{
        u"max-fsb"_s,
        QCoreApplication::translate("korvalo-cli", "With --best: the highest FSB in MHz."),
        QCoreApplication::translate("korvalo-cli", "MHz")};
    QCommandLineOption maxClock{
        u"max-clock"_s,
        QCoreApplication::translate("korvalo-cli", "With --best: the highest clock in MHz."),
        QCoreApplication::translate("korvalo-cli", "MHz")};
    QCommandLineOption json{
        u"json"_s, QCoreApplication::translate(
                       "korvalo-cli", "Write JSON: one object, or one array with --stock.")};

    // Registers all fourteen options from one list; an option left out of it would be reported by
    // the parser as unknown.
    Options()
    {
        parser.setApplicationDescription(QCoreApplication::translate(
            "korvalo-cli",
            "Korvalo rates the settings of Athlon XP, Duron and Athlon64 processors and\n"
            "decodes the code lines printed on their packages. Without options it opens its\n"
            "main window; \"korvalo mini\" and \"korvalo minieur\" open a compact window."));
        for (const QCommandLineOption *option :
             {&help, &version, &rate, &decode, &stock, &batch, &map, &best, &core, &fsb,
              &multiplier, &maxFsb, &maxClock, &json})
            parser.addOption(*option);
        // The placeholders are the same words as in the batch syntax of helpText().
        parser.addPositionalArgument(
            QCoreApplication::translate("korvalo-cli", "LINE"),
            QCoreApplication::translate("korvalo-cli",
                                        "With --decode: a code line of the package."),
            QCoreApplication::translate("korvalo-cli", "[LINE1 [LINE2 [LINE3]]]"));
    }

    QString helpText() const
    {
        // The parser names the program as it was started, a path perhaps; the help names it
        // as the user types it.
        QString text = parser.helpText();
        // Without a QCoreApplication instance the arguments are not asked for, and the literal
        // "<executable_name>" is searched for instead.
        const QString started = QCoreApplication::instance()
                                    ? QCoreApplication::arguments().constFirst()
                                    : u"<executable_name>"_s;
        const qsizetype at = text.indexOf(started);
        // Only a match on the first line, the usage line, is replaced, and an empty name is
        // skipped because indexOf finds an empty string at 0. For example "Usage:
        // /opt/k/bin/korvalo [options]" becomes "Usage: korvalo [options]".
        if (!started.isEmpty() && at >= 0 && at < text.indexOf(u'\n'))
            text.replace(at, started.size(), u"korvalo"_s);
        return text + u'\n' +
               QCoreApplication::translate(
                   "korvalo-cli",
                   "Numbers take a point or a comma before the fraction.\n"
                   "\n"
                   "Queries for --batch, one per line, fields separated by tabs or spaces;\n"
                   "blank lines and lines starting with # are skipped:\n"
                   "  rate CORE FSB MULTIPLIER\n"
                   "  decode LINE1 [LINE2 [LINE3]]\n"
                   "\n"
                   "Exit status: 0 done, 1 invalid settings (--rate, --stock), no valid setting\n"
                   "within the limits (--best) or a bad batch line, 2 an unknown option, a\n"
                   "missing or unreadable value or a wrong combination.\n"
                   "\n"
                   "Examples:\n"
                   "  korvalo --rate --core barton --fsb 200 --multiplier 11\n"
                   "  korvalo --best --core barton --max-fsb 210 --max-clock 2300\n"
                   "  korvalo --decode AXDA2400DKV3C 7654321260789X AIUHB0310MPMW\n"
                   "  printf 'rate barton 166 13\\n' | korvalo --batch --json\n");
    }
};

// What the parser could not take, named as the user typed it.
// Messages on standard error are for a person and follow the user's language; results on
// standard output, batch error lines among them, stay English for the scripts that read them.
QString parseError(const Options &options, const QStringList &arguments)
{
    // The names the parser did not know, without dashes; each is matched against the words as
    // typed, so the message shows the word's own form.
    const QStringList unknown = options.parser.unknownOptionNames();
    // Skips arguments[0], the program.
    const QStringList words = arguments.mid(1);
    for (const QString &word : words) {
        // After "--" every argument is positional, so nothing further is checked.
        if (word == u"--"_s)
            break;
        // Plain arguments and a lone "-" are not options.
        if (!word.startsWith(u'-') || word.size() < 2)
            continue;
        if (word.startsWith(u"--"_s)) {
            // "--fsb=200" gives the name "fsb"; everything from the first '=' on is dropped.
            const QString name = word.mid(2).section(u'=', 0, 0);
            if (unknown.contains(name))
                return QCoreApplication::translate("korvalo-cli", "unknown option '%1'")
                    .arg(u"--"_s + name);
            const bool takesValue =
                name == options.core.names().first() || name == options.fsb.names().first() ||
                name == options.multiplier.names().first() ||
                name == options.maxFsb.names().first() || name == options.maxClock.names().first();
            // An attached value is refused only for options that take none: "--rate=1" gives
            // "option '--rate' takes no value".
            if (word.contains(u'=') && !takesValue)
                return QCoreApplication::translate("korvalo-cli", "option '%1' takes no value")
                    .arg(u"--"_s + name);
        } else {
            // A group such as "-hx" is checked letter by letter, but the message quotes the whole
            // group, "-hx".
            for (const QChar c : QStringView(word).sliced(1)) {
                if (unknown.contains(QString(c)))
                    return QCoreApplication::translate("korvalo-cli", "unknown option '%1'")
                        .arg(word);
            }
        }
    }
    // The parser takes any next argument as a value, so only the last one can lack it.
    const qsizetype end = words.indexOf(u"--"_s);
    // With "--" among the words, the word just before it counts. value() returns an empty string
    // for an index out of range, as with no words at all or "--" first. For example "--rate --fsb"
    // ends in "--fsb" and gives "missing value after '--fsb'".
    const QString last = end < 0 ? words.value(words.size() - 1) : words.value(end - 1);
    if (last.startsWith(u"--"_s))
        return QCoreApplication::translate("korvalo-cli", "missing value after '%1'").arg(last);
    // Any other failure is reported in the parser's own words.
    return options.parser.errorText();
}

// Uses the last name, so the option with two names prints as "--help" rather than "--h"; every
// other option has one name.
QString optionName(const QCommandLineOption &option)
{
    return u"--"_s + option.names().constLast();
}

// Every value given must read; when an option is given twice the last one counts.
QString readValues(const Options &o, Queries::RateQuery &query, RatingMap::Limits &limits)
{
    // The parser takes the argument after a value option whatever it is: "--fsb --rate" lacks
    // the value rather than having an unreadable one.
    for (const QCommandLineOption *option :
         {&o.core, &o.fsb, &o.multiplier, &o.maxFsb, &o.maxClock}) {
        // This check runs over all five options before any value is read, so a missing value is
        // reported ahead of an unknown core or an unreadable number elsewhere on the line.
        for (const QString &value : o.parser.values(*option)) {
            if (value.startsWith(u"--"_s)) {
                return QCoreApplication::translate("korvalo-cli", "missing value after '%1'")
                    .arg(optionName(*option));
            }
        }
    }
    // Each given core is checked in turn, so the last one stays in query.core, but an unknown one
    // anywhere stops the run. "--core BARTON" and "--core 3" are accepted; "--core 5" is not.
    for (const QString &value : o.parser.values(o.core)) {
        query.core = CorePresets::coreTypeFromName(value);
        if (!query.core) {
            return QCoreApplication::translate(
                       "korvalo-cli",
                       "unknown core '%1' for --core: use morgan, palomino, thoroughbred, "
                       "barton, amd64 or 1 to 4")
                .arg(value);
        }
    }
    // The pairs point into query, so a number that reads is stored straight into the field that
    // Queries::rate receives.
    for (const auto &[option, setting] :
         {std::pair{&o.fsb, &query.fsb}, std::pair{&o.multiplier, &query.multiplier}}) {
        for (const QString &value : o.parser.values(*option)) {
            const Queries::NumberReading number = Queries::readNumber(value);
            // Zero or a negative number stops the run with the not-above-0 message, just as text
            // that does not read does.
            switch (number.status) {
            case Queries::NumberReading::Read:
                *setting = number.setting;
                break;
            case Queries::NumberReading::Unreadable:
                return QCoreApplication::translate("korvalo-cli", "unreadable value '%1' for %2")
                    .arg(value, optionName(*option));
            case Queries::NumberReading::NotAboveZero:
                return QCoreApplication::translate("korvalo-cli",
                                                   "value '%1' for %2 is not above 0")
                    .arg(value, optionName(*option));
            }
        }
    }
    // The limits take the reading's value field, where the settings above take its setting field.
    // A limit not given keeps what RatingMap::Limits was built with.
    for (const auto &[option, limit] :
         {std::pair{&o.maxFsb, &limits.maxFsb}, std::pair{&o.maxClock, &limits.maxClock}}) {
        for (const QString &value : o.parser.values(*option)) {
            const Queries::NumberReading number = Queries::readNumber(value);
            switch (number.status) {
            case Queries::NumberReading::Read:
                *limit = number.value;
                break;
            case Queries::NumberReading::Unreadable:
                return QCoreApplication::translate("korvalo-cli", "unreadable value '%1' for %2")
                    .arg(value, optionName(*option));
            case Queries::NumberReading::NotAboveZero:
                return QCoreApplication::translate("korvalo-cli",
                                                   "value '%1' for %2 is not above 0")
                    .arg(value, optionName(*option));
            }
        }
    }
    return {};
}

// Exactly one of --rate, --decode, --stock, --batch, --map and --best, with only what goes
// with it.
QString chooseMode(const Options &o, Mode &mode)
{
    // The order of this table decides which pair a conflict names. "--batch --rate" is reported as
    // "--rate and --batch cannot be used together": table order, not typed order.
    const std::pair<const QCommandLineOption *, Mode> modes[] = {
        {&o.rate, Mode::Rate},   {&o.decode, Mode::Decode}, {&o.stock, Mode::Stock},
        {&o.batch, Mode::Batch}, {&o.map, Mode::Map},       {&o.best, Mode::Best}};
    const QCommandLineOption *chosen = nullptr;
    for (const auto &[option, itsMode] : modes) {
        if (!o.parser.isSet(*option))
            continue;
        // The second mode found stops the search, so when three modes are given only the first two
        // in table order are named.
        if (chosen) {
            return QCoreApplication::translate("korvalo-cli", "%1 and %2 cannot be used together")
                .arg(optionName(*chosen), optionName(*option));
        }
        chosen = option;
        mode = itsMode;
    }
    if (!chosen) {
        return QCoreApplication::translate(
            "korvalo-cli",
            "nothing to do: give --rate, --decode, --stock, --batch, --map or --best");
    }

    // Only rate and stock read --fsb and --multiplier; map and best take --core as well; decode
    // and batch take neither.
    const bool takesSettings = mode == Mode::Rate || mode == Mode::Stock;
    const bool takesCore = takesSettings || mode == Mode::Map || mode == Mode::Best;
    // The message pairs the option with the chosen mode, e.g. "--core goes with --rate, --stock,
    // --map or --best only, not with --decode".
    if (!takesCore && o.parser.isSet(o.core)) {
        return QCoreApplication::translate(
                   "korvalo-cli", "%1 goes with --rate, --stock, --map or --best only, not with %2")
            .arg(optionName(o.core), optionName(*chosen));
    }
    for (const QCommandLineOption *option : {&o.fsb, &o.multiplier}) {
        if (!takesSettings && o.parser.isSet(*option)) {
            return QCoreApplication::translate("korvalo-cli",
                                               "%1 goes with --rate or --stock only, not with %2")
                .arg(optionName(*option), optionName(*chosen));
        }
    }
    for (const QCommandLineOption *option : {&o.maxFsb, &o.maxClock}) {
        if (mode != Mode::Best && o.parser.isSet(*option)) {
            return QCoreApplication::translate("korvalo-cli",
                                               "%1 goes with --best only, not with %2")
                .arg(optionName(*option), optionName(*chosen));
        }
    }
    // Positional arguments are code lines and belong to --decode only; any other mode reports the
    // first one.
    const QStringList lines = o.parser.positionalArguments();
    if (mode != Mode::Decode && !lines.isEmpty()) {
        return QCoreApplication::translate("korvalo-cli", "unexpected argument '%1'")
            .arg(lines.first());
    }
    if (mode == Mode::Decode && lines.isEmpty())
        return QCoreApplication::translate("korvalo-cli", "--decode needs a code line");
    // Queries::decode takes three lines, so four arguments fail with "not 4" instead of one being
    // dropped.
    if (mode == Mode::Decode && lines.size() > 3) {
        return QCoreApplication::translate("korvalo-cli",
                                           "--decode takes at most three code lines, not %1")
            .arg(lines.size());
    }
    return {};
}

// One terminal run. It holds an Output for standard output and one for standard error, plus the
// streams that batch reads its input from; Terminal::run calls run, then finish with the status
// run returned.
class Run
{
public:
    // m_streams is a reference, so the Streams passed in must outlive the Run; Terminal::run keeps
    // both in one scope.
    Run(const Terminal::Streams &streams) : m_streams(streams), out(streams.out), err(streams.err)
    {
    }

    int run(const QStringList &arguments);
    // The status of a run, once its output is out: a failed write makes it 1.
    int finish(int status);

private:
    int usageError(const QString &message);
    int rate(const Queries::RateQuery &query, Layout layout);
    int stock(const Queries::RateQuery &query, Layout layout);
    int decode(const QStringList &lines, Layout layout);
    int batch(bool json);
    int map(std::optional<CoreType> core, Layout layout);
    int best(std::optional<CoreType> core, const RatingMap::Limits &limits, Layout layout);

    // Kept for its input source only; the two sinks are held by out and err.
    const Terminal::Streams &m_streams;
    Output out;
    Output err;
};

// Writes "korvalo: MESSAGE; see 'korvalo --help'" as one line on standard error and gives exit
// status 2.
int Run::usageError(const QString &message)
{
    err.text(u"korvalo: "_s).message(message);
    err.text(QCoreApplication::translate("korvalo-cli", "; see 'korvalo --help'")).ch('\n');
    return Terminal::Usage;
}

// Checks run in a fixed order: parsing, --help, --version, the values, then the combination. So
// "--help --rate --decode" prints the help with status 0, and a bad value is reported before a
// wrong combination.
int Run::run(const QStringList &arguments)
{
    Options o;
    if (!o.parser.parse(arguments))
        return usageError(parseError(o, arguments));
    // --help wins over --version when both are given.
    if (o.parser.isSet(o.help)) {
        out.text(o.helpText());
        return Terminal::Success;
    }
    if (o.parser.isSet(o.version)) {
        // The version is joined to the literal at compile time, so KORVALO_VERSION must expand to
        // a string literal.
        out.text(u"korvalo " KORVALO_VERSION "\n"_s);
        return Terminal::Success;
    }

    Queries::RateQuery query;
    RatingMap::Limits limits;
    // The values are read before the mode is known, so query and limits are filled even for
    // options the chosen mode will refuse; chooseMode then rejects those options.
    if (const QString error = readValues(o, query, limits); !error.isEmpty())
        return usageError(error);
    // This starting value is overwritten whenever chooseMode returns no error.
    Mode mode = Mode::Rate;
    if (const QString error = chooseMode(o, mode); !error.isEmpty())
        return usageError(error);
    const QStringList lines = o.parser.positionalArguments();

    const bool json = o.parser.isSet(o.json);
    // --json turns every mode's layout into Json. Otherwise rate and decode print one text per
    // line, and stock, map and best print tab-separated rows.
    switch (mode) {
    case Mode::Rate:
        return rate(query, json ? Layout::Json : Layout::Lines);
    case Mode::Stock:
        return stock(query, json ? Layout::Json : Layout::Row);
    case Mode::Decode:
        return decode(lines, json ? Layout::Json : Layout::Lines);
    case Mode::Batch:
        return batch(json);
    case Mode::Map:
        return map(query.core, json ? Layout::Json : Layout::Row);
    case Mode::Best:
        return best(query.core, limits, json ? Layout::Json : Layout::Row);
    }
    // Each of the six cases returns, so this is reached only with a value outside Mode.
    return Terminal::Success;
}

// Receives the handler's status. A failed write replaces even 0 or 2 with 1, and the message gives
// the system text for the error code the Output kept.
int Run::finish(int status)
{
    out.flush();
    if (!out.failed())
        return status;
    err.text(u"korvalo: "_s)
        .text(QCoreApplication::translate("korvalo-cli", "write error: %1")
                  .arg(QString::fromLocal8Bit(std::strerror(out.error()))))
        .ch('\n');
    return Terminal::Invalid;
}

int Run::rate(const Queries::RateQuery &query, Layout layout)
{
    const Queries::RateResult result = Queries::rate(query);
    ResultFormat::rate(out, result, layout);
    // The result is printed even for invalid settings; only the exit status tells 1 from 0.
    return result.rating.valid ? Terminal::Success : Terminal::Invalid;
}

int Run::stock(const Queries::RateQuery &query, Layout layout)
{
    // Against "BAD+" the chart compares nothing; the rows then have no percentage or verdict.
    const Queries::RateResult current = Queries::rate(query);
    // The rows are compared against the current rating whether or not it is valid, and the status
    // follows that rating, as with --rate.
    ResultFormat::stock(out, Queries::stockRows(current.rating), layout);
    return current.rating.valid ? Terminal::Success : Terminal::Invalid;
}

int Run::decode(const QStringList &lines, Layout layout)
{
    // value() yields an empty string for a line not given, so with one or two lines the rest reach
    // the decoder empty. chooseMode has already limited them to one to three.
    ResultFormat::decode(out, Queries::decode(lines.value(0), lines.value(1), lines.value(2)),
                         layout);
    return Terminal::Success;
}

int Run::map(std::optional<CoreType> core, Layout layout)
{
    const CoreType chosen = Queries::coreOrStartup(core);
    // Columns are outer and rows inner, so output runs through every multiplier of the first FSB
    // before the next FSB. Each cell is rated afresh with the chosen core.
    for (int column = 0; column < RatingMap::Columns; ++column) {
        for (int row = 0; row < RatingMap::Rows; ++row) {
            const int fsb = RatingMap::fsbAt(column);
            const double multiplier = RatingMap::multiplierAt(row);
            ResultFormat::mapCell(out, fsb, multiplier, RatingMap::rate(chosen, fsb, multiplier),
                                  layout);
        }
    }
    // Status 0 even when cells are invalid, since each cell's rating is printed with it.
    return Terminal::Success;
}

int Run::best(std::optional<CoreType> core, const RatingMap::Limits &limits, Layout layout)
{
    const RatingMap &map = Queries::ratingMap(core);
    // map.best applies the limits. An empty result means no valid setting within them: status 1
    // with nothing on standard output.
    const std::optional<RatingMap::Index> best = map.best(limits);
    if (!best) {
        err.text(u"korvalo: "_s)
            .text(QCoreApplication::translate("korvalo-cli",
                                              "no valid setting lies within the limits"))
            .ch('\n');
        return Terminal::Invalid;
    }
    const RatingMap::Cell &cell = map.cell(*best);
    // The chosen cell is rated again with the map's core to get the Rating that mapCell prints, in
    // the same form as one --map row.
    ResultFormat::mapCell(out, cell.fsb, cell.multiplier,
                          RatingMap::rate(map.core(), cell.fsb, cell.multiplier), layout);
    return Terminal::Success;
}

int Run::batch(bool json)
{
    // Results go out before the program waits for more input, so a terminal or a program
    // feeding one query at a time sees each answer at once.
    LineReader input([this](char *buffer, qint64 size) -> qint64 {
        // Flushing inside the read callback sends every answer written so far just before each
        // read of standard input.
        out.flush();
        // Once a write has failed, no more input is read: the callback hands back zero bytes, and
        // finish later reports the write error.
        if (out.failed())
            return 0;
        return m_streams.in(buffer, size);
    });
    // Batch::run sets the status from the lines themselves; a read failure below overrides it with
    // 1.
    const int status = Batch::run(input, out, json);
    if (input.failed()) {
        err.text(u"korvalo: "_s)
            .text(QCoreApplication::translate("korvalo-cli", "cannot read standard input"))
            .ch('\n');
        return Terminal::Invalid;
    }
    return status;
}

} // namespace

namespace {

// How many arguments from argv[at] are one of the options QGuiApplication and QApplication
// take in every program (-style Fusion, -platform xcb, -session ID, --display :1, with one
// dash or two), with its value: 0 when argv[at] is none of them. One that lacks its value is
// none: Qt leaves it too.
int toolkitOption(int argc, const char *const *argv, int at)
{
    // Options that take the next argument as their value, e.g. "-platform xcb".
    static const std::string_view withValue[] = {
        "style",         "stylesheet", "platform",        "platformpluginpath",
        "platformtheme", "plugin",     "qwindowgeometry", "qwindowicon",
        "qwindowtitle",  "session",    "display",         "geometry"};
    // Options whose value is joined with '=', matched as a prefix: "--style=Fusion" is one
    // argument.
    static const std::string_view joinedValue[] = {
        "style=", "stylesheet=", "qmljsdebugger=", "dialogs=", "fontengine="};
    // Options that take no value.
    static const std::string_view alone[] = {"reverse", "widgetcount"};

    // One or two leading dashes are removed, so "-style" and "--style" compare alike; an argument
    // without a dash is never a toolkit option.
    std::string_view word = argv[at];
    if (word.starts_with("--"))
        word.remove_prefix(2);
    else if (word.starts_with('-'))
        word.remove_prefix(1);
    else
        return 0;
    if (std::find(std::begin(alone), std::end(alone), word) != std::end(alone))
        return 1;
    for (const std::string_view name : joinedValue) {
        if (word.starts_with(name))
            return 1;
    }
    // The next argument is taken whatever it is, so in "-platform --rate" the "--rate" counts as
    // the value. "-style" as the last argument has no value and gives 0.
    if (at + 1 < argc &&
        std::find(std::begin(withValue), std::end(withValue), word) != std::end(withValue))
        return 2;
    return 0;
}

} // namespace

bool Terminal::wanted(int argc, const char *const *argv)
{
    for (int i = 1; i < argc; ++i) {
        // The loop's own step adds one more, so a toolkit option and its value are stepped over:
        // at i=1 with "-platform xcb" the next i is 3.
        if (const int taken = toolkitOption(argc, argv, i)) {
            i += taken - 1;
            continue;
        }
        // Any other dash argument asks for the terminal, even an unknown one, which the parser
        // then reports. "korvalo mini" has none and opens a window.
        if (argv[i][0] == '-')
            return true;
    }
    return false;
}

QStringList Terminal::withoutToolkitOptions(int argc, const char *const *argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i) {
        // argv[0] is always kept; only the later arguments are tested, with the same skipping as
        // wanted.
        if (const int taken = i > 0 ? toolkitOption(argc, argv, i) : 0) {
            i += taken - 1;
            continue;
        }
        arguments.append(QString::fromLocal8Bit(argv[i]));
    }
    return arguments;
}

// finish runs on every path, so usage errors and results alike are flushed and a failed write is
// reported.
int Terminal::run(const QStringList &arguments, const Streams &streams)
{
    Run run(streams);
    return run.finish(run.run(arguments));
}

// The three standard file descriptors: input for batch, output for results, error for messages.
Terminal::Streams Terminal::standardStreams()
{
    return {LineReader::fileDescriptor(STDIN_FILENO), Output::fileDescriptor(STDOUT_FILENO),
            Output::fileDescriptor(STDERR_FILENO)};
}
