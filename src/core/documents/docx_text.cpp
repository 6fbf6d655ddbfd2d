#include "core/documents/readers.h"

#include "core/documents/document_lines.h"
#include "core/documents/office_relationships.h"
#include "core/documents/zip_archive.h"

#include <QXmlStreamReader>

using namespace Qt::StringLiterals;

namespace {

constexpr QStringView markupCompatibilityNamespace
    = u"http://schemas.openxmlformats.org/markup-compatibility/2006";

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
void ReadStory(ZipArchive &archive, const QString &part, DocumentLines &lines)
{
    int hidden = 0; // how deep inside an element that is left out
    bool inText = false;
    ReadXmlEntry(archive, part, [&](const QXmlStreamReader &xml) {
        const QXmlStreamReader::TokenType token = xml.tokenType();
        if (token == QXmlStreamReader::Characters) {
            if (inText && hidden == 0)
                lines.addText(xml.text());
            return;
        }
        if (token != QXmlStreamReader::StartElement && token != QXmlStreamReader::EndElement)
            return;
        if (hidden > 0) {
            hidden += token == QXmlStreamReader::StartElement ? 1 : -1;
            return;
        }
        const QStringView name = xml.name();
        if (!IsWordprocessingMl(xml.namespaceUri())) {
            // Of markup that comes in alternatives, the first choice: the fallback repeats it.
            if (token == QXmlStreamReader::StartElement && name == u"Fallback"
                && xml.namespaceUri() == markupCompatibilityNamespace)
                hidden = 1;
            return;
        }
        if (token == QXmlStreamReader::EndElement) {
            if (name == u"t")
                inText = false;
            else if (name == u"p")
                lines.endParagraph();
            else if (name == u"tc")
                lines.endCell();
            else if (name == u"tr")
                lines.endRow();
            return;
        }
        if (name == u"t") {
            inText = true;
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
            hidden = 1;
        } else if ((name == u"footnote" || name == u"endnote")
                   && IsSeparatorNote(
                       xml.attributes().value(xml.namespaceUri().toString(), u"type"_s))) {
            hidden = 1;
        }
    });
}

} // namespace

// The main document part, found through the package's relationships, then the footnotes and
// the endnotes that the main part's relationships name. Headers, footers and comments are
// parts of their own and are left out. The text of w:t elements is taken as it stands, whether
// or not it is marked xml:space="preserve": a space too many never joins two words, one too few
// would. A text box is read once, from the first of the alternative markups that hold it.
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
        ReadStory(archive, parts[i], lines);
    }
    if (progress && !progress(parts.size(), parts.size()))
        throw OpenCancelled{};
    return lines.text();
}
