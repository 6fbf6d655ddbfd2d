#include "core/text/run_text.h"

#include "core/common/large_pages.h"
#include "core/common/parallel_parts.h"

#include <QStringDecoder>
#include <QStringEncoder>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <optional>
#include <vector>

namespace {

void appendUnit(QByteArray &bytes, char32_t c)
{
    const auto byte = [&](char32_t b) { bytes.append(char(static_cast<unsigned char>(b))); };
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
        byte(0xF0 | (c >> 18));
        byte(0x80 | ((c >> 12) & 0x3F));
        byte(0x80 | ((c >> 6) & 0x3F));
        byte(0x80 | (c & 0x3F));
    }
}

// A text of this many UTF-16 units or more is encoded in parts on several cores.
constexpr qsizetype MinimumPartUnits = 1 << 20;

// The UTF-8 length of well-formed UTF-16: a surrogate pair takes four bytes, two for each half.
qsizetype Utf8Length(QStringView text)
{
    qsizetype length = 0;
    const char16_t *const units = text.utf16();
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = units[i];
        length += 1 + (c >= 0x80) + (c >= 0x800) - (c >= 0xD800 && c < 0xE000);
    }
    return length;
}

// The text in UTF-8 through Qt's encoder, which writes plain UTF-8 fastest, in parts at the same
// time on their own threads when the text is large; nothing when it holds a lone surrogate, which
// the encoder reports as an error, or a NUL.
std::optional<QByteArray> PlainUtf8(QStringView text)
{
    const qsizetype parts = qsizetype(ParallelParts(std::size_t(text.size()), MinimumPartUnits));
    if (parts == 1) {
        QStringEncoder encoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
        QByteArray bytes = encoder.encode(text);
        if (encoder.hasError() || std::memchr(bytes.constData(), 0, std::size_t(bytes.size())))
            return std::nullopt;
        return bytes;
    }

    // Parts never cut a surrogate pair; each is written where the UTF-8 of those before it ends.
    std::vector<qsizetype> cuts{0};
    for (qsizetype k = 1; k < parts; ++k) {
        qsizetype at = text.size() * k / parts;
        if (text[at - 1].isHighSurrogate() && text[at].isLowSurrogate())
            ++at;
        cuts.push_back(at);
    }
    cuts.push_back(text.size());
    std::vector<qsizetype> offsets(std::size_t(parts) + 1, 0);
    std::vector<char> failed(std::size_t(parts), 0);
    QByteArray bytes;
    RunInParts(std::size_t(parts), [&](std::size_t k) {
        offsets[k + 1] = Utf8Length(text.sliced(cuts[k], cuts[k + 1] - cuts[k]));
    });
    for (std::size_t k = 1; k < offsets.size(); ++k)
        offsets[k] += offsets[k - 1];
    bytes.resize(offsets.back());
    PreferLargePages(bytes.data(), bytes.size());
    RunInParts(std::size_t(parts), [&](std::size_t k) {
        QStringEncoder encoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
        char *const start = bytes.data() + offsets[k];
        // A lone surrogate takes one byte ('?') where its length counted two.
        const char *const end
            = encoder.appendToBuffer(start, text.sliced(cuts[k], cuts[k + 1] - cuts[k]));
        failed[k] = encoder.hasError() || end - start != offsets[k + 1] - offsets[k]
            || std::memchr(start, 0, std::size_t(end - start));
    });
    if (std::find(failed.begin(), failed.end(), 1) != failed.end())
        return std::nullopt;
    return bytes;
}

} // namespace

QByteArray RunTextBytes(QStringView text)
{
    if (std::optional<QByteArray> plain = PlainUtf8(text))
        return std::move(*plain);

    QByteArray bytes;
    bytes.reserve(text.size() * 3);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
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
        if (c >= 0x10000) {
            text.append(QChar::highSurrogate(c));
            text.append(QChar::lowSurrogate(c));
        } else {
            text.append(QChar(char16_t(c)));
        }
        p += std::min<std::ptrdiff_t>(length, end - p);
    }
    return text;
}
