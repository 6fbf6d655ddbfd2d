/*
 * Builds small document archives in memory for reader tests: DocxEntries and OdtEntries return the
 * list of zip entries, which Docx and Odt hand to ZipBytes, while Epub builds its list inline.
 * Exposing the entry lists lets a test add, drop or change a part before zipping. Every part is
 * assembled by joining byte strings around the caller's body, with the shared namespace strings on
 * each root element. For .docx, the document's relationship part is added last because optional
 * footnotes and endnotes add relationships to it first.
 */
#pragma once

// Minimal .docx and .odt packages around a given body, laid out as word processors write them,
// each with a header and a footer that a reader must leave out ("Running header", "Page
// footer").

#include "support/zip_writer.h"

#include <QByteArray>
#include <QList>

// A WordprocessingML part's namespaces: the main one, markup compatibility and the text box.
inline constexpr char wordNamespaces[]
    = R"(xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main" )"
      R"(xmlns:mc="http://schemas.openxmlformats.org/markup-compatibility/2006" )"
      R"(xmlns:wps="http://schemas.microsoft.com/office/word/2010/wordprocessingShape" )"
      R"(xmlns:v="urn:schemas-microsoft-com:vml")";

// A .docx whose body is `body` (the content of <w:body>); footnotes and endnotes, when given,
// are the content of <w:footnotes> and <w:endnotes>.
inline QList<ZipEntry> DocxEntries(const QByteArray &body, const QByteArray &footnotes = {},
                                   const QByteArray &endnotes = {})
{
    const QByteArray xml = R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)"
                           "\n";
    // Every part starts with this declaration and carries the namespace string on its root.
    const QByteArray ns = wordNamespaces;
    const QByteArray relationships
        = R"(<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">)";
    const QByteArray relationshipType
        = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/";
    // Builds a one-paragraph part whose root is w:hdr or w:ftr, declaring the same namespaces as
    // the document.
    const auto headerPart = [&](const char *element, const char *text) {
        return xml + "<w:" + element + " " + ns + "><w:p><w:r><w:t>" + text
            + "</w:t></w:r></w:p></w:" + element + ">";
    };

    // Left open without its closing tag so footnote and endnote relationships can be appended; it
    // is closed when the part is added at the end. rId1 and rId2 name the header and footer parts.
    QByteArray documentRelationships = xml + relationships + R"(<Relationship Id="rId1" Type=")"
        + relationshipType + R"(header" Target="header1.xml"/>)"
        + R"(<Relationship Id="rId2" Type=")" + relationshipType
        + R"(footer" Target="footer1.xml"/>)";
    // document.xml declares the r prefix on the headerReference element itself, since the shared
    // namespaces do not include it.
    QList<ZipEntry> entries{
        {QStringLiteral("[Content_Types].xml"),
         xml
             + R"(<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types">)"
               R"(<Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/>)"
               R"(<Default Extension="xml" ContentType="application/xml"/>)"
               R"(<Override PartName="/word/document.xml" ContentType="application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml"/>)"
               R"(</Types>)"},
        {QStringLiteral("_rels/.rels"),
         xml + relationships + R"(<Relationship Id="rId1" Type=")" + relationshipType
             + R"(officeDocument" Target="word/document.xml"/>)"
               R"(</Relationships>)"},
        {QStringLiteral("word/document.xml"),
         xml + "<w:document " + ns + "><w:body>" + body
             + R"(<w:sectPr><w:headerReference w:type="default" r:id="rId1" )"
               R"(xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships"/>)"
               "</w:sectPr></w:body></w:document>"},
        {QStringLiteral("word/header1.xml"), headerPart("hdr", "Running header")},
        {QStringLiteral("word/footer1.xml"), headerPart("ftr", "Page footer")},
    };
    // Tests for null, not empty: the default {} is null and adds no part, while an empty non-null
    // array such as QByteArray("") still adds a footnotes part with no notes; the same holds for
    // endnotes.
    if (!footnotes.isNull()) {
        documentRelationships += R"(<Relationship Id="rId3" Type=")" + relationshipType
            + R"(footnotes" Target="footnotes.xml"/>)";
        entries.append({QStringLiteral("word/footnotes.xml"),
                        xml + "<w:footnotes " + ns + ">" + footnotes + "</w:footnotes>"});
    }
    if (!endnotes.isNull()) {
        // Endnotes use rId4 whether or not footnotes took rId3, so the ids never clash.
        documentRelationships += R"(<Relationship Id="rId4" Type=")" + relationshipType
            + R"(endnotes" Target="endnotes.xml"/>)";
        entries.append({QStringLiteral("word/endnotes.xml"),
                        xml + "<w:endnotes " + ns + ">" + endnotes + "</w:endnotes>"});
    }
    entries.append({QStringLiteral("word/_rels/document.xml.rels"),
                    documentRelationships + "</Relationships>"});
    return entries;
}

inline QByteArray Docx(const QByteArray &body, const QByteArray &footnotes = {},
                       const QByteArray &endnotes = {})
{
    return ZipBytes(DocxEntries(body, footnotes, endnotes));
}

// The namespaces of an OpenDocument part.
inline constexpr char odfNamespaces[]
    = R"(xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0" )"
      R"(xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0" )"
      R"(xmlns:table="urn:oasis:names:tc:opendocument:xmlns:table:1.0" )"
      R"(xmlns:style="urn:oasis:names:tc:opendocument:xmlns:style:1.0" )"
      R"(xmlns:draw="urn:oasis:names:tc:opendocument:xmlns:drawing:1.0" )"
      R"(xmlns:svg="urn:oasis:names:tc:opendocument:xmlns:svg-compatible:1.0" )"
      R"(xmlns:dc="http://purl.org/dc/elements/1.1/" office:version="1.3")";

// An .odt whose body is `text` (the content of <office:text>); the manifest, when given,
// replaces the plain one.
inline QList<ZipEntry> OdtEntries(const QByteArray &text, const QByteArray &manifest = {})
{
    // ODF parts begin with an XML declaration without the standalone attribute of the .docx parts.
    const QByteArray xml = R"(<?xml version="1.0" encoding="UTF-8"?>)"
                           "\n";
    const QByteArray ns = odfNamespaces;
    // The mimetype entry comes first, as ODF readers expect; its third field is false while the
    // other entries leave it at its default. A non-null manifest replaces the default one whole,
    // so a test can supply a broken or different manifest; the header and footer sit in
    // styles.xml, apart from content.xml.
    return {
        {QStringLiteral("mimetype"), "application/vnd.oasis.opendocument.text", false},
        {QStringLiteral("content.xml"),
         xml + "<office:document-content " + ns + "><office:body><office:text>" + text
             + "</office:text></office:body></office:document-content>"},
        {QStringLiteral("styles.xml"),
         xml + "<office:document-styles " + ns
             + R"(><office:master-styles><style:master-page style:name="Standard">)"
               "<style:header><text:p>Running header</text:p></style:header>"
               "<style:footer><text:p>Page footer</text:p></style:footer>"
               "</style:master-page></office:master-styles></office:document-styles>"},
        {QStringLiteral("META-INF/manifest.xml"),
         !manifest.isNull() ? manifest
                            : xml
                 + R"(<manifest:manifest xmlns:manifest="urn:oasis:names:tc:opendocument:xmlns:manifest:1.0" manifest:version="1.3">)"
                   R"(<manifest:file-entry manifest:full-path="/" manifest:media-type="application/vnd.oasis.opendocument.text"/>)"
                   R"(<manifest:file-entry manifest:full-path="content.xml" manifest:media-type="text/xml"/>)"
                   R"(<manifest:file-entry manifest:full-path="styles.xml" manifest:media-type="text/xml"/>)"
                   R"(</manifest:manifest>)"},
    };
}

// Always uses the default manifest; a manifest of a test's own goes only through OdtEntries.
inline QByteArray Odt(const QByteArray &text)
{
    return ZipBytes(OdtEntries(text));
}

// An EPUB of one chapter whose <body> holds `body`.
inline QByteArray Epub(const QByteArray &body)
{
    // container.xml points to content.opf, whose manifest and spine list a single chapter,
    // c.xhtml; unlike the other packages it carries no header or footer text, and the mimetype
    // entry again comes first.
    return ZipBytes({
        {QStringLiteral("mimetype"), "application/epub+zip", false},
        {QStringLiteral("META-INF/container.xml"),
         R"(<?xml version="1.0"?><container version="1.0" )"
         R"(xmlns="urn:oasis:names:tc:opendocument:xmlns:container"><rootfiles>)"
         R"(<rootfile full-path="content.opf" media-type="application/oebps-package+xml"/>)"
         "</rootfiles></container>"},
        {QStringLiteral("content.opf"),
         R"(<?xml version="1.0"?><package xmlns="http://www.idpf.org/2007/opf" version="3.0">)"
         R"(<manifest><item id="c" href="c.xhtml" media-type="application/xhtml+xml"/></manifest>)"
         R"(<spine><itemref idref="c"/></spine></package>)"},
        {QStringLiteral("c.xhtml"),
         R"(<?xml version="1.0" encoding="UTF-8"?><html xmlns="http://www.w3.org/1999/xhtml">)"
         "<head><title>T</title></head><body>"
             + body + "</body></html>"},
    });
}
