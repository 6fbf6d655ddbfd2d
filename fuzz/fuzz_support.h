#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

// Stops the fuzz run with a message when a check fails: libFuzzer then keeps the input.
#define FUZZ_CHECK(condition, what)                                                                \
    do {                                                                                           \
        if (!(condition)) {                                                                        \
            std::fprintf(stderr, "check failed: %s (%s)\n", what, #condition);                     \
            std::abort();                                                                          \
        }                                                                                          \
    } while (false)

// The fuzzer's bytes, read from the front: a few setting bytes first, then the payload.
class FuzzInput
{
public:
    FuzzInput(const std::uint8_t *data, std::size_t size)
        : m_data(data)
        , m_size(size)
    {
    }

    // The next byte, or 0 once the input is used up.
    std::uint8_t byte() { return m_position < m_size ? m_data[m_position++] : 0; }

    // How many bytes are left.
    std::size_t remaining() const { return m_size - m_position; }

    // The rest of the bytes.
    QByteArray rest() const
    {
        return QByteArray(reinterpret_cast<const char *>(m_data) + m_position,
                          qsizetype(m_size - m_position));
    }

    // The rest as a text. Either pairs of bytes taken as raw UTF-16 code units, lone surrogates
    // included, or one character per byte, where a few bytes stand for characters beyond
    // Latin-1 that matter to words: halves of a surrogate pair, a typographic apostrophe and a
    // no-break space.
    QString text(bool rawUtf16) const
    {
        const QByteArray bytes = rest();
        QString text;
        if (rawUtf16) {
            for (qsizetype i = 0; i + 1 < bytes.size(); i += 2)
                text.append(
                    QChar(char16_t(std::uint8_t(bytes[i]) | std::uint8_t(bytes[i + 1]) << 8)));
            return text;
        }
        for (const char byte : bytes) {
            switch (std::uint8_t(byte)) {
            case 0x80:
                text.append(QChar(0xD83D));
                break;
            case 0x81:
                text.append(QChar(0xDE00));
                break;
            case 0x82:
                text.append(QChar(0x2019));
                break;
            case 0x83:
                text.append(QChar(0x00A0));
                break;
            default:
                text.append(QChar(char16_t(std::uint8_t(byte))));
                break;
            }
        }
        return text;
    }

private:
    const std::uint8_t *m_data;
    std::size_t m_size;
    std::size_t m_position = 0;
};

// Whether a document's text holds only characters a reader sees as such: no space separator
// but the ASCII space, no Latin ligature U+FB00 to U+FB06, no control character but tab and LF,
// no bidirectional mark or isolate.
inline bool HoldsOnlyReadCharacters(const QString &text)
{
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if ((u < 0x20 && u != u'\t' && u != u'\n') || (u >= 0x7F && u < 0xA0)
            || (c.category() == QChar::Separator_Space && u != u' ') || (u >= 0xFB00 && u <= 0xFB06)
            || u == 0x061C || u == 0x200E || u == 0x200F || (u >= 0x202A && u <= 0x202E)
            || (u >= 0x2066 && u <= 0x2069))
            return false;
    }
    return true;
}
