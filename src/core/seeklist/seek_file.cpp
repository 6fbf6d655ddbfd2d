#include "core/seeklist/seek_file.h"

#include "core/common/file_io.h"
#include "core/common/line_ends.h"
#include "core/common/text_decoding.h"

QStringList SeekEntriesFromBytes(QByteArrayView bytes)
{
    const QString text = bytes.isValidUtf8() ? QString::fromUtf8(bytes) : DecodeAnsi(bytes);
    return SplitLines(text);
}

QStringList ReadSeekFile(const QString &path)
{
    return SeekEntriesFromBytes(ReadWholeFile(path));
}

void WriteSeekFile(const QString &path, const QStringList &entries)
{
    SaveFile(path, LinesWithCrLf(entries));
}
