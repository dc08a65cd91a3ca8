/*
 * Gathers text into one std::string as UTF-8 and hands it to the sink once it reaches FlushSize,
 * when flush is called, or at destruction. The text overloads copy ASCII directly and encode
 * everything else through appendCodePoint; json wraps text in quotes with JSON escapes; message
 * turns control characters into "\x" escapes. After the sink first reports a failure, flush
 * discards every later buffer and keeps errno for error(). ch never flushes, so a run of ch calls
 * only grows the buffer until the next text, json or message call or flush.
 */
#include "output.h"

#include <algorithm>
#include <cerrno>
#include <unistd.h>

namespace {

// A buffer of at least this size goes to the sink. Flushing happens only after appending, so one
// long text can push the buffer past it by any amount.
constexpr size_t FlushSize = 64 * 1024;

// Picks one to four UTF-8 bytes by range. For example, U+00E9 is below 0x800, which gives
// 0xc0|(0xe9>>6) = 0xc3 and then 0x80|(0xe9&0x3f) = 0xa9.
void appendCodePoint(std::string &out, char32_t c)
{
    if (c < 0x80) {
        out += char(c);
    } else if (c < 0x800) {
        out += char(0xc0 | (c >> 6));
        out += char(0x80 | (c & 0x3f));
    } else if (c < 0x10000) {
        out += char(0xe0 | (c >> 12));
        out += char(0x80 | ((c >> 6) & 0x3f));
        out += char(0x80 | (c & 0x3f));
    } else {
        out += char(0xf0 | (c >> 18));
        out += char(0x80 | ((c >> 12) & 0x3f));
        out += char(0x80 | ((c >> 6) & 0x3f));
        out += char(0x80 | (c & 0x3f));
    }
}

// Calls `each` with every code point; a lone surrogate becomes U+FFFD.
template <typename Each> void forEachCodePoint(QStringView text, Each each)
{
    const qsizetype size = text.size();
    for (qsizetype i = 0; i < size; ++i) {
        const char16_t c = text[i].unicode();
        // A pair of a high surrogate followed by a low one is joined into one code point above
        // U+FFFF. A high surrogate at the end of the text, or a low surrogate with no high one
        // before it, becomes U+FFFD.
        if (c < 0xd800 || c > 0xdfff) {
            each(char32_t(c));
        } else if (QChar::isHighSurrogate(c) && i + 1 < size && text[i + 1].isLowSurrogate()) {
            each(QChar::surrogateToUcs4(c, text[i + 1].unicode()));
            ++i;
        } else {
            each(char32_t(0xfffd));
        }
    }
}

void appendJsonCodePoint(std::string &out, char32_t c)
{
    static const char Hex[] = "0123456789abcdef";
    switch (c) {
    case u'"':
        out += "\\\"";
        return;
    case u'\\':
        out += "\\\\";
        return;
    case u'\n':
        out += "\\n";
        return;
    case u'\r':
        out += "\\r";
        return;
    case u'\t':
        out += "\\t";
        return;
    case u'\b':
        out += "\\b";
        return;
    case u'\f':
        out += "\\f";
        return;
    default:
        break;
    }
    // The rest of C0 and DEL as escapes; line and paragraph separators too, so that a line
    // of JSON stays one line for every reader of it.
    if (c < 0x20 || c == 0x7f || c == 0x2028 || c == 0x2029) {
        out += "\\u";
        out += Hex[(c >> 12) & 0xf];
        out += Hex[(c >> 8) & 0xf];
        out += Hex[(c >> 4) & 0xf];
        out += Hex[c & 0xf];
        return;
    }
    appendCodePoint(out, c);
}

} // namespace

Output::Output(Sink sink) : m_sink(std::move(sink))
{
    // The 4 KiB above FlushSize covers the usual overshoot of one appended result before
    // flushIfFull runs.
    m_buffer.reserve(FlushSize + 4096);
}

Output::~Output()
{
    // Bytes still gathered go to the sink here, so output is not lost when a caller returns
    // without flushing.
    flush();
}

Output &Output::text(QStringView text)
{
    // Results are nearly all ASCII: those characters are copied one for one.
    const size_t start = m_buffer.size();
    // The buffer first grows by one byte per UTF-16 unit, which fits an all-ASCII text exactly. At
    // the first non-ASCII unit it shrinks back to the copied prefix, and the rest, ASCII included,
    // is encoded one code point at a time.
    m_buffer.resize(start + size_t(text.size()));
    char *out = m_buffer.data() + start;
    const QChar *chars = text.data();
    const qsizetype size = text.size();
    qsizetype i = 0;
    for (; i < size && chars[i].unicode() < 0x80; ++i)
        out[i] = char(chars[i].unicode());
    if (i < size) {
        m_buffer.resize(start + size_t(i));
        forEachCodePoint(text.sliced(i), [this](char32_t c) { appendCodePoint(m_buffer, c); });
    }
    flushIfFull();
    return *this;
}

Output &Output::text(QLatin1String text)
{
    // Each Latin-1 byte is the code point of the same value, so a byte from 0x80 up is written as
    // two UTF-8 bytes.
    const bool ascii = std::all_of(text.begin(), text.end(),
                                   [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    if (ascii) {
        m_buffer.append(text.data(), size_t(text.size()));
    } else {
        for (const char c : text)
            appendCodePoint(m_buffer, static_cast<unsigned char>(c));
    }
    flushIfFull();
    return *this;
}

// Does not check the size; the next text, json or message call flushes a buffer that ch has
// filled.
Output &Output::ch(char c)
{
    m_buffer += c;
    return *this;
}

Output &Output::json(QStringView text)
{
    m_buffer += '"';
    // Stretches that need no escape go in one for one; the rest one code point at a time.
    const QChar *chars = text.data();
    const qsizetype size = text.size();
    qsizetype i = 0;
    while (i < size) {
        const char16_t c = chars[i].unicode();
        // Printable ASCII other than the quote and the backslash goes in unchanged.
        if (c >= 0x20 && c < 0x7f && c != u'"' && c != u'\\') {
            m_buffer += char(c);
            ++i;
            continue;
        }
        qsizetype end = i + 1;
        // A surrogate pair is passed as one slice, so that forEachCodePoint sees both halves and
        // does not replace each half with U+FFFD.
        if (QChar::isHighSurrogate(c) && end < size && chars[end].isLowSurrogate())
            ++end;
        forEachCodePoint(text.sliced(i, end - i),
                         [this](char32_t point) { appendJsonCodePoint(m_buffer, point); });
        i = end;
    }
    m_buffer += '"';
    flushIfFull();
    return *this;
}

Output &Output::json(QLatin1String text)
{
    m_buffer += '"';
    // Every byte is escaped as its own code point, since Latin-1 has no surrogates.
    for (const char c : text)
        appendJsonCodePoint(m_buffer, static_cast<unsigned char>(c));
    m_buffer += '"';
    flushIfFull();
    return *this;
}

Output &Output::message(QStringView text)
{
    static const char Hex[] = "0123456789abcdef";
    forEachCodePoint(text, [this](char32_t c) {
        // C0 controls, DEL, C1 controls and the two separators are escaped. Most get two hex
        // digits: ESC gives "\x1b". Those above 0xff get four: U+2028 gives "\x2028". A backslash
        // is left unchanged.
        if (c < 0x20 || c == 0x7f || (c >= 0x80 && c < 0xa0) || c == 0x2028 || c == 0x2029) {
            m_buffer += "\\x";
            if (c > 0xff) {
                m_buffer += Hex[(c >> 12) & 0xf];
                m_buffer += Hex[(c >> 8) & 0xf];
            }
            m_buffer += Hex[(c >> 4) & 0xf];
            m_buffer += Hex[c & 0xf];
        } else {
            appendCodePoint(m_buffer, c);
        }
    });
    flushIfFull();
    return *this;
}

void Output::flushIfFull()
{
    if (m_buffer.size() >= FlushSize)
        flush();
}

void Output::flush()
{
    if (m_buffer.empty())
        return;
    // errno is read right after the sink returns false, before anything else can change it. Once
    // the sink has failed, it is never called again and the buffer is just discarded.
    if (!m_failed && !m_sink(QByteArrayView(m_buffer.data(), qsizetype(m_buffer.size())))) {
        m_failed = true;
        m_error = errno;
    }
    m_buffer.clear();
}

Output::Sink Output::fileDescriptor(int fd)
{
    // Loops because write(2) may take only part of the bytes, and retries when a signal interrupts
    // it. Any other error returns false with errno left for flush to record.
    return [fd](QByteArrayView bytes) {
        const char *data = bytes.data();
        qsizetype left = bytes.size();
        while (left > 0) {
            const ssize_t written = ::write(fd, data, size_t(left));
            if (written < 0) {
                if (errno == EINTR)
                    continue;
                return false;
            }
            data += written;
            left -= written;
        }
        return true;
    };
}
