/*
 * Decides which kind of document a ZIP container holds. The ZipArchive constructor first checks
 * the container's layout and declared sizes. A media type is then taken from the first source
 * present: the `mimetype` entry, else the manifest's root file-entry, else the EPUB media type
 * when `META-INF/container.xml` exists. An OpenDocument text or template type gives Odt and the
 * EPUB type gives Epub. Only when no media type was found does `[Content_Types].xml` decide on
 * Docx. Anything else throws DocumentError.
 */
#include "core/documents/zip_document_kind.h"

#include "core/documents/opened_file.h"
#include "core/documents/zip_archive.h"

#include <QXmlStreamReader>

using namespace Qt::StringLiterals;

namespace {

constexpr QByteArrayView odtMediaType = "application/vnd.oasis.opendocument.text";
constexpr QByteArrayView odtTemplateMediaType = "application/vnd.oasis.opendocument.text-template";
constexpr QByteArrayView epubMediaType = "application/epub+zip";

// The content types of a WordprocessingML main document part: a document, a template, each
// with or without macros.
bool IsWordprocessingMainPart(QStringView contentType)
{
    // Exact, case-sensitive comparisons: a type that differs in case or carries parameters matches
    // none of them.
    return contentType
        == u"application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml"
        || contentType
        == u"application/vnd.openxmlformats-officedocument.wordprocessingml.template.main+xml"
        || contentType == u"application/vnd.ms-word.document.macroEnabled.main+xml"
        || contentType == u"application/vnd.ms-word.template.macroEnabledTemplate.main+xml";
}

// Whether [Content_Types].xml gives some part the type of a WordprocessingML main document.
bool DeclaresWordprocessingDocument(ZipArchive &archive)
{
    bool declares = false;
    // ReadXmlEntry throws DamagedDocument for malformed XML, so a broken content-types part ends
    // the call instead of being taken as declaring nothing.
    ReadXmlEntry(archive, u"[Content_Types].xml", [&](const QXmlStreamReader &xml) {
        // Elements are matched by local name only, whatever their namespace, and one match
        // anywhere is enough.
        if (xml.isStartElement() && (xml.name() == u"Override" || xml.name() == u"Default")
            && IsWordprocessingMainPart(xml.attributes().value("ContentType"_L1)))
            declares = true;
    });
    return declares;
}

// The media type an OpenDocument manifest gives the whole package (its entry "/"), for a
// package written without a `mimetype` entry.
QByteArray ManifestMediaType(ZipArchive &archive)
{
    const QString ns = u"urn:oasis:names:tc:opendocument:xmlns:manifest:1.0"_s;
    QByteArray mediaType;
    ReadXmlEntry(archive, u"META-INF/manifest.xml", [&](const QXmlStreamReader &xml) {
        // Attributes are looked up in the manifest namespace; if several entries name "/", the
        // last one read wins.
        if (xml.isStartElement() && xml.name() == u"file-entry"
            && xml.attributes().value(ns, u"full-path"_s) == u"/")
            mediaType = xml.attributes().value(ns, u"media-type"_s).toUtf8();
    });
    return mediaType;
}

} // namespace

DocumentKind ZipDocumentKind(QByteArrayView bytes)
{
    ZipArchive archive(bytes);
    QByteArray mediaType;
    // The order sets precedence: a `mimetype` entry decides even when a manifest is present.
    // Trimming drops a trailing newline or spaces before the exact comparison below.
    if (archive.contains(u"mimetype"))
        mediaType = archive.read(u"mimetype").trimmed();
    else if (archive.contains(u"META-INF/manifest.xml"))
        mediaType = ManifestMediaType(archive);
    else if (archive.contains(u"META-INF/container.xml"))
        mediaType = epubMediaType.toByteArray();

    if (mediaType == odtMediaType || mediaType == odtTemplateMediaType)
        return DocumentKind::Odt;
    if (mediaType == epubMediaType)
        return DocumentKind::Epub;
    // A container whose media type is set but matches neither kind is not tried as Docx; it falls
    // through to the throw.
    if (mediaType.isEmpty() && archive.contains(u"[Content_Types].xml")
        && DeclaresWordprocessingDocument(archive))
        return DocumentKind::Docx;
    throw DocumentError(u"the archive holds no document Quenby reads"_s);
}
