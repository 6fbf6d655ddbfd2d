#pragma once

#include "core/common/user_error.h"
#include "core/documents/document_kind.h"
#include "core/text/text_file.h"

#include <QByteArrayView>
#include <QString>
#include <QStringView>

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
class DocumentError : public UserError
{
public:
    using UserError::UserError;
    const QString &reason() const { return text(); }
};

// The text of a file of the kind, as document_text.h describes a document's; a text file's as
// DecodeTextFile decodes it. Throws DocumentError and OpenCancelled.
TextFileContent DocumentText(QByteArrayView bytes, DocumentKind kind,
                             const OpenProgress &progress = {});

// The text of a document, recognised by its content and its name (DetectDocumentKind), as
// document_text.h describes it; nothing for a text file. fileName is the file's path or name,
// empty for one without a name. Throws DocumentError and OpenCancelled.
std::optional<TextFileContent>
DecodeDocument(QByteArrayView bytes, const OpenProgress &progress = {}, QStringView fileName = {});

// A file's content as "Open" puts it into the text area. A document, recognised by its content
// and its name (DetectDocumentKind), gives its text as document_text.h describes it; a text file
// is decoded by DecodeTextFile, unchanged. Throws DocumentError and OpenCancelled.
TextFileContent DecodeOpenedBytes(QByteArrayView bytes, const OpenProgress &progress = {},
                                  QStringView fileName = {});

// A file's text as "Open" reads it, and the start that told its kind (DocumentStartOf).
struct FileText
{
    TextFileContent content;
    DocumentStart start = DocumentStart::Text;
};

// Reads a regular file as ReadOpenedFile does; throws DocumentError with the reason alone (no
// file name), for a list of files that shows each file's reason beside its name, and
// OpenCancelled.
FileText ReadFileText(const QString &path, const OpenProgress &progress = {});

// Reads a regular file, up to its size when opened, and decodes it as DecodeOpenedBytes does,
// with the path as its name: a text file here, a document in the reader process
// (ReadDocumentOf, reader_process.h). Throws CommandError «Unable to open file "path": reason»
// with the reason a file cannot be opened (OpenFailureReason), read, read through as a
// document, or taken as a text (BinaryFileReason, for a file that LooksBinary), and
// OpenCancelled.
TextFileContent ReadOpenedFile(const QString &path, const OpenProgress &progress = {});
