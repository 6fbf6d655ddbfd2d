#include "core/documents/zip_archive.h"

#include "core/documents/document_text.h"
#include "core/documents/opened_file.h"
#include "core/documents/zip_layout.h"

#include <QUrl>
#include <QXmlStreamReader>

#include <zip.h>

#include <algorithm>
#include <memory>

using namespace Qt::StringLiterals;

DocumentError DamagedDocument()
{
    return DocumentError(u"the document is damaged"_s);
}

DocumentError TooLargeDocument()
{
    return DocumentError(u"the document is too large to open"_s);
}

ZipArchive::ZipArchive(QByteArrayView bytes)
{
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t *source
        = zip_source_buffer_create(bytes.data(), zip_uint64_t(bytes.size()), 0, &error);
    if (source)
        m_archive = zip_open_from_source(source, ZIP_RDONLY, &error);
    zip_error_fini(&error);
    if (!m_archive) {
        // On failure the source still belongs to us.
        if (source)
            zip_source_free(source);
        throw DamagedDocument();
    }
    checkLayout(bytes);
}

void ZipArchive::checkLayout(QByteArrayView bytes)
{
    // The central directory read here must be the one libzip reads: the same entries, names
    // and sizes.
    const std::optional<ZipDirectory> directory = ReadZipDirectory(bytes);
    const zip_int64_t count = zip_get_num_entries(m_archive, 0);
    if (!directory || count < 0 || std::size_t(count) != directory->entries.size()
        || !EntriesLieApart(*directory)) {
        zip_discard(m_archive);
        throw DamagedDocument();
    }
    qint64 total = 0;
    m_declaredSizes.reserve(directory->entries.size());
    for (zip_uint64_t index = 0; index < zip_uint64_t(count); ++index) {
        const ZipDirectoryEntry &entry = directory->entries[index];
        zip_stat_t stat;
        zip_stat_init(&stat);
        const char *name = zip_get_name(m_archive, index, ZIP_FL_ENC_RAW);
        if (!name || entry.name != name || zip_stat_index(m_archive, index, 0, &stat) != 0
            || !(stat.valid & ZIP_STAT_SIZE) || !(stat.valid & ZIP_STAT_COMP_SIZE)
            || stat.size != zip_uint64_t(entry.size)
            || stat.comp_size != zip_uint64_t(entry.compressedSize)) {
            zip_discard(m_archive);
            throw DamagedDocument();
        }
        m_declaredSizes.push_back(entry.size);
        total += entry.size;
    }
    // What the entries declare is what they may unpack to (stream() holds them to it), so a
    // container whose entries add up beyond the limit is refused before anything is unpacked.
    if (total > DocumentLimits::maxDocumentBytes) {
        zip_discard(m_archive);
        throw TooLargeDocument();
    }
}

ZipArchive::~ZipArchive()
{
    zip_discard(m_archive);
}

qint64 ZipArchive::locate(QStringView name) const
{
    const QByteArray utf8 = name.toUtf8();
    const zip_int64_t exact = zip_name_locate(m_archive, utf8.constData(), 0);
    return exact >= 0 ? exact : zip_name_locate(m_archive, utf8.constData(), ZIP_FL_NOCASE);
}

bool ZipArchive::contains(QStringView name) const
{
    return locate(name) >= 0;
}

void ZipArchive::stream(QStringView name, const std::function<void(const QByteArray &)> &consume)
{
    const qint64 index = locate(name);
    if (index < 0)
        throw DamagedDocument();
    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(
        zip_fopen_index(m_archive, zip_uint64_t(index), 0), &zip_fclose);
    if (!file) {
        const int code = zip_error_code_zip(zip_get_error(m_archive));
        if (code == ZIP_ER_NOPASSWD || code == ZIP_ER_WRONGPASSWD || code == ZIP_ER_ENCRNOTSUPP)
            throw DocumentError(u"the document is protected by a password"_s);
        throw DamagedDocument();
    }

    // The limits count what is decompressed, and an entry decompresses to no more than the size
    // it declares: one byte more and it is damaged. So an entry that declares more than the
    // limits leave is refused before anything of it is decompressed.
    const qint64 declared = m_declaredSizes[std::size_t(index)];
    if (declared
        > std::min(DocumentLimits::maxPartBytes, DocumentLimits::maxDocumentBytes - m_bytesRead))
        throw TooLargeDocument();
    qint64 entryBytes = 0;
    constexpr qint64 chunkBytes = 256 << 10;
    QByteArray chunk;
    for (;;) {
        // At the declared size, one byte more is asked for: there must be none.
        chunk.resize(qsizetype(std::clamp<qint64>(declared - entryBytes, 1, chunkBytes)));
        const zip_int64_t got = zip_fread(file.get(), chunk.data(), zip_uint64_t(chunk.size()));
        if (got < 0)
            throw DamagedDocument();
        if (got == 0)
            break;
        entryBytes += got;
        if (entryBytes > declared)
            throw DamagedDocument();
        chunk.resize(qsizetype(got));
        m_bytesRead += got;
        consume(chunk);
    }
}

QByteArray ZipArchive::read(QStringView name)
{
    QByteArray content;
    // One allocation: the entry never grows beyond its declared size, which stream() holds
    // within the limits before anything is decompressed. The pages are only touched as the
    // content arrives.
    const qint64 index = locate(name);
    if (index >= 0)
        content.reserve(
            qsizetype(std::min(m_declaredSizes[std::size_t(index)],
                               std::min(DocumentLimits::maxPartBytes,
                                        DocumentLimits::maxDocumentBytes - m_bytesRead))));
    stream(name, [&](const QByteArray &chunk) { content += chunk; });
    return content;
}

bool DeclaresEntities(const QXmlStreamReader &xml)
{
    return !xml.entityDeclarations().isEmpty() || xml.text().contains(u"<!ENTITY");
}

void ReadXmlEntry(ZipArchive &archive, QStringView name,
                  const std::function<void(const QXmlStreamReader &)> &onToken)
{
    QXmlStreamReader xml;
    bool ended = false;
    archive.stream(name, [&](const QByteArray &chunk) {
        xml.addData(chunk);
        // Tokens up to the end of the data so far; a token cut at the end comes whole with the
        // next chunk.
        while (!xml.atEnd()) {
            xml.readNext();
            if (xml.tokenType() == QXmlStreamReader::Invalid)
                break;
            if (xml.tokenType() == QXmlStreamReader::DTD && DeclaresEntities(xml))
                throw DamagedDocument();
            if (xml.tokenType() == QXmlStreamReader::EndDocument)
                ended = true;
            onToken(xml);
        }
        if (xml.hasError() && xml.error() != QXmlStreamReader::PrematureEndOfDocumentError)
            throw DamagedDocument();
    });
    if (!ended)
        throw DamagedDocument();
}

QString PackagePath(QStringView fromPart, QStringView href)
{
    QUrl base;
    base.setScheme(u"zip"_s);
    base.setPath(u'/' + fromPart.toString(), QUrl::DecodedMode);
    const QUrl target = base.resolved(QUrl(href.toString()));
    if (target.scheme() != u"zip" || !target.host().isEmpty())
        return {};
    QString path = target.path(QUrl::FullyDecoded);
    if (path.startsWith(u'/'))
        path.remove(0, 1);
    return path;
}
