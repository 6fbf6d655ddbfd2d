#pragma once

#include "core/documents/document_kind.h"

#include <QtGlobal>

#include <array>
#include <cstring>
#include <optional>

// The document reader program (quenby-reader, src/reader/) and the code that starts it
// (reader_process.h) share what is here and nothing else.
//
// The reader gets on its standard input the start of a document (one byte, StartByte: what its
// first bytes and its name make it, DocumentStartOf), the size of its content (8 bytes) and the
// content. It reads the content as a document of that start and writes on its standard output
// records of a
// kind byte and two 64-bit numbers, each followed by as many bytes as the first number says
// where the kind carries bytes:
//   Progress   done, total      how far the reading has come, as OpenProgress reports it
//   Text       size, 0          a piece of the text in UTF-8, in order, followed by its bytes
//   End        cutAtNul, 0      the text is whole (cutAtNul: a NUL ended it early)
//   Refused    size, 0          the content cannot be read: the reason in UTF-8 follows
// Numbers are little-endian.
namespace ReaderProtocol {

enum class Kind : char { Progress = 'P', Text = 'T', End = 'E', Refused = 'R' };

inline constexpr qsizetype HeaderBytes = 17;
using Header = std::array<char, HeaderBytes>;

inline constexpr char ProgramName[] = "quenby-reader";

inline void PutNumber(char *to, qint64 value)
{
    const quint64 bits = quint64(value);
    for (int i = 0; i < 8; ++i)
        to[i] = char(bits >> (8 * i));
}

inline qint64 TakeNumber(const char *from)
{
    quint64 bits = 0;
    for (int i = 7; i >= 0; --i)
        bits = (bits << 8) | quint8(from[i]);
    return qint64(bits);
}

// The byte that stands for a document's start, and back; nothing for a byte that stands for none.
inline char StartByte(DocumentStart start)
{
    return char('0' + int(start));
}
inline std::optional<DocumentStart> StartOfByte(char byte)
{
    const int start = byte - '0';
    if (start <= int(DocumentStart::Text) || start > int(DocumentStart::FlatOdt))
        return std::nullopt;
    return DocumentStart(start);
}

inline Header MakeHeader(Kind kind, qint64 first, qint64 second)
{
    Header header;
    header[0] = char(kind);
    PutNumber(header.data() + 1, first);
    PutNumber(header.data() + 9, second);
    return header;
}

} // namespace ReaderProtocol

// The limits the reader runs under: a reader that reaches one of them is ended.
namespace ReaderLimits {
// Address space: a document within DocumentLimits is read well inside it.
inline constexpr qint64 addressSpaceBytes = qint64(2) << 30;
// Processor time: the largest documents within DocumentLimits take a fraction of it, so a
// reader that uses it all is caught in a loop.
inline constexpr int processorSeconds = 120;
// Time on the clock: a reader that waits for something never comes.
inline constexpr int clockSeconds = 2 * processorSeconds;
} // namespace ReaderLimits
