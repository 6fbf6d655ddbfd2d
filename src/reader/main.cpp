// quenby-reader: reads the text of one document in a process of its own, for the window and
// quenby-cli (core/documents/reader_process.h), so that whatever the document does, it does it
// here: within limits of memory and processor time, without network, and without access to any
// file but the libraries and Poppler's data. It reads the document from its standard input and
// writes the text, or why there is none, to its standard output (reader_protocol.h).
#include "core/documents/opened_file.h"
#include "core/documents/reader_protocol.h"
#include "core/documents/readers.h"
#include "core/documents/zip_archive.h"
#include "reader/sandbox.h"

#include <QByteArray>
#include <QString>
#include <QStringView>

#include <algorithm>
#include <cerrno>
#include <ctime>
#include <new>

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

// Reads the standard input: the content's size, then the content.
QByteArray TakeContent()
{
    const auto take = [](char *to, qint64 size) {
        while (size > 0) {
            const ssize_t got = ::read(STDIN_FILENO, to, std::size_t(size));
            if (got < 0 && errno == EINTR)
                continue;
            if (got <= 0)
                ::_exit(3);
            to += got;
            size -= got;
        }
    };
    char sizeBytes[8];
    take(sizeBytes, sizeof sizeBytes);
    QByteArray content(qsizetype(ReaderProtocol::TakeNumber(sizeBytes)), Qt::Uninitialized);
    take(content.data(), content.size());
    return content;
}

// The text in pieces of UTF-8, never splitting a surrogate pair, so that no piece as large as
// the whole text is ever held besides it.
void PutText(QStringView text)
{
    constexpr qsizetype PieceCharacters = 8 << 20;
    while (!text.isEmpty()) {
        qsizetype length = std::min(PieceCharacters, text.size());
        if (length < text.size() && text[length - 1].isHighSurrogate())
            --length;
        PutBytes(ReaderProtocol::Kind::Text, text.first(length).toUtf8());
        text = text.sliced(length);
    }
}

} // namespace

int main()
{
    KeepOnlyStandardStreams();
    LimitResources();
    try {
        QByteArray content = TakeContent();
        // What would read files later is done before the sandbox closes them: the PDF reader's
        // libraries are loaded, and the local time zone is read once (a document's dates).
        if (content.startsWith("%PDF-"))
            LoadPdfReader();
        ::tzset();
        EnterSandbox();
        const TextFileContent text = DecodeOpenedBytes(content, [](qint64 done, qint64 total) {
            PutRecord(ReaderProtocol::Kind::Progress, done, total);
            return true;
        });
        content = QByteArray();
        PutText(text.text);
        PutRecord(ReaderProtocol::Kind::End, text.cutAtNul ? 1 : 0);
    } catch (const DocumentError &error) {
        PutBytes(ReaderProtocol::Kind::Refused, error.reason().toUtf8());
    } catch (const std::bad_alloc &) {
        PutBytes(ReaderProtocol::Kind::Refused, TooLargeDocument().reason().toUtf8());
    }
    return 0;
}
