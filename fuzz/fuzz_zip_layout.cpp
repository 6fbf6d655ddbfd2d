// The central directory of a ZIP container as ReadZipDirectory reads it, and the check that its
// entries lie apart, against a reference that compares every pair of entries: whatever the
// bytes, every entry read lies inside them before the directory, and the check finds an overlap
// exactly when two entries share a byte.
#include "fuzz_support.h"

#include "core/documents/zip_layout.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArrayView bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const std::optional<ZipDirectory> directory = ReadZipDirectory(bytes);
    if (!directory)
        return 0;
    FUZZ_CHECK(directory->offset >= 0 && directory->offset <= bytes.size(), "directory inside");
    bool apart = true;
    const std::vector<ZipDirectoryEntry> &entries = directory->entries;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const ZipDirectoryEntry &a = entries[i];
        FUZZ_CHECK(a.headerOffset >= 0 && a.headerOffset < a.dataEnd
                       && a.dataEnd <= directory->offset,
                   "an entry lies before the directory");
        FUZZ_CHECK(a.dataEnd - a.compressedSize > a.headerOffset, "its data after its header");
        for (std::size_t j = i + 1; j < entries.size(); ++j) {
            const ZipDirectoryEntry &b = entries[j];
            if (a.headerOffset < b.dataEnd && b.headerOffset < a.dataEnd)
                apart = false;
        }
    }
    FUZZ_CHECK(EntriesLieApart(*directory) == apart, "overlaps found as the reference finds them");
    return 0;
}
