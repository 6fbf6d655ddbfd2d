/*
 * Reads a ZIP container's central directory straight from its bytes, so that ZipArchive can hold
 * libzip's view of the entries against it. FindDirectory scans back from the end for the end
 * record and defers to the ZIP64 records when one of its fields is saturated. ReadZipDirectory
 * then walks each listed entry, widening saturated fields from its ZIP64 extra field. It follows
 * each entry to its local header to find where the entry's compressed data ends. EntriesLieApart
 * checks that these spans, from local header to data end, do not overlap and end before the
 * directory. Any inconsistency gives nullopt rather than a partial directory.
 */
#include "core/documents/zip_layout.h"

#include <algorithm>
#include <cstring>
#include <limits>

namespace {

constexpr quint32 LocalHeaderSignature = 0x04034b50;
constexpr quint32 DirectoryEntrySignature = 0x02014b50;
constexpr quint32 DirectoryEndSignature = 0x06054b50;
constexpr quint32 Zip64EndSignature = 0x06064b50;
constexpr quint32 Zip64LocatorSignature = 0x07064b50;

// Fixed parts of each record, before its variable-length name, extra field or comment.
constexpr qint64 LocalHeaderBytes = 30;
constexpr qint64 DirectoryEntryBytes = 46;
constexpr qint64 DirectoryEndBytes = 22;
constexpr qint64 Zip64EndBytes = 56;
constexpr qint64 Zip64LocatorBytes = 20;
// The comment length is a 16-bit field, so an end record lies at most this far before the fixed
// part's end.
constexpr qint64 MaxCommentBytes = 0xffff;

// Little-endian fields of bytes, read only where they lie inside.
class Fields
{
public:
    explicit Fields(QByteArrayView bytes)
        : m_bytes(bytes)
    {
    }

    // Compares length with what remains after at instead of computing at + length, so large values
    // cannot overflow. With size 100, at 90 and length 20, the check is 20 <= 10, which fails.
    bool has(qint64 at, qint64 length) const
    {
        return at >= 0 && length >= 0 && at <= m_bytes.size() && length <= m_bytes.size() - at;
    }

    // Does no bounds check of its own; callers first establish the range with has() or a bound
    // derived from it. Bytes 50 4b 03 04 give 0x04034b50.
    quint64 read(qint64 at, int width) const
    {
        quint64 value = 0;
        for (int i = width - 1; i >= 0; --i)
            value = (value << 8) | quint8(m_bytes[at + i]);
        return value;
    }
    quint16 u16(qint64 at) const { return quint16(read(at, 2)); }
    quint32 u32(qint64 at) const { return quint32(read(at, 4)); }
    quint64 u64(qint64 at) const { return read(at, 8); }

    QByteArrayView view(qint64 at, qint64 length) const { return m_bytes.sliced(at, length); }

private:
    QByteArrayView m_bytes;
};

// A 64-bit count, offset or size that fits the container's arithmetic.
std::optional<qint64> Checked(quint64 value)
{
    // Capping at a quarter of the qint64 range lets a few such values be added, as offset plus
    // size is, without overflow.
    if (value > quint64(std::numeric_limits<qint64>::max() / 4))
        return std::nullopt;
    return qint64(value);
}

// Where the directory lies and how many entries it lists, from its end record (and the ZIP64
// end record where the end record defers to it).
struct DirectoryPlace
{
    qint64 offset = 0;
    qint64 size = 0;
    qint64 count = 0;
};

std::optional<DirectoryPlace> ReadZip64End(const Fields &fields, qint64 endAt)
{
    // The ZIP64 locator lies directly before the end record; its 64-bit field at +8 is the offset
    // of the ZIP64 end record.
    const qint64 locatorAt = endAt - Zip64LocatorBytes;
    if (!fields.has(locatorAt, Zip64LocatorBytes) || fields.u32(locatorAt) != Zip64LocatorSignature)
        return std::nullopt;
    const std::optional<qint64> recordAt = Checked(fields.u64(locatorAt + 8));
    if (!recordAt || !fields.has(*recordAt, Zip64EndBytes)
        || fields.u32(*recordAt) != Zip64EndSignature)
        return std::nullopt;
    // The ZIP64 end record's entry count, directory size and directory offset, each rejected if
    // beyond Checked's cap.
    const std::optional<qint64> count = Checked(fields.u64(*recordAt + 32));
    const std::optional<qint64> size = Checked(fields.u64(*recordAt + 40));
    const std::optional<qint64> offset = Checked(fields.u64(*recordAt + 48));
    if (!count || !size || !offset)
        return std::nullopt;
    return DirectoryPlace{*offset, *size, *count};
}

// The end record nearest the end of the bytes whose comment fits before it.
std::optional<DirectoryPlace> FindDirectory(const Fields &fields, qint64 total)
{
    // With total 1000, at runs from 978 down to 0; in a large file the search stops once no
    // comment could be long enough.
    const qint64 lowest = std::max<qint64>(0, total - DirectoryEndBytes - MaxCommentBytes);
    for (qint64 at = total - DirectoryEndBytes; at >= lowest; --at) {
        // A signature whose declared comment would run past the end is skipped, so the first match
        // found from the end that fits is used.
        if (fields.u32(at) != DirectoryEndSignature
            || at + DirectoryEndBytes + fields.u16(at + 20) > total)
            continue;
        const quint16 count = fields.u16(at + 10);
        const quint32 size = fields.u32(at + 12);
        const quint32 offset = fields.u32(at + 16);
        // Any field at its all-ones value defers entirely to the ZIP64 records; if they are
        // missing, the directory is not found.
        if (count == 0xffff || size == 0xffffffff || offset == 0xffffffff)
            return ReadZip64End(fields, at);
        return DirectoryPlace{offset, size, count};
    }
    return std::nullopt;
}

// The ZIP64 extra field of a directory entry replaces, in this order, each of the uncompressed
// size, the compressed size and the local header offset that is stored as all ones.
bool ReadZip64Extra(const Fields &fields, qint64 extraAt, qint64 extraLength,
                    ZipDirectoryEntry &entry, bool wideSize, bool wideCompressed, bool wideOffset)
{
    // The extra field is a run of blocks, each a 16-bit id and length followed by its data.
    for (qint64 at = extraAt; at + 4 <= extraAt + extraLength;) {
        const quint16 id = fields.u16(at);
        const qint64 length = fields.u16(at + 2);
        if (at + 4 + length > extraAt + extraLength)
            return false;
        // Block id 1 is the ZIP64 extended information; only the first such block is used.
        if (id == 0x0001) {
            qint64 field = at + 4;
            const auto next = [&](qint64 &value) {
                if (field + 8 > at + 4 + length)
                    return false;
                const std::optional<qint64> wide = Checked(fields.u64(field));
                field += 8;
                if (!wide)
                    return false;
                value = *wide;
                return true;
            };
            // Only the flagged fields are read, in this order. A block too short for them, or
            // holding a value over Checked's cap, fails.
            return (!wideSize || next(entry.size))
                && (!wideCompressed || next(entry.compressedSize))
                && (!wideOffset || next(entry.headerOffset));
        }
        at += 4 + length;
    }
    // No ZIP64 block is acceptable only when no field needed widening.
    return !wideSize && !wideCompressed && !wideOffset;
}

} // namespace

std::optional<ZipDirectory> ReadZipDirectory(QByteArrayView bytes)
{
    const Fields fields(bytes);
    const qint64 total = bytes.size();
    if (total < DirectoryEndBytes)
        return std::nullopt;
    const std::optional<DirectoryPlace> place = FindDirectory(fields, total);
    // Every entry takes at least its fixed part, so a count beyond what fits is a lie.
    if (!place || !fields.has(place->offset, place->size)
        || place->count > place->size / DirectoryEntryBytes)
        return std::nullopt;

    ZipDirectory directory;
    directory.offset = place->offset;
    // The count was bounded by the directory's size over 46 bytes, so this reservation stays
    // proportional to the input.
    directory.entries.reserve(std::size_t(place->count));
    const qint64 end = place->offset + place->size;
    qint64 at = place->offset;
    for (qint64 i = 0; i < place->count; ++i) {
        // Each entry's fixed part must lie within the directory's span and start with the entry
        // signature.
        if (at + DirectoryEntryBytes > end || fields.u32(at) != DirectoryEntrySignature)
            return std::nullopt;
        const qint64 nameLength = fields.u16(at + 28);
        const qint64 extraLength = fields.u16(at + 30);
        const qint64 commentLength = fields.u16(at + 32);
        const qint64 next = at + DirectoryEntryBytes + nameLength + extraLength + commentLength;
        if (next > end)
            return std::nullopt;
        ZipDirectoryEntry entry;
        // Kept as raw bytes, to match the raw name libzip reports.
        entry.name = fields.view(at + DirectoryEntryBytes, nameLength).toByteArray();
        entry.compressedSize = fields.u32(at + 20);
        entry.size = fields.u32(at + 24);
        entry.headerOffset = fields.u32(at + 42);
        // Each flag says whether that 32-bit field was saturated and must come from the ZIP64
        // block.
        if (!ReadZip64Extra(fields, at + DirectoryEntryBytes + nameLength, extraLength, entry,
                            entry.size == 0xffffffff, entry.compressedSize == 0xffffffff,
                            entry.headerOffset == 0xffffffff))
            return std::nullopt;

        // The data begins after the local header's own name and extra field.
        const qint64 header = entry.headerOffset;
        if (!fields.has(header, LocalHeaderBytes) || fields.u32(header) != LocalHeaderSignature)
            return std::nullopt;
        // Uses the local header's own name and extra lengths (offsets 26 and 28), which may differ
        // from the directory's.
        const qint64 dataStart
            = header + LocalHeaderBytes + fields.u16(header + 26) + fields.u16(header + 28);
        // Written as a subtraction to avoid overflow. With the directory at 5000, data starting at
        // 4900 and 150 compressed bytes, 150 > 100, so the entry is refused.
        if (entry.compressedSize > directory.offset - dataStart)
            return std::nullopt;
        entry.dataEnd = dataStart + entry.compressedSize;
        directory.entries.push_back(std::move(entry));
        at = next;
    }
    return directory;
}

bool EntriesLieApart(const ZipDirectory &directory)
{
    std::vector<std::pair<qint64, qint64>> spans;
    spans.reserve(directory.entries.size());
    for (const ZipDirectoryEntry &entry : directory.entries) {
        // Each span must be non-empty, start at a non-negative offset and end no later than the
        // directory.
        if (entry.headerOffset < 0 || entry.dataEnd > directory.offset
            || entry.dataEnd <= entry.headerOffset)
            return false;
        spans.emplace_back(entry.headerOffset, entry.dataEnd);
    }
    // After sorting by start, two entries overlap exactly when one starts before the previous one
    // ends. For example, spans [0,120) and [100,300) overlap because 100 < 120.
    std::sort(spans.begin(), spans.end());
    for (std::size_t i = 1; i < spans.size(); ++i)
        if (spans[i].first < spans[i - 1].second)
            return false;
    return true;
}
