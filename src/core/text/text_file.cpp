#include "core/text/text_file.h"

#include "core/common/file_io.h"
#include "core/common/text_decoding.h"

#include <QStringDecoder>
#include <QStringEncoder>

#include <algorithm>
#include <optional>

namespace {

QString decodeAnsi(QByteArrayView bytes, const QByteArray &codePage)
{
    // The program's own table keeps every byte of Windows-1252 as a character, the five
    // unassigned ones included, and needs no converter library.
    if (codePage.compare("windows-1252", Qt::CaseInsensitive) == 0)
        return DecodeAnsi(bytes);
    QStringDecoder decoder(codePage.constData(), QStringDecoder::Flag::Stateless);
    return decoder.isValid() ? QString(decoder(bytes)) : DecodeAnsi(bytes);
}

// The decoder that reads the byte order from the mark itself. Qt's stateless UTF-32 LE decoder
// turns a NUL that is the only character after the mark into a replacement character, which
// would keep the text behind it; the one that reads the mark does not.
QStringConverter::Encoding ByteOrderFromMark(QStringConverter::Encoding marked)
{
    switch (marked) {
    case QStringConverter::Utf16LE:
    case QStringConverter::Utf16BE:
        return QStringConverter::Utf16;
    case QStringConverter::Utf32LE:
    case QStringConverter::Utf32BE:
        return QStringConverter::Utf32;
    default:
        return marked;
    }
}

} // namespace

QString DecodeTextBytes(QByteArrayView bytes, const TextFileSettings &settings)
{
    if (const std::optional<QStringConverter::Encoding> marked
        = QStringConverter::encodingForData(bytes)) {
        // The decoder drops the mark; stateless, so a sequence cut off at the end becomes a
        // replacement character instead of vanishing.
        QStringDecoder decoder(ByteOrderFromMark(*marked), QStringDecoder::Flag::Stateless);
        return decoder(bytes);
    }
    // Decoding checks the UTF-8 as it goes: a valid file is read in one pass.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8(bytes);
    if (!utf8.hasError())
        return text;
    text.clear();
    return decodeAnsi(bytes, settings.ansiCodePage);
}

namespace {

// CR LF and lone CR become LF, in place; a text without CR is left untouched.
void unifyLineEnds(QString &text)
{
    qsizetype from = text.indexOf(u'\r');
    if (from < 0)
        return;
    QChar *data = text.data();
    qsizetype out = from;
    for (qsizetype in = from; in < text.size(); ++in) {
        if (data[in] == u'\r') {
            data[out++] = u'\n';
            if (in + 1 < text.size() && data[in + 1] == u'\n')
                ++in;
        } else {
            data[out++] = data[in];
        }
    }
    text.truncate(out);
}

// What DecodeTextFile makes of the decoded text: cut at the first NUL, one LF for each line end
// and one at the end.
TextFileContent FinishTextFile(QString text)
{
    TextFileContent content{std::move(text)};
    const qsizetype nul = content.text.indexOf(QChar(0));
    if (nul >= 0) {
        // Whatever follows the NUL, the line end the last line would get included, is dropped.
        content.text.truncate(nul);
        content.cutAtNul = true;
    }
    unifyLineEnds(content.text);
    if (!content.cutAtNul && !content.text.isEmpty() && !content.text.endsWith(u'\n'))
        content.text.append(u'\n');
    return content;
}

} // namespace

TextFileContent DecodeTextFile(QByteArrayView bytes, const TextFileSettings &settings)
{
    return FinishTextFile(DecodeTextBytes(bytes, settings));
}

TextFileContent DecodeUtf8OfText(QString text)
{
    // UTF-8 has no form for a lone surrogate: QString::toUtf8 writes '?' for it.
    QChar *data = text.data();
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (!data[i].isSurrogate())
            continue;
        if (data[i].isHighSurrogate() && i + 1 < text.size() && data[i + 1].isLowSurrogate())
            ++i;
        else
            data[i] = u'?';
    }
    // Its UTF-8 would start with a byte-order mark, which the decoding drops.
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    return FinishTextFile(std::move(text));
}

bool LooksBinary(QByteArrayView bytes)
{
    return bytes.first(std::min(bytes.size(), BinarySniffBytes)).contains('\0')
        && !QStringConverter::encodingForData(bytes);
}

QString BinaryFileReason()
{
    return QStringLiteral("looks like a binary file, not a text");
}

TextFileContent ReadTextFile(const QString &path, const TextFileSettings &settings)
{
    return DecodeTextFile(ReadWholeFile(path), settings);
}

QByteArray EncodeTextFile(QStringView text)
{
    // Stateless: a lone surrogate at the very end is written as a replacement, not held back.
    QStringEncoder utf8(QStringEncoder::Utf8, QStringEncoder::Flag::Stateless);
    QByteArray bytes(utf8.requiredSpace(text.size()) + text.count(u'\n'), Qt::Uninitialized);
    char *out = bytes.data();
    qsizetype start = 0;
    for (qsizetype end; (end = text.indexOf(u'\n', start)) >= 0; start = end + 1) {
        out = utf8.appendToBuffer(out, text.sliced(start, end - start));
        *out++ = '\r';
        *out++ = '\n';
    }
    out = utf8.appendToBuffer(out, text.sliced(start));
    bytes.truncate(out - bytes.constData());
    return bytes;
}

QByteArray EncodeUtf8TextFile(QByteArrayView utf8)
{
    QByteArray bytes(utf8.size() + utf8.count('\n'), Qt::Uninitialized);
    char *out = bytes.data();
    for (const char c : utf8) {
        if (c == '\n')
            *out++ = '\r';
        *out++ = c;
    }
    return bytes;
}
