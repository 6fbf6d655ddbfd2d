#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

#include <functional>
#include <vector>

class DocumentError;
class QXmlStreamReader;
struct zip;

// The reasons a reader of a container gives for a document it refuses.
DocumentError DamagedDocument();  // "the document is damaged"
DocumentError TooLargeDocument(); // "the document is too large to open"

// A ZIP container held in memory, read one entry at a time within DocumentLimits
// (document_text.h). The container is read as a ZIP: its entries lie apart from one another
// (none shares compressed data with another), they declare their sizes within the limit of the
// whole document, and each is held to the size it declares, refused at the first byte beyond.
class ZipArchive
{
public:
    // Opens the container in bytes, which must stay valid while this object lives. Throws
    // DamagedDocument when the bytes are not a ZIP container that can be read, or when its
    // entries overlap or lie outside it, and TooLargeDocument when the sizes its entries
    // declare add up beyond DocumentLimits::maxDocumentBytes.
    explicit ZipArchive(QByteArrayView bytes);
    ~ZipArchive();
    ZipArchive(const ZipArchive &) = delete;
    ZipArchive &operator=(const ZipArchive &) = delete;

    // Whether the container holds an entry of this name (UTF-8, '/' between folders); an exact
    // match first, then one that differs only in the case of ASCII letters.
    bool contains(QStringView name) const;

    // The whole content of the entry. Throws DamagedDocument for a missing entry and for data
    // that cannot be decompressed, fails its CRC check or runs past its declared size, "the
    // document is protected by a password" for an encrypted entry, and TooLargeDocument when
    // the entry declares more than DocumentLimits::maxPartBytes, or more than all entries read
    // so far leave of maxDocumentBytes.
    QByteArray read(QStringView name);

    // The same content, in the order read, handed to consume in chunks as it is decompressed,
    // so that it never needs to be held whole. Throws as read() does, at the chunk where the
    // fault shows; consume may throw too.
    void stream(QStringView name, const std::function<void(const QByteArray &chunk)> &consume);

private:
    qint64 locate(QStringView name) const;
    void checkLayout(QByteArrayView bytes);

    zip *m_archive = nullptr;
    std::vector<qint64> m_declaredSizes; // by entry index
    qint64 m_bytesRead = 0;              // decompressed bytes of every entry read so far
};

// The entry name that a reference in a part points to: href is a URI reference (relative to the
// part's folder, or absolute from the container's root, percent-encoded, perhaps with a fragment)
// and fromPart the entry name of the part it appears in ("" for the container's root). Empty
// when the reference leads outside the container, such as a web address.
QString PackagePath(QStringView fromPart, QStringView href);

// Whether the reader's document type declaration (its DTD token) declares entities, general or
// parameter, internal or external. No document read here needs one, and their expansion is how a
// small part grows into gigabytes; the declaration is reported whole before any reference to it
// is read.
bool DeclaresEntities(const QXmlStreamReader &xml);

// Reads an entry as XML while it is decompressed: calls onToken with the reader on each token
// in turn, from StartDocument to EndDocument. The reader must only be looked at, not moved on
// (no readNext, readElementText or skipCurrentElement), and a run of text may come as several
// Characters tokens. Throws DamagedDocument for XML that is not well-formed or ends early, or
// that declares entities in a document type declaration, and whatever ZipArchive::read or
// onToken throws.
void ReadXmlEntry(ZipArchive &archive, QStringView name,
                  const std::function<void(const QXmlStreamReader &xml)> &onToken);
