#pragma once

// Tests make the ZIP containers of their fixture documents with libzip; link the test with
// PkgConfig::QUENBY_TEST_ZIP (tests/CMakeLists.txt).

#include <QByteArray>
#include <QList>
#include <QString>

#include <zip.h>

#include <algorithm>
#include <cstring>
#include <stdexcept>

// One entry of a container: stored (as a `mimetype` entry must be) or deflated.
struct ZipEntry
{
    QString name;
    QByteArray data;
    bool deflated = true;
};

namespace ZipWriterDetail {

// An entry of `size` zero bytes, made as libzip reads it, so no buffer of that size exists.
struct Zeros
{
    zip_uint64_t size = 0;
    zip_uint64_t position = 0;
    zip_error_t error{};
};

inline zip_int64_t ZerosSource(void *state, void *data, zip_uint64_t length, zip_source_cmd_t cmd)
{
    auto *zeros = static_cast<Zeros *>(state);
    switch (cmd) {
    case ZIP_SOURCE_OPEN:
        zeros->position = 0;
        return 0;
    case ZIP_SOURCE_READ: {
        const zip_uint64_t n = std::min(length, zeros->size - zeros->position);
        std::memset(data, 0, n);
        zeros->position += n;
        return zip_int64_t(n);
    }
    case ZIP_SOURCE_CLOSE:
        return 0;
    case ZIP_SOURCE_STAT: {
        auto *stat = static_cast<zip_stat_t *>(data);
        zip_stat_init(stat);
        stat->size = zeros->size;
        stat->valid |= ZIP_STAT_SIZE;
        return sizeof(zip_stat_t);
    }
    case ZIP_SOURCE_ERROR:
        return zip_error_to_data(&zeros->error, data, length);
    case ZIP_SOURCE_FREE:
        zip_error_fini(&zeros->error);
        delete zeros;
        return 0;
    case ZIP_SOURCE_SUPPORTS:
        return zip_source_make_command_bitmap(ZIP_SOURCE_OPEN, ZIP_SOURCE_READ, ZIP_SOURCE_CLOSE,
                                              ZIP_SOURCE_STAT, ZIP_SOURCE_ERROR, ZIP_SOURCE_FREE,
                                              -1);
    default:
        return -1;
    }
}

inline void Check(bool ok, const char *what)
{
    if (!ok)
        throw std::runtime_error(what);
}

} // namespace ZipWriterDetail

// The bytes of a ZIP container holding the entries in this order, plus, if zeroEntry is not
// empty, an entry of that name with zeroBytes zero bytes, deflated at the fastest level (a
// ZIP bomb when zeroBytes is large: it compresses about a thousand to one).
inline QByteArray ZipBytes(const QList<ZipEntry> &entries, const QString &zeroEntry = {},
                           qint64 zeroBytes = 0)
{
    using namespace ZipWriterDetail;
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t *buffer = zip_source_buffer_create(nullptr, 0, 0, &error);
    Check(buffer, "zip buffer");
    zip_t *archive = zip_open_from_source(buffer, ZIP_TRUNCATE, &error);
    Check(archive, "zip open");
    zip_source_keep(buffer);

    const auto add
        = [&](const QString &name, zip_source_t *source, zip_int32_t method, zip_uint32_t level) {
              Check(source, "zip source");
              const zip_int64_t index = zip_file_add(archive, name.toUtf8().constData(), source,
                                                     ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE);
              Check(index >= 0, "zip add");
              Check(zip_set_file_compression(archive, zip_uint64_t(index), method, level) == 0,
                    "zip compression");
          };
    for (const ZipEntry &entry : entries)
        add(entry.name,
            zip_source_buffer(archive, entry.data.constData(), zip_uint64_t(entry.data.size()), 0),
            entry.deflated ? ZIP_CM_DEFLATE : ZIP_CM_STORE, 0);
    if (!zeroEntry.isEmpty())
        add(zeroEntry,
            zip_source_function(archive, ZerosSource, new Zeros{zip_uint64_t(zeroBytes), 0, {}}),
            ZIP_CM_DEFLATE, 1);
    Check(zip_close(archive) == 0, "zip close");

    QByteArray bytes;
    Check(zip_source_open(buffer) == 0, "zip reopen");
    zip_source_seek(buffer, 0, SEEK_END);
    bytes.resize(qsizetype(zip_source_tell(buffer)));
    zip_source_seek(buffer, 0, SEEK_SET);
    Check(zip_source_read(buffer, bytes.data(), zip_uint64_t(bytes.size())) == bytes.size(),
          "zip read back");
    zip_source_close(buffer);
    zip_source_free(buffer);
    zip_error_fini(&error);
    return bytes;
}
