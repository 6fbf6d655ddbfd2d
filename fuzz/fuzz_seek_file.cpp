// The seek list reader against a reference that cuts the bytes into lines first and decodes
// each line after: valid UTF-8 files as UTF-8, any other file in the ANSI code page. A list
// written by the program and read again gives the same entries.
#include "fuzz_support.h"

#include "core/common/line_ends.h"
#include "core/common/text_decoding.h"
#include "core/seeklist/seek_file.h"

namespace {

QStringList ReferenceEntries(const QByteArray &bytes)
{
    const bool utf8 = bytes.isValidUtf8();
    const auto decode
        = [&](const QByteArray &line) { return utf8 ? QString::fromUtf8(line) : DecodeAnsi(line); };
    QStringList entries;
    QByteArray line;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const char c = bytes[i];
        if (c == '\r' || c == '\n') {
            entries.append(decode(line));
            line.clear();
            if (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n')
                ++i;
        } else {
            line += c;
        }
    }
    if (!line.isEmpty())
        entries.append(decode(line));
    return entries;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const QStringList entries = SeekEntriesFromBytes(bytes);
    FUZZ_CHECK(entries == ReferenceEntries(bytes), "entries");
    FUZZ_CHECK(SeekEntriesFromBytes(LinesWithCrLf(entries)) == entries, "saved and read");
    return 0;
}
