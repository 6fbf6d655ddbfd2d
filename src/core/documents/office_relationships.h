#pragma once

#include <QString>
#include <QStringView>

class ZipArchive;

// The entry name of the part that a part of an Office Open XML package relates to: the first
// relationship of sourcePart ("" for the package itself) whose type ends with typeSuffix (such
// as "/officeDocument", which matches both the transitional and the strict form), and that
// points inside the package. Empty when the part has no such relationship. Throws
// DocumentError for a relationships part that cannot be read.
QString OfficeRelationshipTarget(ZipArchive &archive, const QString &sourcePart,
                                 QStringView typeSuffix);
