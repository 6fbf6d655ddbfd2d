#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringList>

// A seek list file ("*.seek"): one entry per line, without header or byte order mark.

// The entries a file's bytes hold, one per line. Valid UTF-8 is taken byte for byte; other bytes
// come from a legacy list and are read in the ANSI code page, so its accented words still match.
QStringList SeekEntriesFromBytes(QByteArrayView bytes);

// The file that a seek list's name on a command line stands for: the name as given where such a
// file exists; otherwise, for a bare name, the sample list of that name installed beside the
// program (where "Open Seek List" starts), ".seek" added to a name without one. The name as
// given where neither exists, so that reading it says why.
QString FindSeekFile(const QString &name);

// Reads a whole file; throws «Unable to open file "path": reason» when it cannot be read.
QStringList ReadSeekFile(const QString &path);

// Writes the entries in UTF-8, each followed by CR LF; throws «Unable to create file "path": …» and
// leaves an existing file as it was when the file cannot be written.
void WriteSeekFile(const QString &path, const QStringList &entries);
