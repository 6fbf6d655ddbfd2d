// quenby-reader: reads the text of one document in a process of its own, for the window and
// quenby-cli (core/documents/reader_process.h), so that whatever the document does, it does it
// here: within limits of memory and processor time, and within its confinement (confinement.h).
// It reads the document from its standard input and writes the text, or why there is none, to
// its standard output (reader_protocol.h). A reader that cannot be confined reads nothing of the
// document and answers ReaderNotConfined().
#include "core/documents/opened_file.h"
#include "core/documents/reader_protocol.h"
#include "core/documents/readers.h"
#include "core/documents/zip_archive.h"
#include "reader/confinement.h"
#include "reader/resource_limits.h"

#include <QByteArray>
#include <QString>
#include <QStringView>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <ctime>
#include <new>
#include <optional>
#include <utility>

#include <sys/mman.h>
#include <unistd.h>

namespace {

// Writes all of the bytes to the standard output; a starter that has gone wants nothing more.
void Put(const char *data, qint64 size)
{
    while (size > 0) {
        const ssize_t put = ::write(STDOUT_FILENO, data, std::size_t(size));
        if (put < 0 && errno == EINTR)
            continue;
        if (put <= 0)
            ::_exit(3);
        data += put;
        size -= put;
    }
}

void PutRecord(ReaderProtocol::Kind kind, qint64 first, qint64 second = 0)
{
    const ReaderProtocol::Header header = ReaderProtocol::MakeHeader(kind, first, second);
    Put(header.data(), header.size());
}

void PutBytes(ReaderProtocol::Kind kind, const QByteArray &bytes)
{
    PutRecord(kind, bytes.size());
    Put(bytes.constData(), bytes.size());
}

// Reads size bytes of the standard input; a starter that has gone wants nothing more.
void Take(char *to, qint64 size)
{
    while (size > 0) {
        const ssize_t got = ::read(STDIN_FILENO, to, std::size_t(size));
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            ::_exit(3);
        to += got;
        size -= got;
    }
}

// Reads what comes before the document's content: its start, then the content's size.
std::pair<DocumentStart, qint64> TakeStartAndSize()
{
    char startByte = 0;
    Take(&startByte, 1);
    const std::optional<DocumentStart> start = ReaderProtocol::StartOfByte(startByte);
    if (!start)
        ::_exit(3);
    char sizeBytes[8];
    Take(sizeBytes, sizeof sizeBytes);
    return {*start, ReaderProtocol::TakeNumber(sizeBytes)};
}

// Sends the text and gives it up: in pieces of UTF-8, never splitting a surrogate pair, so that
// no piece as large as the whole text is held besides it. The memory of what has been sent goes
// back to the system at once (the text is not read again), so that the text is not held twice
// over, here and in the program that receives it.
void PutAndDropText(QString &&text)
{
    constexpr qsizetype PieceCharacters = 8 << 20;
    const auto page = quintptr(::sysconf(_SC_PAGESIZE));
    // Its own (unshared) characters: no other string may lose them.
    const QChar *const start = text.data();
    quintptr dropped = (quintptr(start) + page - 1) / page * page; // whole pages only
    QStringView rest(text);
    while (!rest.isEmpty()) {
        qsizetype length = std::min(PieceCharacters, rest.size());
        if (length < rest.size() && rest[length - 1].isHighSurrogate())
            --length;
        PutBytes(ReaderProtocol::Kind::Text, rest.first(length).toUtf8());
        rest = rest.sliced(length);
        const quintptr sent = quintptr(rest.data()) / page * page;
        if (sent > dropped) {
            ::madvise(reinterpret_cast<void *>(dropped), sent - dropped, MADV_DONTNEED);
            dropped = sent;
        }
    }
    text = QString();
}

} // namespace

int main()
{
    try {
        if (!KeepOnlyStandardStreams() || !LimitResources())
            throw ReaderNotConfined();
        const auto [start, size] = TakeStartAndSize();
        // What would read files later is done before the confinement closes them: the PDF
        // reader's libraries are loaded. The time zone (which a PDF's dates ask for, and no text
        // shows) is fixed, so that none is read from a file.
        if (start == DocumentStart::Pdf)
            LoadPdfReader();
        ::setenv("TZ", "UTC0", 1);
        ::tzset();
        EnterConfinement();
        QByteArray content(qsizetype(size), Qt::Uninitialized);
        Take(content.data(), content.size());
        const DocumentKind kind = DocumentKindOf(content, start);
        TextFileContent text = DocumentText(content, kind, [](qint64 done, qint64 total) {
            PutRecord(ReaderProtocol::Kind::Progress, done, total);
            return true;
        });
        content = QByteArray();
        PutAndDropText(std::move(text.text));
        PutRecord(ReaderProtocol::Kind::End, text.cutAtNul ? 1 : 0);
    } catch (const DocumentError &error) {
        PutBytes(ReaderProtocol::Kind::Refused, error.reason().toUtf8());
    } catch (const std::bad_alloc &) {
        PutBytes(ReaderProtocol::Kind::Refused, TooLargeDocument().reason().toUtf8());
    }
    // The reader ends at once: what else runs at the end of a process (the destructors of the
    // libraries' objects, the checked build's leak check, which traces the process) may need
    // calls the confinement refuses.
    ::_exit(0);
}
