#include "core/documents/document_kind.h"

#include "core/documents/html_text.h"
#include "core/documents/opened_file.h"
#include "core/documents/zip_document_kind.h"

#include <QFileInfo>
#include <QMimeDatabase>
#include <QXmlStreamReader>

using namespace Qt::StringLiterals;

namespace {

// How a PDF file and a ZIP container start.
constexpr char PdfStart[] = "%PDF-";
constexpr char ZipStart[] = "PK\x03\x04";

constexpr QStringView officeNamespace = u"urn:oasis:names:tc:opendocument:xmlns:office:1.0";

// What the first bytes and the name of a file tell.
enum class Start { Text, Zip, Pdf, Html, FlatOdt, EmptyDocument };

bool IsWebPageType(const QMimeType &type)
{
    return type.inherits(u"text/html"_s) || type.inherits(u"application/xhtml+xml"_s);
}

bool IsFlatOdtType(const QMimeType &type)
{
    return type.inherits(u"application/vnd.oasis.opendocument.text-flat-xml"_s);
}

// The types of the documents Quenby reads, by name: a file so named holds a document.
bool IsDocumentType(const QMimeType &type)
{
    return IsWebPageType(type) || IsFlatOdtType(type)
        || type.inherits(
            u"application/vnd.openxmlformats-officedocument.wordprocessingml.document"_s)
        || type.inherits(u"application/vnd.oasis.opendocument.text"_s)
        || type.inherits(u"application/epub+zip"_s) || type.inherits(u"application/pdf"_s);
}

// Whether an XML document's root is a flat OpenDocument text: office:document whose
// office:mimetype is that of a text or a text template.
bool LooksLikeFlatOdt(QByteArrayView head)
{
    QXmlStreamReader xml(QByteArray::fromRawData(head.data(), head.size()));
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QStringView mediaType
            = xml.attributes().value(officeNamespace.toString(), u"mimetype"_s);
        return xml.namespaceUri() == officeNamespace && xml.name() == u"document"
            && (mediaType == u"application/vnd.oasis.opendocument.text"
                || mediaType == u"application/vnd.oasis.opendocument.text-template");
    }
    return false;
}

Start StartOf(QByteArrayView head, QStringView fileName)
{
    if (head.startsWith(PdfStart))
        return Start::Pdf;
    if (head.startsWith(ZipStart))
        return Start::Zip;
    // Only an empty file and markup depend on the name: most text files never ask the database.
    const bool named = !fileName.isEmpty();
    if (named && (head.isEmpty() || head.contains('<'))) {
        const QMimeDatabase database;
        const QString name = QFileInfo(fileName.toString()).fileName();
        const QMimeType byName = database.mimeTypeForFile(name, QMimeDatabase::MatchExtension);
        if (head.isEmpty())
            return IsDocumentType(byName) ? Start::EmptyDocument : Start::Text;
        if (HoldsMarkup(head)) {
            const QMimeType desktop = database.mimeTypeForFileNameAndData(name, head.toByteArray());
            if (IsWebPageType(desktop))
                return Start::Html;
            if (IsFlatOdtType(desktop))
                return Start::FlatOdt;
        }
        if (byName.inherits(u"text/plain"_s) && !IsWebPageType(byName)
            && !byName.inherits(u"application/xml"_s))
            return Start::Text;
    }
    if (LooksLikeHtml(head))
        return Start::Html;
    if (head.contains('<') && LooksLikeFlatOdt(head))
        return Start::FlatOdt;
    return Start::Text;
}

QByteArrayView HeadOf(QByteArrayView bytes)
{
    return bytes.first(std::min(bytes.size(), DocumentSniffBytes));
}

} // namespace

DocumentStart DocumentStartOf(QByteArrayView head, QStringView fileName)
{
    switch (StartOf(HeadOf(head), fileName)) {
    case Start::Text:
        return DocumentStart::Text;
    case Start::Zip:
        return DocumentStart::Zip;
    case Start::Pdf:
        return DocumentStart::Pdf;
    case Start::Html:
        return DocumentStart::Html;
    case Start::FlatOdt:
        return DocumentStart::FlatOdt;
    case Start::EmptyDocument:
        throw DocumentError(u"the document is empty"_s);
    }
    Q_UNREACHABLE();
}

DocumentKind DocumentKindOf(QByteArrayView bytes, DocumentStart start)
{
    switch (start) {
    case DocumentStart::Text:
        return DocumentKind::PlainText;
    case DocumentStart::Zip:
        return ZipDocumentKind(bytes);
    case DocumentStart::Pdf:
        return DocumentKind::Pdf;
    case DocumentStart::Html:
        return DocumentKind::Html;
    case DocumentStart::FlatOdt:
        return DocumentKind::FlatOdt;
    }
    Q_UNREACHABLE();
}

DocumentKind DetectDocumentKind(QByteArrayView bytes, QStringView fileName)
{
    return DocumentKindOf(bytes, DocumentStartOf(bytes, fileName));
}

bool IsDocumentStart(QByteArrayView head, QStringView fileName)
{
    return StartOf(HeadOf(head), fileName) != Start::Text;
}
