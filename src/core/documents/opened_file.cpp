#include "core/documents/opened_file.h"

#include "core/common/command_error.h"
#include "core/common/file_io.h"
#include "core/documents/document_kind.h"
#include "core/documents/document_text.h"
#include "core/documents/html_text.h"
#include "core/documents/line_end_hyphens.h"
#include "core/documents/readers.h"

#include <QFile>
#include <QFileInfo>

using namespace Qt::StringLiterals;

std::optional<TextFileContent> DecodeDocument(QByteArrayView bytes, const OpenProgress &progress,
                                              QStringView fileName)
{
    switch (DetectDocumentKind(bytes, fileName)) {
    case DocumentKind::PlainText:
        return std::nullopt;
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

TextFileContent DecodeOpenedBytes(QByteArrayView bytes, const OpenProgress &progress,
                                  QStringView fileName)
{
    std::optional<TextFileContent> document = DecodeDocument(bytes, progress, fileName);
    return document ? std::move(*document) : DecodeTextFile(bytes);
}

TextFileContent ReadOpenedFile(const QString &path, const OpenProgress &progress)
{
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
        throw UnableToOpenFileError(path);
    QByteArray bytes;
    const qint64 size = file.isSequential() ? -1 : file.size();
    bool stopped = false;
    const ReadOutcome outcome = ReadToEnd(file, size, bytes, [&](qint64 read) {
        if (progress && !stopped)
            stopped = !progress(read, size);
    });
    if (stopped)
        throw OpenCancelled{};
    if (outcome != ReadOutcome::Whole)
        throw UnableToOpenFileError(path);
    file.close();
    try {
        return DecodeOpenedBytes(bytes, progress, path);
    } catch (const DocumentError &error) {
        throw CommandError(UnableToOpenFileError(path).text() + u": "_s + error.reason());
    }
}
