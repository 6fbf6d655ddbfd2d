#include "core/documents/document_kind.h"

#include "core/documents/html_text.h"
#include "core/documents/zip_document_kind.h"

namespace {

// How a PDF file and a ZIP container start.
constexpr char PdfStart[] = "%PDF-";
constexpr char ZipStart[] = "PK\x03\x04";

} // namespace

DocumentKind DetectDocumentKind(QByteArrayView bytes)
{
    if (bytes.startsWith(PdfStart))
        return DocumentKind::Pdf;
    if (bytes.startsWith(ZipStart))
        return ZipDocumentKind(bytes);
    if (LooksLikeHtml(bytes))
        return DocumentKind::Html;
    return DocumentKind::PlainText;
}

bool IsDocumentStart(QByteArrayView head)
{
    return head.startsWith(PdfStart) || head.startsWith(ZipStart) || LooksLikeHtml(head);
}
