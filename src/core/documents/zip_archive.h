#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

#include <functional>

class DocumentError;
class QXmlStreamReader;
struct zip;

// The reasons a reader of a container gives for a document it refuses.
DocumentError DamagedDocument();  // "the document is damaged"
DocumentError TooLargeDocument(); // "the document is too large to open"

// A ZIP container held in memory, read one entry at a time within DocumentLimits
// (document_text.h). Sizes the container declares are never trusted: an entry is decompressed
// only as far as the limits allow and refused at the first byte beyond them.
class ZipArchive
{
public:
    // Opens the container in bytes, which must stay valid while this object lives. Throws
    // DamagedDocument when the bytes are not a ZIP container that can be read.
    explicit ZipArchive(QByteArrayView bytes);
    ~ZipArchive();
    ZipArchive(const ZipArchive &) = delete;
    ZipArchive &operator=(const ZipArchive &) = delete;

    // Whether the container holds an entry of this name (UTF-8, '/' between folders); an exact
    // match first, then one that differs only in the case of ASCII letters.
    bool contains(QStringView name) const;

    // The whole content of the entry. Throws DamagedDocument for a missing entry and for data
    // that cannot be decompressed or fails its CRC check, "the document is protected by a
    // password" for an encrypted entry, and TooLargeDocument when the entry decompresses beyond
    // DocumentLimits::maxPartBytes or all entries read so far beyond maxDocumentBytes.
    QByteArray read(QStringView name);

    // The same content, in the order read, handed to consume in chunks as it is decompressed,
    // so that it never needs to be held whole. Throws as read() does, at the chunk where the
    // fault shows; consume may throw too.
    void stream(QStringView name, const std::function<void(const QByteArray &chunk)> &consume);

private:
    qint64 locate(QStringView name) const;

    zip *m_archive = nullptr;
    qint64 m_bytesRead = 0; // decompressed bytes of every entry read so far
};

// The entry name that a reference in a part points to: href is a URI reference (relative to the
// part's folder, or absolute from the container's root, percent-encoded, perhaps with a fragment)
// and fromPart the entry name of the part it appears in ("" for the container's root). Empty
// when the reference leads outside the container, such as a web address.
QString PackagePath(QStringView fromPart, QStringView href);

// Reads an entry as XML while it is decompressed: calls onToken with the reader on each token
// in turn, from StartDocument to EndDocument. The reader must only be looked at, not moved on
// (no readNext, readElementText or skipCurrentElement), and a run of text may come as several
// Characters tokens. Throws DamagedDocument for XML that is not well-formed or ends early, and
// whatever ZipArchive::read or onToken throws.
void ReadXmlEntry(ZipArchive &archive, QStringView name,
                  const std::function<void(const QXmlStreamReader &xml)> &onToken);
