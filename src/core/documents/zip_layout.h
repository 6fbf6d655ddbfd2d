#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QtGlobal>

#include <optional>
#include <vector>

// One entry as the central directory of a ZIP container lists it, with the span of the
// container its local header and compressed data take.
struct ZipDirectoryEntry
{
    QByteArray name;         // the name as stored
    qint64 headerOffset = 0; // where its local header starts
    qint64 dataEnd = 0;      // just past its compressed data
    qint64 compressedSize = 0;
    qint64 size = 0; // what it declares to decompress to
};

// The central directory of a ZIP container: its entries in the order it lists them (ZIP64
// sizes and offsets read), and where the directory starts.
struct ZipDirectory
{
    std::vector<ZipDirectoryEntry> entries;
    qint64 offset = 0;
};

// Reads the central directory at the end of bytes and the local header of each entry it lists.
// Nothing when there is none to read, or when an entry's local header is not where the
// directory says or runs past the directory's start.
std::optional<ZipDirectory> ReadZipDirectory(QByteArrayView bytes);

// Whether every entry's span ends before the central directory and no two spans share a byte:
// in a container that is not, one compressed body can stand for any number of entries (a
// bomb that unpacks to far more than its size allows).
bool EntriesLieApart(const ZipDirectory &directory);
