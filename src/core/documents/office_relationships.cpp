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
    return sourcePart.left(slash + 1) + u"_rels/"_s + sourcePart.mid(slash + 1) + u".rels"_s;
}

} // namespace

QString OfficeRelationshipTarget(ZipArchive &archive, const QString &sourcePart,
                                 QStringView typeSuffix)
{
    const QString relationships = RelationshipsPart(sourcePart);
    if (!archive.contains(relationships))
        return {};
    QXmlStreamReader xml(archive.read(relationships));
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement || xml.name() != u"Relationship")
            continue;
        const QXmlStreamAttributes attributes = xml.attributes();
        if (!attributes.value("Type"_L1).endsWith(typeSuffix)
            || attributes.value("TargetMode"_L1) == u"External")
            continue;
        const QString target = PackagePath(sourcePart, attributes.value("Target"_L1));
        if (!target.isEmpty())
            return target;
    }
    if (xml.hasError())
        throw DamagedDocument();
    return {};
}
