/*
 * Decodes seek list files into entries and writes them back. Bytes are read as UTF-8 when valid,
 * otherwise in the ANSI code page, then split into lines. Writing saves the entries joined with CR
 * LF.
 */
#include "core/seeklist/seek_file.h"

#include "core/common/file_io.h"
#include "core/common/line_ends.h"
#include "core/common/program_files.h"
#include "core/common/text_decoding.h"

#include <QFileInfo>

using namespace Qt::StringLiterals;

QStringList SeekEntriesFromBytes(QByteArrayView bytes)
{
    const QString text = bytes.isValidUtf8() ? QString::fromUtf8(bytes) : DecodeAnsi(bytes);
    return SplitLines(text);
}

QString FindSeekFile(const QString &name)
{
    const QFileInfo given(name);
    // A name that exists, or that holds '/', is a path of its own, so no sample list is looked up
    // for it.
    if (given.exists() || name.contains(u'/'))
        return name;
    const QString sample = FindProgramFile(given.suffix().isEmpty() ? name + u".seek"_s : name);
    return sample.isEmpty() ? name : sample;
}

QStringList ReadSeekFile(const QString &path)
{
    return SeekEntriesFromBytes(ReadWholeFile(path));
}

void WriteSeekFile(const QString &path, const QStringList &entries)
{
    SaveFile(path, LinesWithCrLf(entries));
}
