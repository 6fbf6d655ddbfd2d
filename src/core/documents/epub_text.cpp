#include "core/documents/readers.h"

#include "core/documents/document_text.h"
#include "core/documents/html_text.h"
#include "core/documents/zip_archive.h"

#include <QHash>
#include <QSet>
#include <QXmlStreamReader>

#include <utility>

using namespace Qt::StringLiterals;

namespace {

// The entry name of the package document (the OPF): the first rootfile of
// META-INF/container.xml that is one, else the first rootfile.
QString PackageDocument(ZipArchive &archive)
{
    if (!archive.contains(u"META-INF/container.xml"))
        throw DamagedDocument();
    QString first;
    QString package;
    ReadXmlEntry(archive, u"META-INF/container.xml", [&](const QXmlStreamReader &xml) {
        if (!xml.isStartElement() || xml.name() != u"rootfile")
            return;
        const QString path = PackagePath(QString(), xml.attributes().value("full-path"_L1));
        if (path.isEmpty())
            return;
        if (first.isEmpty())
            first = path;
        if (package.isEmpty()
            && xml.attributes().value("media-type"_L1) == u"application/oebps-package+xml")
            package = path;
    });
    if (!package.isEmpty())
        return package;
    if (first.isEmpty())
        throw DamagedDocument();
    return first;
}

// The entries that META-INF/encryption.xml lists as encrypted.
QSet<QString> EncryptedEntries(ZipArchive &archive)
{
    QSet<QString> entries;
    if (!archive.contains(u"META-INF/encryption.xml"))
        return entries;
    ReadXmlEntry(archive, u"META-INF/encryption.xml", [&](const QXmlStreamReader &xml) {
        if (xml.isStartElement() && xml.name() == u"CipherReference")
            entries.insert(PackagePath(QString(), xml.attributes().value("URI"_L1)));
    });
    return entries;
}

bool IsContentDocument(QStringView mediaType)
{
    return mediaType == u"application/xhtml+xml" || mediaType == u"text/html";
}

// The entry names of the content documents the spine reads in order: linear items that are
// XHTML or HTML, without the EPUB 3 navigation document and the NCX.
QStringList ReadingOrder(ZipArchive &archive, const QString &packageDocument)
{
    struct Item
    {
        QString path;
        bool readable = false;
    };
    QHash<QString, Item> manifest;
    QStringList order;
    ReadXmlEntry(archive, packageDocument, [&](const QXmlStreamReader &xml) {
        if (!xml.isStartElement())
            return;
        const QXmlStreamAttributes attributes = xml.attributes();
        if (xml.name() == u"item") {
            const bool navigation = attributes.value("properties"_L1)
                                        .split(u' ', Qt::SkipEmptyParts)
                                        .contains(u"nav");
            manifest.insert(attributes.value("id"_L1).toString(),
                            {PackagePath(packageDocument, attributes.value("href"_L1)),
                             !navigation && IsContentDocument(attributes.value("media-type"_L1))});
        } else if (xml.name() == u"itemref" && attributes.value("linear"_L1) != u"no") {
            order.append(attributes.value("idref"_L1).toString());
        }
    });

    QStringList paths;
    for (const QString &id : order) {
        const auto item = manifest.constFind(id);
        if (item != manifest.cend() && item->readable && !item->path.isEmpty())
            paths.append(item->path);
    }
    return paths;
}

} // namespace

// The content documents in the spine's reading order, each read by HtmlText, one after the
// other on lines of their own. Items outside the linear reading order (linear="no"), the
// navigation document, the NCX and anything not XHTML or HTML are left out.
QString EpubText(QByteArrayView bytes, const OpenProgress &progress)
{
    ZipArchive archive(bytes);
    const QString packageDocument = PackageDocument(archive);
    if (!archive.contains(packageDocument))
        throw DamagedDocument();
    const QStringList documents = ReadingOrder(archive, packageDocument);
    const QSet<QString> encrypted = EncryptedEntries(archive);

    QString text;
    // Where the text of each content document read so far lies in the text: one that the spine
    // lists again gives the same text, which is copied instead of being read again.
    QHash<QString, std::pair<qsizetype, qsizetype>> placed;
    for (qsizetype i = 0; i < documents.size(); ++i) {
        if (progress && !progress(i, documents.size()))
            throw OpenCancelled{};
        if (encrypted.contains(documents[i]))
            throw DocumentError(u"the book is protected by DRM"_s);
        const qsizetype start = text.size();
        if (const auto earlier = placed.constFind(documents[i]); earlier != placed.cend()) {
            const QString again = text.sliced(earlier->first, earlier->second);
            text += again;
        } else {
            text += HtmlText(archive.read(documents[i]));
            placed.insert(documents[i], {start, text.size() - start});
        }
        if (!text.isEmpty() && !text.endsWith(u'\n'))
            text += u'\n';
        if (text.size() > DocumentLimits::maxDocumentBytes / 2)
            throw TooLargeDocument();
    }
    if (progress && !progress(documents.size(), documents.size()))
        throw OpenCancelled{};
    return text;
}
