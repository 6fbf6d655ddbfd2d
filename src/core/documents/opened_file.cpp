/*
 * Turns a file's bytes into the text that opening it shows. DocumentText picks a reader by kind,
 * and DecodeDocument and DecodeOpenedBytes detect the kind first. ReadFileText reads a file from
 * disk, decoding a text file in this process and handing a document to the reader process.
 * ReadOpenedFile wraps ReadFileText and puts the path into its errors.
 */
#include "core/documents/opened_file.h"

#include "core/common/command_error.h"
#include "core/common/file_io.h"
#include "core/documents/document_kind.h"
#include "core/documents/document_text.h"
#include "core/documents/html_text.h"
#include "core/documents/line_end_hyphens.h"
#include "core/documents/reader_process.h"
#include "core/documents/readers.h"

#include <QFile>

#include <utility>

using namespace Qt::StringLiterals;

TextFileContent DocumentText(QByteArrayView bytes, DocumentKind kind, const OpenProgress &progress)
{
    switch (kind) {
    case DocumentKind::PlainText:
        return DecodeTextFile(bytes);
    case DocumentKind::Docx:
        return FinishDocumentText(DocxText(bytes, progress));
    case DocumentKind::Odt:
        return FinishDocumentText(OdtText(bytes, progress));
    case DocumentKind::FlatOdt:
        return FinishDocumentText(FlatOdtText(bytes, progress));
    case DocumentKind::Epub:
        return FinishDocumentText(EpubText(bytes, progress));
    case DocumentKind::Pdf:
        // The split words are settled on the text as it will read, ligatures undone.
        return FinishDocumentText(
            ResolveLineEndHyphens(NormalizeDocumentCharacters(PdfText(bytes, progress))));
    case DocumentKind::Html:
        return FinishDocumentText(HtmlText(bytes));
    }
    Q_UNREACHABLE();
}

std::optional<TextFileContent> DecodeDocument(QByteArrayView bytes, const OpenProgress &progress,
                                              QStringView fileName)
{
    const DocumentKind kind = DetectDocumentKind(bytes, fileName);
    if (kind == DocumentKind::PlainText)
        return std::nullopt;
    return DocumentText(bytes, kind, progress);
}

TextFileContent DecodeOpenedBytes(QByteArrayView bytes, const OpenProgress &progress,
                                  QStringView fileName)
{
    std::optional<TextFileContent> document = DecodeDocument(bytes, progress, fileName);
    // A file taken as text falls back to DecodeTextFile on the same bytes.
    return document ? std::move(*document) : DecodeTextFile(bytes);
}

FileText ReadFileText(const QString &path, const OpenProgress &progress)
{
    QFile file;
    const OpenOutcome opened = OpenRegularFile(file, path);
    if (opened != OpenOutcome::Opened)
        throw DocumentError(OpenFailureReason(opened, errno));
    QByteArray bytes;
    const qint64 size = file.size();
    bool stopped = false;
    // stopped keeps the first refusal, so progress is not called again once it returned false, and
    // OpenCancelled is thrown only after ReadToEnd returns.
    const ReadOutcome outcome = ReadToEnd(file, size, bytes, [&](qint64 read) {
        if (progress && !stopped)
            stopped = !progress(read, size);
    });
    // A cancel is reported ahead of a failed or shortened read.
    if (stopped)
        throw OpenCancelled{};
    if (outcome == ReadOutcome::Failed)
        throw DocumentError(file.errorString());
    if (outcome == ReadOutcome::Shortened)
        throw DocumentError(u"changed while being read"_s);
    file.close();
    // A text file is decoded here; a document is read by the reader process.
    FileText read;
    read.start = DocumentStartOf(bytes, path);
    if (read.start == DocumentStart::Text) {
        if (LooksBinary(bytes))
            throw DocumentError(BinaryFileReason());
        read.content = DecodeTextFile(bytes);
        return read;
    }
    ReaderText text = ReadDocumentApart(bytes, read.start, progress);
    // The file's bytes are released before the reader's UTF-8 is decoded, so they are not held
    // beside the decoded text.
    bytes = QByteArray();
    // std::exchange moves the UTF-8 out of text, so it is freed right after decoding rather than
    // at the end of the function.
    read.content = {QString::fromUtf8(std::exchange(text.utf8, {})), text.cutAtNul};
    return read;
}

TextFileContent ReadOpenedFile(const QString &path, const OpenProgress &progress)
{
    try {
        return ReadFileText(path, progress).content;
    } catch (const DocumentError &error) {
        throw UnableToOpenFileError(path, error.reason());
    }
}
