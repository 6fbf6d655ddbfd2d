#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

// How text files are read. The program reads no configuration, so this is a built-in setting.
struct TextFileSettings
{
    // The ANSI code page: the legacy code page of a file that has no byte-order mark and is
    // not UTF-8. Any name Qt's converters know works; Windows-1252 is read by the program's
    // own table.
    QByteArray ansiCodePage = QByteArrayLiteral("windows-1252");
};

// A text file's content as the text area holds it.
struct TextFileContent
{
    QString text;
    bool cutAtNul = false; // a NUL character ended the text early
};

// Decodes bytes as a text file's: a byte-order mark (UTF-8, UTF-16, UTF-32) decides the encoding
// and is dropped; otherwise valid UTF-8 is read as UTF-8 and anything else through the ANSI code
// page. Line ends and NUL characters stay as they are, and no line end is added.
QString DecodeTextBytes(QByteArrayView bytes, const TextFileSettings &settings = {});

// Decodes a text file: a byte-order mark (UTF-8, UTF-16, UTF-32) decides the encoding and is
// dropped; otherwise valid UTF-8 is read as UTF-8 and anything else through the ANSI code page.
// Every line end (CR LF, lone LF, lone CR) becomes one LF and every line, the last too, ends
// with one. The text ends before the first NUL character, if there is one.
TextFileContent DecodeTextFile(QByteArrayView bytes, const TextFileSettings &settings = {});

// What DecodeTextFile gives for the UTF-8 of text (text.toUtf8()), made in place without the
// UTF-8: a lone surrogate becomes '?', a leading U+FEFF is dropped as a byte-order mark, and the
// text is cut and its line ends made one as DecodeTextFile does.
TextFileContent DecodeUtf8OfText(QString text);

// How much of a file's start LooksBinary reads.
inline constexpr qsizetype BinarySniffBytes = 8 << 10;

// Whether a file's bytes (its start will do: BinarySniffBytes) look like a program, a picture
// or other binary data rather than a text: a NUL byte among the first BinarySniffBytes, and no
// byte-order mark that DecodeTextFile reads (UTF-16 and UTF-32 texts hold NUL bytes). Documents
// hold NUL bytes too: they are told apart before (document_kind.h).
bool LooksBinary(QByteArrayView bytes);

// Why such a file is refused: "looks like a binary file, not a text".
QString BinaryFileReason();

// Reads and decodes a whole file; throws «Unable to open file "path": reason» when it cannot be
// read.
TextFileContent ReadTextFile(const QString &path, const TextFileSettings &settings = {});

// The text area's text (lines joined by LF) as a text file holds it: UTF-8 without a
// byte-order mark, every LF written as CR LF, nothing added or removed.
QByteArray EncodeTextFile(QStringView text);

// The same file written from the text's UTF-8 bytes (valid UTF-8 of lines joined by LF), as
// EncodeTextFile writes the text: every LF written as CR LF, nothing else changed.
QByteArray EncodeUtf8TextFile(QByteArrayView utf8);
