#pragma once

#include <QByteArrayView>
#include <QLatin1String>
#include <QStringView>

#include <functional>
#include <string>

// Results and messages on their way out: UTF-8 whatever the locale, gathered in one buffer and
// handed on in large pieces, so a batch of a million lines makes a few hundred writes.
class Output
{
public:
    // Takes the bytes; false when they could not be written, with errno telling why.
    using Sink = std::function<bool(QByteArrayView bytes)>;

    explicit Output(Sink sink);
    ~Output();
    Output(const Output &) = delete;
    Output &operator=(const Output &) = delete;

    Output &text(QStringView text);
    Output &text(QLatin1String text);
    Output &ch(char c);
    // A JSON string: quotes, backslashes and control characters escaped, a lone surrogate as
    // U+FFFD so that the result is always valid UTF-8.
    Output &json(QStringView text);
    Output &json(QLatin1String text);
    // For messages that quote what the user typed: control characters as "\xHH", so that a
    // message stays on its one line and cannot drive the terminal.
    Output &message(QStringView text);

    void flush();
    // A write has failed; later output is dropped.
    bool failed() const { return m_failed; }
    // Why it failed: errno as the sink left it.
    int error() const { return m_error; }

    // Standard output and standard error, written with write(2).
    static Sink fileDescriptor(int fd);

private:
    void flushIfFull();

    Sink m_sink;
    std::string m_buffer;
    bool m_failed = false;
    int m_error = 0;
};
