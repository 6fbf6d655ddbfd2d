#pragma once

#include "core/documents/opened_file.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QStringView>

#include <optional>

// The text of a document as the reader process gives it back: TextFileContent's text in UTF-8.
struct ReaderText
{
    QByteArray utf8;
    bool cutAtNul = false;
};

// Reads a document's content, of the start its first bytes and name gave it (DocumentStartOf), as
// DecodeOpenedBytes reads a document, in a process of its own: the reader program
// (quenby-reader, beside the programs), which runs with limits on its memory and processor time,
// confined: it reads no file but its libraries and Poppler's data, writes none, and reaches
// neither the network nor another process. Whatever a document does to the reader, this
// process's memory and state stay as they were.
//
// Calls progress (which may be empty) with what the reader reports, and again at least every
// 50 ms while the reader is at work, with the last of that ((0, 0) before the first): it returns
// false to stop, which ends the reader at once and throws OpenCancelled. Throws DocumentError with
// the reader's reason for a document it refuses; with "the document is damaged" when the reader
// crashes or runs past its time, "the document is too large to open" when it runs out of memory,
// "the document reader could not be confined" when this system offers no way to confine it, and
// "the document reader could not be started (...)" when it cannot be started.
ReaderText ReadDocumentApart(QByteArrayView bytes, DocumentStart start,
                             const OpenProgress &progress = {});

// A file's content as "Open" reads it: for a document by its first bytes and its name
// (DocumentStartOf; fileName is empty for a file without a name) the text the reader process
// gives (ReadDocumentApart), nothing for a text file. Throws as those two do.
std::optional<ReaderText> ReadDocumentOf(QByteArrayView bytes, QStringView fileName,
                                         const OpenProgress &progress = {});
