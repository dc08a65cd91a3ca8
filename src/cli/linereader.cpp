#include "linereader.h"

#include <cerrno>
#include <cstring>
#include <unistd.h>

namespace {

constexpr qsizetype ReadSize = 64 * 1024;

} // namespace

LineReader::LineReader(Source source, qsizetype maxLineBytes)
    : m_source(std::move(source)), m_maxLine(qMax<qsizetype>(maxLineBytes, 1)),
      m_buffer(size_t(m_maxLine + ReadSize))
{
}

bool LineReader::fill()
{
    if (m_atEnd)
        return false;
    // What is left of the current line moves to the front; there is then room for a full
    // read, since that rest is never longer than the limit.
    if (m_begin > 0) {
        std::memmove(m_buffer.data(), m_buffer.data() + m_begin, size_t(m_end - m_begin));
        m_end -= m_begin;
        m_begin = 0;
    }
    const qint64 got = m_source(m_buffer.data() + m_end, qint64(m_buffer.size()) - m_end);
    if (got <= 0) {
        m_atEnd = true;
        m_failed = got < 0;
        return false;
    }
    m_end += qsizetype(got);
    return true;
}

void LineReader::skipRestOfLongLine()
{
    while (m_skipping) {
        const char *start = m_buffer.data() + m_begin;
        const void *newline = std::memchr(start, '\n', size_t(m_end - m_begin));
        if (newline) {
            m_begin += static_cast<const char *>(newline) - start + 1;
            m_skipping = false;
            return;
        }
        m_begin = m_end = 0;
        if (!fill())
            return;
    }
}

std::optional<LineReader::Line> LineReader::next()
{
    skipRestOfLongLine();
    qsizetype searched = 0; // bytes of the current line known to hold no newline
    for (;;) {
        const char *start = m_buffer.data() + m_begin;
        const qsizetype available = m_end - m_begin;
        const void *found = std::memchr(start + searched, '\n', size_t(available - searched));
        if (found) {
            qsizetype length = static_cast<const char *>(found) - start;
            m_begin += length + 1;
            if (length > 0 && start[length - 1] == '\r')
                --length;
            ++m_number;
            if (length > m_maxLine)
                return Line{{}, m_number, true};
            return Line{QByteArrayView(start, length), m_number, false};
        }
        searched = available;
        if (available > m_maxLine + 1) {
            // One byte of slack for a "\r" before the newline.
            m_skipping = true;
            m_begin = m_end;
            return Line{{}, ++m_number, true};
        }
        if (!fill())
            break;
    }
    // The last line may lack its newline.
    if (m_end > m_begin) {
        const char *start = m_buffer.data() + m_begin;
        qsizetype length = m_end - m_begin;
        m_begin = m_end;
        if (start[length - 1] == '\r')
            --length;
        ++m_number;
        if (length > m_maxLine)
            return Line{{}, m_number, true};
        return Line{QByteArrayView(start, length), m_number, false};
    }
    return std::nullopt;
}

LineReader::Source LineReader::fileDescriptor(int fd)
{
    return [fd](char *buffer, qint64 size) -> qint64 {
        // Read into a buffer whose size the compiler can see, so that the fortified read(2)
        // checks its bound; one copy per 64 KiB is nothing next to rating the lines.
        char chunk[ReadSize];
        for (;;) {
            const ssize_t got = ::read(fd, chunk, size_t(qMin<qint64>(size, ReadSize)));
            if (got >= 0) {
                std::memcpy(buffer, chunk, size_t(got));
                return got;
            }
            if (errno != EINTR)
                return -1;
        }
    };
}
