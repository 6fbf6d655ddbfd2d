#pragma once

#include <QByteArrayView>
#include <QStringView>

// The kinds of file "Open" reads. Anything that is not a document is a text file.
enum class DocumentKind {
    PlainText,
    Docx,    // Office Open XML text document
    Odt,     // OpenDocument text
    FlatOdt, // OpenDocument text as one XML file (.fodt)
    Epub,    // EPUB 2 or 3
    Pdf,
    Html, // HTML or XHTML
};

// The kind of a file, decided by its content and its name together, in this order:
// 1. "%PDF-" at the start is a PDF, and a ZIP container is the document its `mimetype` entry or
//    `[Content_Types].xml` names, whatever the file is called.
// 2. The desktop's type of the file, from the shared MIME database (QMimeDatabase, by name and
//    content, as a file manager decides): a web page type (text/html, application/xhtml+xml)
//    with markup in the content is a web page, even without a doctype or <html>, and a flat
//    OpenDocument text type with markup is one.
// 3. A name whose type is text (text/plain or a kind of it, other than HTML and XML, such as
//    .txt, .md or .csv) is a text file, whatever markup it holds.
// 4. The content alone: an HTML doctype or root element is a web page, and an XML document whose
//    root is a flat OpenDocument text (office:document of the text media type) is one.
// 5. Anything else is a text file.
// fileName is the file's path or name; without one (standard input) only the content decides.
// Throws DocumentError for a ZIP container that is damaged or holds no document read here, and
// "the document is empty" for a zero-byte file whose name is that of a document.
DocumentKind DetectDocumentKind(QByteArrayView bytes, QStringView fileName = {});

// What a file's first bytes and its name make it, before a ZIP container is opened: steps 2 to 5
// of DetectDocumentKind, and for step 1 whether it is a PDF or a ZIP container.
enum class DocumentStart { Text, Zip, Pdf, Html, FlatOdt };

// The start of a file whose first bytes are head (its first DocumentSniffBytes bytes, or all of
// it), named fileName as in DetectDocumentKind. Throws DocumentError "the document is empty" for
// a zero-byte file whose name is that of a document.
DocumentStart DocumentStartOf(QByteArrayView head, QStringView fileName = {});

// The kind of a file of this start: a ZIP container is opened to read which document it holds
// (throws DocumentError as DetectDocumentKind does).
DocumentKind DocumentKindOf(QByteArrayView bytes, DocumentStart start);

// How far into a file DetectDocumentKind looks to tell a text file: for the doctype or root
// element of a web page.
inline constexpr qsizetype DocumentSniffBytes = 64 * 1024;

// Whether a file that starts with head (its first DocumentSniffBytes bytes, or all of it) and
// has this name is read as a document, or as a document that cannot be read; false for a text
// file.
bool IsDocumentStart(QByteArrayView head, QStringView fileName = {});
