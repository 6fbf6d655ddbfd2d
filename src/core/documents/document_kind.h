#pragma once

#include <QByteArrayView>

// The kinds of file "Open" reads. Anything that is not a document is a text file.
enum class DocumentKind {
    PlainText,
    Docx, // Office Open XML text document
    Odt,  // OpenDocument text
    Epub, // EPUB 2 or 3
    Pdf,
    Html, // HTML or XHTML
};

// The kind of a file, decided by its content, never by its name: "%PDF-" at the start, a ZIP
// container by its `mimetype` entry or `[Content_Types].xml`, an HTML doctype or root element.
// Throws DocumentError for a ZIP container that is damaged or holds no document read here.
DocumentKind DetectDocumentKind(QByteArrayView bytes);
