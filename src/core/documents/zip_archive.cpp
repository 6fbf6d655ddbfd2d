#include "core/documents/zip_archive.h"

#include "core/documents/document_text.h"
#include "core/documents/opened_file.h"

#include <QUrl>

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

QByteArray ZipArchive::read(QStringView name)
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

    // The declared size only sizes the first allocation, and only up to a modest amount.
    const qint64 limit
        = std::min(DocumentLimits::maxPartBytes, DocumentLimits::maxDocumentBytes - m_bytesRead);
    zip_stat_t stat;
    zip_stat_init(&stat);
    QByteArray content;
    if (zip_stat_index(m_archive, zip_uint64_t(index), 0, &stat) == 0
        && (stat.valid & ZIP_STAT_SIZE))
        content.reserve(qsizetype(std::min<zip_uint64_t>(stat.size, 64 << 20)) + 1);

    constexpr qint64 chunk = 256 << 10;
    for (;;) {
        const qint64 room = limit - content.size();
        if (room <= 0) {
            // At the limit: one byte more means the entry is over it.
            char probe;
            const zip_int64_t more = zip_fread(file.get(), &probe, 1);
            if (more < 0)
                throw DamagedDocument();
            if (more > 0)
                throw TooLargeDocument();
            break;
        }
        const qsizetype before = content.size();
        const qint64 want = std::min(chunk, room);
        content.resize(before + qsizetype(want));
        const zip_int64_t got = zip_fread(file.get(), content.data() + before, zip_uint64_t(want));
        if (got < 0)
            throw DamagedDocument();
        content.resize(before + qsizetype(got));
        if (got == 0)
            break;
    }
    m_bytesRead += content.size();
    return content;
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
