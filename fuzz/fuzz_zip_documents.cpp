// The ZIP-based document readers (.docx, .odt, .epub) and the flat OpenDocument reader on hostile
// input. The first byte picks what the rest is: a whole container, read as "Open" reads a file;
// one XML part (the main part of a .docx, the content of an .odt, the package document of an
// EPUB) put into an otherwise well-formed container, so that the runs reach the readers' XML
// handling instead of stopping at a failed CRC; or a file named .fodt. Either way the only
// failure is a DocumentError with a reason, a text read ends with a line end, as a text file's
// does, and a document's text holds only the characters a reader sees. The corpus holds a part that
// declares entities and a container whose entries share their data, both refused as damaged.
#include "fuzz_support.h"

#include "core/documents/document_kind.h"
#include "core/documents/opened_file.h"
#include "support/zip_writer.h"

namespace {

const QByteArray xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>";

QList<ZipEntry> DocxAround(const QByteArray &document)
{
    return {
        {QStringLiteral("[Content_Types].xml"),
         xml
             + "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
               "<Override PartName=\"/word/document.xml\" ContentType=\"application/"
               "vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml\"/></Types>",
         false},
        {QStringLiteral("_rels/.rels"),
         xml
             + "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/"
               "relationships\"><Relationship Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/"
               "officeDocument/2006/relationships/officeDocument\" "
               "Target=\"word/document.xml\"/></Relationships>",
         false},
        {QStringLiteral("word/_rels/document.xml.rels"),
         xml
             + "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/"
               "relationships\"><Relationship Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/"
               "officeDocument/2006/relationships/footnotes\" Target=\"document.xml\"/>"
               "</Relationships>",
         false},
        {QStringLiteral("word/document.xml"), document, false},
    };
}

QList<ZipEntry> OdtAround(const QByteArray &content)
{
    return {
        {QStringLiteral("mimetype"), "application/vnd.oasis.opendocument.text", false},
        {QStringLiteral("content.xml"), content, false},
    };
}

QList<ZipEntry> EpubAround(const QByteArray &packageDocument)
{
    const QByteArray chapter = "<html xmlns=\"http://www.w3.org/1999/xhtml\"><body><p>Chapter "
                               "text</p></body></html>";
    return {
        {QStringLiteral("mimetype"), "application/epub+zip", false},
        {QStringLiteral("META-INF/container.xml"),
         "<container xmlns=\"urn:oasis:names:tc:opendocument:xmlns:container\"><rootfiles>"
         "<rootfile full-path=\"OEBPS/content.opf\" "
         "media-type=\"application/oebps-package+xml\"/></rootfiles></container>",
         false},
        {QStringLiteral("OEBPS/content.opf"), packageDocument, false},
        {QStringLiteral("OEBPS/a.xhtml"), chapter, false},
        {QStringLiteral("OEBPS/b b.xhtml"), chapter, false},
    };
}

bool IsDocument(const QByteArray &bytes, const QString &name)
{
    try {
        return DetectDocumentKind(bytes, name) != DocumentKind::PlainText;
    } catch (const DocumentError &) {
        return true;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    FuzzInput input(data, size);
    const std::uint8_t mode = input.byte() % 5;
    const QByteArray rest = input.rest();
    QByteArray bytes;
    QString name;
    switch (mode) {
    case 0:
        bytes = rest;
        break;
    case 4:
        // A file named as a flat OpenDocument text: the XML reader on the whole file.
        bytes = rest;
        name = QStringLiteral("document.fodt");
        break;
    case 1:
        bytes = ZipBytes(DocxAround(rest));
        break;
    case 2:
        bytes = ZipBytes(OdtAround(rest));
        break;
    default:
        bytes = ZipBytes(EpubAround(rest));
        break;
    }
    try {
        const TextFileContent content = DecodeOpenedBytes(bytes, {}, name);
        FUZZ_CHECK(content.cutAtNul || content.text.isEmpty() || content.text.endsWith(u'\n'),
                   "the text ends with a line end");
        FUZZ_CHECK(!content.text.contains(u'\r'), "no carriage return left");
        FUZZ_CHECK(HoldsOnlyReadCharacters(content.text) || !IsDocument(bytes, name),
                   "a document's characters as read");
    } catch (const DocumentError &error) {
        FUZZ_CHECK(!error.reason().isEmpty(), "a reason");
    }
    return 0;
}
