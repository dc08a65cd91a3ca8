#pragma once

#include <QByteArrayView>
#include <QtGlobal>

#include <functional>
#include <optional>
#include <vector>

// Lines of a byte stream, one at a time, in a buffer of fixed size: memory stays the same
// however many lines come. A line longer than the limit is reported as such and skipped.
class LineReader
{
public:
    // Fills up to `size` bytes; returns how many, 0 at the end, -1 on a read error. May return
    // fewer than asked (a pipe or a terminal gives what it has).
    using Source = std::function<qint64(char *buffer, qint64 size)>;

    static constexpr qsizetype DefaultMaxLineBytes = 64 * 1024;

    explicit LineReader(Source source, qsizetype maxLineBytes = DefaultMaxLineBytes);

    struct Line
    {
        QByteArrayView bytes; // without the "\n" and a "\r" before it; valid until next()
        qint64 number;        // 1-based
        bool tooLong;         // longer than the limit; `bytes` is then empty
    };
    // None at the end of the stream, or after a read error.
    std::optional<Line> next();
    bool failed() const { return m_failed; }
    qsizetype maxLineBytes() const { return m_maxLine; }

    // The standard input, read with read(2) so that a terminal's lines arrive as typed.
    static Source fileDescriptor(int fd);

private:
    bool fill();
    void skipRestOfLongLine();

    Source m_source;
    qsizetype m_maxLine;
    std::vector<char> m_buffer;
    qsizetype m_begin = 0;
    qsizetype m_end = 0;
    qint64 m_number = 0;
    bool m_atEnd = false;
    bool m_failed = false;
    bool m_skipping = false; // inside a line already reported as too long
};
