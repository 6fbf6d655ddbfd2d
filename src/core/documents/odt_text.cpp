#include "core/documents/readers.h"

#include "core/documents/document_lines.h"
#include "core/documents/document_text.h"
#include "core/documents/opened_file.h"
#include "core/documents/zip_archive.h"

#include <QXmlStreamReader>

#include <algorithm>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

constexpr QStringView textNamespace = u"urn:oasis:names:tc:opendocument:xmlns:text:1.0";
constexpr QStringView tableNamespace = u"urn:oasis:names:tc:opendocument:xmlns:table:1.0";
constexpr QStringView officeNamespace = u"urn:oasis:names:tc:opendocument:xmlns:office:1.0";
constexpr QStringView manifestNamespace = u"urn:oasis:names:tc:opendocument:xmlns:manifest:1.0";

// The most spaces one <text:s> gives: a hostile count stays small; real documents stay far below.
constexpr qsizetype maxSpaces = 1024;

// Text elements that hold blocks, not text: white space written inside them lays out the XML.
bool IsTextContainer(QStringView name)
{
    static const QStringView containers[] = {
        u"list",
        u"list-item",
        u"list-header",
        u"numbered-paragraph",
        u"section",
        u"note",
        u"note-body",
        u"index-body",
        u"index-title",
        u"table-of-content",
        u"illustration-index",
        u"table-index",
        u"object-index",
        u"user-index",
        u"alphabetical-index",
        u"bibliography",
        u"sequence-decls",
        u"variable-decls",
        u"user-field-decls",
        u"dde-connection-decls",
    };
    return std::find(std::begin(containers), std::end(containers), name) != std::end(containers);
}

// Text elements a reader does not see in the text: the note's citation mark (its body is read),
// tracked deletions, ruby annotations, list labels and the templates of generated indexes.
bool IsHiddenText(QStringView name)
{
    return name == u"note-citation" || name == u"tracked-changes" || name == u"ruby-text"
        || name == u"number" || name.endsWith(u"-source");
}

// Whether the manifest lists content.xml as encrypted, which a password protects.
bool ContentIsEncrypted(ZipArchive &archive)
{
    if (!archive.contains(u"META-INF/manifest.xml"))
        return false;
    bool inContentEntry = false;
    bool encrypted = false;
    ReadXmlEntry(archive, u"META-INF/manifest.xml", [&](const QXmlStreamReader &xml) {
        if (!xml.isStartElement() || xml.namespaceUri() != manifestNamespace)
            return;
        if (xml.name() == u"file-entry")
            inContentEntry = xml.attributes().value(manifestNamespace.toString(), u"full-path"_s)
                == u"content.xml";
        else if (xml.name() == u"encryption-data" && inContentEntry)
            encrypted = true;
    });
    return encrypted;
}

// Reads the paragraphs and tables of a document's XML (content.xml, or a flat document) into
// lines, token by token; only what lies inside office:body is text, so the headers and footers
// of a flat document's master styles are left out.
class ContentReader
{
public:
    explicit ContentReader(DocumentLines &lines)
        : m_lines(lines)
    {
    }

    void operator()(const QXmlStreamReader &xml)
    {
        switch (xml.tokenType()) {
        case QXmlStreamReader::StartElement:
            start(xml);
            break;
        case QXmlStreamReader::EndElement:
            end(xml);
            break;
        case QXmlStreamReader::Characters:
            if (m_body > 0 && m_hidden == 0 && !m_holdsText.empty() && m_holdsText.back())
                m_lines.addCollapsingText(xml.text());
            break;
        default:
            break;
        }
    }

private:
    void start(const QXmlStreamReader &xml)
    {
        if (m_hidden > 0) {
            ++m_hidden;
            return;
        }
        const QStringView ns = xml.namespaceUri();
        const QStringView name = xml.name();
        if (ns == officeNamespace && name == u"body") {
            ++m_body;
            return;
        }
        if (m_body == 0)
            return;
        if (ns == textNamespace) {
            if (name == u"p" || name == u"h") {
                m_lines.beginParagraph();
            } else if (name == u"s") {
                const qsizetype count
                    = xml.attributes().value(textNamespace.toString(), u"c"_s).toInt();
                m_lines.addText(QString(std::clamp<qsizetype>(count, 1, maxSpaces), u' '));
                m_hidden = 1;
            } else if (name == u"tab") {
                m_lines.addTab();
                m_hidden = 1;
            } else if (name == u"line-break") {
                m_lines.addLineBreak();
                m_hidden = 1;
            } else if (name == u"note-body") {
                m_lines.beginAside();
            } else if (IsHiddenText(name)) {
                m_hidden = 1;
            }
        } else if (ns == tableNamespace) {
            if (name == u"table-row") {
                m_lines.beginRow();
            } else if (name == u"table-cell") {
                m_lines.beginCell();
            } else if (name == u"covered-table-cell") {
                m_lines.beginCell();
                m_lines.endCell();
                m_hidden = 1;
            }
        } else if (ns == officeNamespace && (name == u"annotation" || name == u"annotation-end")) {
            m_hidden = 1;
        }
        if (m_hidden == 0)
            m_holdsText.push_back(ns == textNamespace && !IsTextContainer(name));
    }

    void end(const QXmlStreamReader &xml)
    {
        if (m_hidden > 0) {
            --m_hidden;
            return;
        }
        const QStringView ns = xml.namespaceUri();
        const QStringView name = xml.name();
        if (m_body == 0)
            return;
        if (ns == officeNamespace && name == u"body") {
            --m_body;
            return;
        }
        if (!m_holdsText.empty())
            m_holdsText.pop_back();
        if (ns == textNamespace) {
            if (name == u"p" || name == u"h")
                m_lines.endParagraph();
            else if (name == u"note-body")
                m_lines.endAside();
        } else if (ns == tableNamespace) {
            if (name == u"table-row")
                m_lines.endRow();
            else if (name == u"table-cell")
                m_lines.endCell();
        }
    }

    DocumentLines &m_lines;
    int m_body = 0;   // how deep inside office:body
    int m_hidden = 0; // how deep inside an element that is left out
    // For each open element inside the body: whether character data in it is text of a paragraph.
    std::vector<bool> m_holdsText;
};

} // namespace

// The body of content.xml: paragraphs and headings (in lists and sections too) and tables, with
// the bodies of footnotes and endnotes after it. A covered table cell (hidden by a merged cell)
// counts as an empty cell, so that each cell of a row keeps its column; what it holds is not
// shown and is left out. Annotations and tracked deletions are left out; headers and footers
// live in styles.xml, which is not read.
QString OdtText(QByteArrayView bytes, const OpenProgress &progress)
{
    ZipArchive archive(bytes);
    if (progress && !progress(0, 1))
        throw OpenCancelled{};
    if (ContentIsEncrypted(archive))
        throw DocumentError(u"the document is protected by a password"_s);
    if (!archive.contains(u"content.xml"))
        throw DamagedDocument();

    DocumentLines lines;
    ReadXmlEntry(archive, u"content.xml", ContentReader(lines));
    if (progress && !progress(1, 1))
        throw OpenCancelled{};
    return lines.text();
}

// The body of the one XML file, as OdtText reads content.xml; the file's styles, with the headers
// and footers, its settings and its metadata are left out.
QString FlatOdtText(QByteArrayView bytes, const OpenProgress &progress)
{
    if (bytes.size() > DocumentLimits::maxPartBytes)
        throw TooLargeDocument();
    if (progress && !progress(0, 1))
        throw OpenCancelled{};
    DocumentLines lines;
    ContentReader reader(lines);
    // The reader reads the bytes where they are.
    QXmlStreamReader xml(QByteArray::fromRawData(bytes.data(), bytes.size()));
    bool ended = false;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.tokenType() == QXmlStreamReader::Invalid)
            break;
        if (xml.tokenType() == QXmlStreamReader::DTD && DeclaresEntities(xml))
            throw DamagedDocument();
        ended = ended || xml.tokenType() == QXmlStreamReader::EndDocument;
        reader(xml);
    }
    if (xml.hasError() || !ended)
        throw DamagedDocument();
    if (progress && !progress(1, 1))
        throw OpenCancelled{};
    return lines.text();
}
