/*
 * Finds where a part of an Office Open XML package points by reading that part's relationships
 * entry and keeping the first relationship that matches. RelationshipsPart builds the entry's
 * name, and ReadXmlEntry walks its XML.
 */
#include "core/documents/office_relationships.h"

#include "core/documents/opened_file.h"
#include "core/documents/zip_archive.h"

#include <QXmlStreamReader>

using namespace Qt::StringLiterals;

namespace {

// Where the relationships of a part are kept: "_rels/NAME.rels" in the part's folder.
QString RelationshipsPart(const QString &sourcePart)
{
    const qsizetype slash = sourcePart.lastIndexOf(u'/');
    // For "word/document.xml" the slash is at 4, giving "word/_rels/document.xml.rels"; for ""
    // (the package) lastIndexOf gives -1, so the name is "_rels/.rels".
    return sourcePart.left(slash + 1) + u"_rels/"_s + sourcePart.mid(slash + 1) + u".rels"_s;
}

} // namespace

QString OfficeRelationshipTarget(ZipArchive &archive, const QString &sourcePart,
                                 QStringView typeSuffix)
{
    const QString relationships = RelationshipsPart(sourcePart);
    if (!archive.contains(relationships))
        return {};
    QString found;
    ReadXmlEntry(archive, relationships, [&](const QXmlStreamReader &xml) {
        if (!found.isEmpty() || !xml.isStartElement() || xml.name() != u"Relationship")
            return;
        const QXmlStreamAttributes attributes = xml.attributes();
        if (attributes.value("Type"_L1).endsWith(typeSuffix)
            && attributes.value("TargetMode"_L1) != u"External")
            found = PackagePath(sourcePart, attributes.value("Target"_L1));
    });
    return found;
}
