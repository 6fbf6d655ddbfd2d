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

// How far into a file DetectDocumentKind looks to tell a text file: for the doctype or root
// element of a web page.
inline constexpr qsizetype DocumentSniffBytes = 64 * 1024;

// Whether a file that starts with head (its first DocumentSniffBytes bytes, or all of it) is read
// as a document, or as a document that cannot be read; false for a text file.
bool IsDocumentStart(QByteArrayView head);
