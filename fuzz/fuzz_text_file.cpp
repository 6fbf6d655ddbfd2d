// The text file decoder against a reference built from the file format's rules one after the
// other: the byte-order mark picks the encoding, else valid UTF-8 is UTF-8 and anything else is
// the ANSI code page; the lines, each followed by one line feed; the text cut before a NUL.
// What the writer makes of the text reads back as the same text. Decoding a text's UTF-8 in
// place gives what decoding the UTF-8 gives.
#include "fuzz_support.h"

#include "core/common/text_decoding.h"
#include "core/text/text_file.h"

#include <QStringDecoder>

namespace {

// The whole file through the decoder of the encoding, which drops the mark.
QString Decode(QByteArrayView bytes, QStringConverter::Encoding encoding)
{
    QStringDecoder decoder(encoding, QStringDecoder::Flag::Stateless);
    return decoder(bytes);
}

QString ReferenceDecode(QByteArrayView bytes)
{
    // The longer marks first: FF FE 00 00 is UTF-32 before it is UTF-16.
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return Decode(bytes, QStringConverter::Utf8);
    if (bytes.startsWith(QByteArrayView("\xFF\xFE\0\0", 4))
        || bytes.startsWith(QByteArrayView("\0\0\xFE\xFF", 4)))
        return Decode(bytes, QStringConverter::Utf32);
    if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF"))
        return Decode(bytes, QStringConverter::Utf16);
    return bytes.isValidUtf8() ? QString::fromUtf8(bytes) : DecodeAnsi(bytes);
}

// Lines end at CR LF, lone LF or lone CR; each line is followed by one LF; then the text ends
// before its first NUL.
QString ReferenceText(const QString &decoded)
{
    QString text;
    QString line;
    for (qsizetype i = 0; i < decoded.size(); ++i) {
        const QChar c = decoded[i];
        if (c == u'\r' || c == u'\n') {
            text += line + u'\n';
            line.clear();
            if (c == u'\r' && i + 1 < decoded.size() && decoded[i + 1] == u'\n')
                ++i;
        } else {
            line += c;
        }
    }
    if (!line.isEmpty())
        text += line + u'\n';
    const qsizetype nul = text.indexOf(QChar(0));
    return nul >= 0 ? text.left(nul) : text;
}

bool HasLoneSurrogate(const QString &text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i].isHighSurrogate() && (i + 1 == text.size() || !text[i + 1].isLowSurrogate()))
            return true;
        if (text[i].isLowSurrogate() && (i == 0 || !text[i - 1].isHighSurrogate()))
            return true;
    }
    return false;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArrayView bytes(data, qsizetype(size));
    const TextFileContent content = DecodeTextFile(bytes);
    const QString decoded = ReferenceDecode(bytes);
    FUZZ_CHECK(content.text == ReferenceText(decoded), "decoded text");
    FUZZ_CHECK(content.cutAtNul == decoded.contains(QChar(0)), "cut at a NUL");
    FUZZ_CHECK(!content.text.contains(u'\r'), "no carriage return left");

    // The same bytes as UTF-16 code units, lone surrogates and all: decoded from their UTF-8 in
    // place as through the UTF-8 itself.
    FuzzInput input(data, size);
    const QString units = input.text(true);
    const TextFileContent inPlace = DecodeUtf8OfText(units);
    const TextFileContent viaUtf8 = DecodeTextFile(units.toUtf8());
    FUZZ_CHECK(inPlace.text == viaUtf8.text && inPlace.cutAtNul == viaUtf8.cutAtNul,
               "the UTF-8 of a text decoded in place");

    // Saved and opened again, the text comes back, with a line end after a last line cut short.
    // A text that starts with U+FEFF is left out: saved as UTF-8 it reads as a byte-order mark.
    if (HasLoneSurrogate(content.text) || content.text.startsWith(QChar(0xFEFF)))
        return 0;
    QString expected = content.text;
    if (!expected.isEmpty() && !expected.endsWith(u'\n'))
        expected += u'\n';
    FUZZ_CHECK(DecodeTextFile(EncodeTextFile(content.text)).text == expected, "saved and read");
    return 0;
}
