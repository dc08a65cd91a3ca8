#pragma once

#include "linereader.h"
#include "output.h"

#include <QStringList>

// The terminal mode: the rating engine, the stock comparison and the decoder driven by
// options, results on standard output, no window and no display.
class Terminal
{
public:
    enum ExitStatus {
        Success = 0,
        Invalid = 1, // invalid settings, or a batch line that is no query
        Usage = 2,   // an unknown option, a missing or unreadable value, a wrong combination
    };

    struct Streams
    {
        LineReader::Source in;
        Output::Sink out;
        Output::Sink err;
    };

    // A command line with any argument after the program's name that starts with "-", but
    // for Qt's standard options of every GUI program and their values; all others open
    // windows.
    static bool wanted(int argc, const char *const *argv);
    // The arguments without Qt's standard options: what the windows take as their command line.
    static QStringList withoutToolkitOptions(int argc, const char *const *argv);

    // Runs a command line (arguments[0] is the program) and returns the exit status.
    static int run(const QStringList &arguments, const Streams &streams);
    static Streams standardStreams();
};
