#pragma once

#include <QString>
#include <QStringList>

// Where a file that comes with the programs (the PDF reader module, the document reader
// program) may lie, in the order to try: beside the running program (the build tree, and the
// installed window program in its own folder), then in that folder as seen from the folder of
// the installed quenby-cli.
QStringList ProgramFileCandidates(const QString &fileName);

// The first of ProgramFileCandidates that exists, or an empty string.
QString FindProgramFile(const QString &fileName);
