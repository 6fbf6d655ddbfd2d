/*
 * Converts between the run's UTF-16 text and the UTF-8 bytes the word scan reads, in a way that
 * keeps every code unit on the way there and back. RunTextBytes uses Qt's encoder when the text
 * holds no NUL and no lone surrogate; otherwise appendUnit writes NUL as C0 80 and each lone
 * surrogate as its own three bytes, so the bytes never hold a zero, at which the scan would end
 * the text. RunTextWord decodes both kinds of bytes back into the same units.
 */
#include "core/wordlist/run_text.h"

#include <QStringDecoder>
#include <QStringEncoder>

#include <algorithm>
#include <cstring>

namespace {

void appendUnit(QByteArray &bytes, char32_t c)
{
    const auto byte = [&](char32_t b) { bytes.append(char(static_cast<unsigned char>(b))); };
    // NUL is written in two bytes so that no zero byte appears; RunTextWord reads C0 80 back as
    // U+0000, since (0xC0 & 0x1F) << 6 | 0 is 0.
    if (c == 0) {
        byte(0xC0);
        byte(0x80);
    } else if (c < 0x80) {
        byte(c);
    } else if (c < 0x800) {
        byte(0xC0 | (c >> 6));
        byte(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        byte(0xE0 | (c >> 12));
        byte(0x80 | ((c >> 6) & 0x3F));
        byte(0x80 | (c & 0x3F));
    } else {
        // E.g. U+1F600 is written as F0 9F 98 80.
        byte(0xF0 | (c >> 18));
        byte(0x80 | ((c >> 12) & 0x3F));
        byte(0x80 | ((c >> 6) & 0x3F));
        byte(0x80 | (c & 0x3F));
    }
}

} // namespace

QByteArray RunTextBytes(QStringView text)
{
    // Nearly every text is plain UTF-8, which Qt's encoder writes fastest; it reports a lone
    // surrogate as an error, and a NUL shows as a zero byte.
    QStringEncoder encoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    QByteArray bytes = encoder.encode(text);
    // Only an encoder error or a zero byte sends the text to the slower loop below.
    if (!encoder.hasError() && !std::memchr(bytes.constData(), 0, std::size_t(bytes.size())))
        return bytes;

    bytes.clear();
    // Three bytes is the most appendUnit writes for one UTF-16 unit; a surrogate pair takes four
    // bytes for two units.
    bytes.reserve(text.size() * 3);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        // Only a high surrogate followed by a low one is joined into one character; any other
        // surrogate is written alone.
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            appendUnit(bytes, QChar::surrogateToUcs4(c, text[i + 1]));
            ++i;
        } else {
            appendUnit(bytes, c.unicode());
        }
    }
    return bytes;
}

QString RunTextWord(QByteArrayView bytes)
{
    // Valid UTF-8 holds neither C0 80 nor encoded surrogates, so the decoder gives the same units
    // RunTextBytes started from.
    if (bytes.isValidUtf8()) {
        // QString::fromUtf8() would drop a leading U+FEFF as a byte-order mark.
        QStringDecoder decoder(QStringConverter::Utf8,
                               QStringConverter::Flag::Stateless
                                   | QStringConverter::Flag::ConvertInitialBom);
        return decoder.decode(bytes);
    }
    // The sequences only RunTextBytes writes: C0 80 and the three bytes of a lone surrogate;
    // the rest is well-formed UTF-8.
    QString text;
    text.reserve(bytes.size());
    const auto *p = reinterpret_cast<const unsigned char *>(bytes.data());
    const auto *const end = p + bytes.size();
    // tail takes a continuation byte's six bits, or 0 past the end, so a sequence cut short at the
    // end is never read beyond the bytes.
    const auto tail = [&](int at) { return char32_t(p + at < end ? p[at] & 0x3F : 0); };
    while (p < end) {
        const unsigned char lead = *p;
        char32_t c;
        int length;
        if (lead < 0x80) {
            c = lead;
            length = 1;
        } else if (lead < 0xE0) {
            c = (char32_t(lead & 0x1F) << 6) | tail(1);
            length = 2;
        } else if (lead < 0xF0) {
            c = (char32_t(lead & 0x0F) << 12) | (tail(1) << 6) | tail(2);
            length = 3;
        } else {
            c = (char32_t(lead & 0x07) << 18) | (tail(1) << 12) | (tail(2) << 6) | tail(3);
            length = 4;
        }
        // Only a character above U+FFFF becomes a surrogate pair; a lone surrogate decoded from
        // three bytes stays one unit, e.g. ED A0 80 gives U+D800 back.
        if (c >= 0x10000) {
            text.append(QChar::highSurrogate(c));
            text.append(QChar::lowSurrogate(c));
        } else {
            text.append(QChar(char16_t(c)));
        }
        // The step never passes end, so a sequence cut short at the end still ends the loop.
        p += std::min<std::ptrdiff_t>(length, end - p);
    }
    return text;
}
