#pragma once

#include "core/text/text_file.h"

#include <QByteArrayView>
#include <QString>

#include <functional>
#include <optional>

// How far an open has come: done of total, in bytes read or in parts of a document extracted.
// It returns false to stop the open, which then throws OpenCancelled.
using OpenProgress = std::function<bool(qint64 done, qint64 total)>;

// Thrown when OpenProgress asked to stop.
struct OpenCancelled
{
};

// A document that cannot be read, with the short reason shown after «Unable to open file "path"»
// (for example "the PDF is protected by a password").
class DocumentError
{
public:
    explicit DocumentError(QString reason)
        : m_reason(std::move(reason))
    {
    }
    const QString &reason() const { return m_reason; }

private:
    QString m_reason;
};

// The text of a document, recognised by its content (document_kind.h), as document_text.h
// describes it; nothing for content that is not a document. Throws DocumentError and
// OpenCancelled.
std::optional<TextFileContent> DecodeDocument(QByteArrayView bytes,
                                              const OpenProgress &progress = {});

// A file's content as "Open" puts it into the text area. A document, recognised by its content
// (document_kind.h), gives its text as document_text.h describes it; any other content is a text
// file and is decoded by DecodeTextFile, unchanged. Throws DocumentError and OpenCancelled.
TextFileContent DecodeOpenedBytes(QByteArrayView bytes, const OpenProgress &progress = {});

// Reads a regular file, up to its size when opened, and decodes it as DecodeOpenedBytes does: a
// text file here, a document in the reader process (ReadDocumentApart, reader_process.h).
// Throws CommandError «Unable to open file "path"», followed by ": reason" for a document that
// cannot be read or ": is not a regular file" for a named pipe, a device or a socket, and
// OpenCancelled.
TextFileContent ReadOpenedFile(const QString &path, const OpenProgress &progress = {});
