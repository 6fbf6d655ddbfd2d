#include "core/documents/readers.h"

#include "core/documents/document_lines.h"
#include "core/documents/office_relationships.h"
#include "core/documents/zip_archive.h"

#include <QXmlStreamReader>

using namespace Qt::StringLiterals;

namespace {

bool IsWordprocessingMl(QStringView uri)
{
    return uri == u"http://schemas.openxmlformats.org/wordprocessingml/2006/main"
        || uri == u"http://purl.oclc.org/ooxml/wordprocessingml/main";
}

// Elements whose content a reader does not see as text: properties (which hold tab stops),
// deleted and moved-away text, and field codes (the field's result is kept).
bool IsHidden(QStringView name)
{
    static const QStringView hidden[] = {
        u"pPr",     u"rPr",      u"sectPr",  u"tblPr",     u"tblPrEx",
        u"tblGrid", u"trPr",     u"tcPr",    u"sdtPr",     u"sdtEndPr",
        u"del",     u"moveFrom", u"delText", u"instrText", u"delInstrText",
    };
    return std::find(std::begin(hidden), std::end(hidden), name) != std::end(hidden);
}

// The separators Word puts between the body and its notes: notes of their own, never text.
bool IsSeparatorNote(QStringView type)
{
    return type == u"separator" || type == u"continuationSeparator"
        || type == u"continuationNotice";
}

// Adds the paragraphs and tables of one story (the body, or the notes of a notes part).
void ReadStory(const QByteArray &part, DocumentLines &lines)
{
    QXmlStreamReader xml(part);
    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token != QXmlStreamReader::StartElement && token != QXmlStreamReader::EndElement)
            continue;
        // Of markup that comes in alternatives, the first choice: the fallback repeats it.
        if (token == QXmlStreamReader::StartElement && xml.name() == u"Fallback"
            && xml.namespaceUri()
                == u"http://schemas.openxmlformats.org/markup-compatibility/2006") {
            xml.skipCurrentElement();
            continue;
        }
        if (!IsWordprocessingMl(xml.namespaceUri()))
            continue;
        const QStringView name = xml.name();
        if (token == QXmlStreamReader::EndElement) {
            if (name == u"p")
                lines.endParagraph();
            else if (name == u"tc")
                lines.endCell();
            else if (name == u"tr")
                lines.endRow();
            continue;
        }
        if (name == u"t") {
            lines.addText(xml.readElementText(QXmlStreamReader::SkipChildElements));
        } else if (name == u"p") {
            lines.beginParagraph();
        } else if (name == u"tab" || name == u"ptab") {
            lines.addTab();
        } else if (name == u"br" || name == u"cr") {
            lines.addLineBreak();
        } else if (name == u"noBreakHyphen") {
            lines.addText(u"-");
        } else if (name == u"tc") {
            lines.beginCell();
        } else if (name == u"tr") {
            lines.beginRow();
        } else if (IsHidden(name)) {
            xml.skipCurrentElement();
        } else if ((name == u"footnote" || name == u"endnote")
                   && IsSeparatorNote(
                       xml.attributes().value(xml.namespaceUri().toString(), u"type"_s))) {
            xml.skipCurrentElement();
        }
    }
    if (xml.hasError())
        throw DamagedDocument();
}

} // namespace

// The main document part, found through the package's relationships, then the footnotes and
// the endnotes that the main part's relationships name. Headers, footers and comments are
// parts of their own and are left out.
QString DocxText(QByteArrayView bytes, const OpenProgress &progress)
{
    ZipArchive archive(bytes);
    const QString main = OfficeRelationshipTarget(archive, QString(), u"/officeDocument");
    if (main.isEmpty() || !archive.contains(main))
        throw DamagedDocument();
    QStringList parts{main};
    for (const QStringView notes : {u"/footnotes", u"/endnotes"}) {
        const QString target = OfficeRelationshipTarget(archive, main, notes);
        if (!target.isEmpty() && archive.contains(target))
            parts.append(target);
    }

    DocumentLines lines;
    for (qsizetype i = 0; i < parts.size(); ++i) {
        if (progress && !progress(i, parts.size()))
            throw OpenCancelled{};
        ReadStory(archive.read(parts[i]), lines);
    }
    if (progress && !progress(parts.size(), parts.size()))
        throw OpenCancelled{};
    return lines.text();
}
