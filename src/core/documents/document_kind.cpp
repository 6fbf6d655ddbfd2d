#include "core/documents/document_kind.h"

#include "core/documents/html_text.h"
#include "core/documents/zip_document_kind.h"

DocumentKind DetectDocumentKind(QByteArrayView bytes)
{
    if (bytes.startsWith("%PDF-"))
        return DocumentKind::Pdf;
    if (bytes.startsWith("PK\x03\x04"))
        return ZipDocumentKind(bytes);
    if (LooksLikeHtml(bytes))
        return DocumentKind::Html;
    return DocumentKind::PlainText;
}

bool IsDocumentStart(QByteArrayView head)
{
    return head.startsWith("%PDF-") || head.startsWith("PK\x03\x04") || LooksLikeHtml(head);
}
