/*
 * Finds files shipped with the programs from the running executable's folder, which it reads
 * through the Linux /proc/self/exe link, and from a relative path set at build time.
 */
#include "core/common/program_files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

using namespace Qt::StringLiterals;

QStringList ProgramFileCandidates(const QString &fileName)
{
    const QString programDir = QFileInfo(QFile::symLinkTarget(u"/proc/self/exe"_s)).absolutePath();
    return {QDir(programDir).filePath(fileName),
            QDir(programDir).filePath(u"" QUENBY_PROGRAM_DIR_FROM_BIN "/"_s + fileName)};
}

QString FindProgramFile(const QString &fileName)
{
    // The first candidate that exists wins, so a file beside the program comes before the relative
    // one.
    for (const QString &path : ProgramFileCandidates(fileName))
        if (QFileInfo::exists(path))
            return path;
    return {};
}
