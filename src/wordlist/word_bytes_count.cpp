#include "wordlist/word_bytes_count.h"

#include "wordlist/space_separated_runs.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <exception>
#include <thread>
#include <vector>

namespace {

constexpr qsizetype MinimumPartBytes = 4 << 20;

// What a byte is to the word loop.
enum ByteKind : unsigned char { WordByte, SeparatorByte, NulByte };
using ByteTable = std::array<ByteKind, 256>;

ByteTable byteTable(const SeparatorSet &separators)
{
    ByteTable table{};
    for (int c = 0; c < 128; ++c)
        table[std::size_t(c)] = separators.contains(char16_t(c)) ? SeparatorByte : WordByte;
    table[0] = NulByte; // the text ends before it
    return table;
}

// Counts the words up to the end or the first NUL and returns where it stopped; nonAscii
// collects the bits of every word byte, and every byte from 0x80 up is a word byte. Memory is
// readable up to readableEnd, which may lie past end.
const unsigned char *countWords(const unsigned char *p, const unsigned char *end,
                                const unsigned char *readableEnd, const ByteTable &kind,
                                ByteWordTally &tally, unsigned char &nonAscii)
{
    unsigned char bits = 0;
    for (;;) {
        while (p < end && kind[*p] == SeparatorByte)
            ++p;
        if (p == end || kind[*p] == NulByte)
            break;
        const unsigned char *const start = p;
        do {
            bits |= *p;
            ++p;
        } while (p < end && kind[*p] == WordByte);
        const std::size_t length = std::size_t(p - start);
        const std::uint64_t hash
            = std::size_t(readableEnd - start) >= ((length + 7) & ~std::size_t(7))
            ? ByteWordTally::HashReadingAhead(start, length)
            : ByteWordTally::Hash(QByteArrayView(start, qsizetype(length)));
        const std::uint64_t head = std::size_t(readableEnd - start) >= 8
            ? ByteWordTally::HeadReadingAhead(start, length)
            : ByteWordTally::Head(QByteArrayView(start, qsizetype(length)));
        tally.count(reinterpret_cast<const char *>(start), length, hash, head);
    }
    nonAscii = bits & 0x80;
    return p;
}

bool divides(unsigned char c)
{
    return c == ' ' || c == '\r' || c == '\n';
}

bool hasUtf8LineBreaks(const unsigned char *p, const unsigned char *end)
{
    // U+2028 and U+2029 are E2 80 A8 and E2 80 A9; U+FDD0 and U+FDD1 are EF B7 90 and EF B7 91.
    for (const unsigned char lead : {0xE2, 0xEF}) {
        const unsigned char second = lead == 0xE2 ? 0x80 : 0xB7;
        const unsigned char third = lead == 0xE2 ? 0xA8 : 0x90;
        for (const unsigned char *at = p; end - at >= 3; ++at) {
            at = static_cast<const unsigned char *>(std::memchr(at, lead, std::size_t(end - at)));
            if (!at || end - at < 3)
                break;
            if (at[1] == second && (at[2] == third || at[2] == third + 1))
                return true;
        }
    }
    return false;
}

struct PartCount
{
    WordBytesCount count;
    qsizetype nul = -1; // where the first NUL of the part is
};

void countPart(QByteArrayView bytes, qsizetype from, qsizetype to, const ByteTable &kind,
               PartCount &result)
{
    const auto *data = reinterpret_cast<const unsigned char *>(bytes.data());
    unsigned char nonAscii = 0;
    const unsigned char *const stop = countWords(data + from, data + to, data + bytes.size(), kind,
                                                 result.count.tally, nonAscii);
    const qsizetype counted = stop - data;
    if (counted < to)
        result.nul = counted;
    result.count.spaceSeparatedWords
        = SpaceSeparatedRuns(data + from, stop, from == 0 || divides(data[from - 1]));
    // ASCII needs no further look; what follows a NUL was not looked at.
    const qsizetype checkFrom = nonAscii ? from : counted;
    result.count.validUtf8 = bytes.sliced(checkFrom, to - checkFrom).isValidUtf8();
    result.count.utf8LineBreaks
        = nonAscii && result.count.validUtf8 && hasUtf8LineBreaks(data + from, stop);
}

} // namespace

int WordBytesCountParts(qsizetype bytes)
{
    const qsizetype cores = std::max(1u, std::thread::hardware_concurrency());
    return int(std::clamp(bytes / MinimumPartBytes, qsizetype(1), cores));
}

WordBytesCount CountWordBytes(QByteArrayView bytes, const SeparatorSet &separators, int parts)
{
    const ByteTable kind = byteTable(separators);

    // Part k ends right after the first separator at or past k/parts of the text.
    std::vector<qsizetype> cuts{0};
    for (int k = 1; k < parts; ++k) {
        qsizetype at = std::max(cuts.back(), bytes.size() * k / parts);
        while (at < bytes.size() && kind[static_cast<unsigned char>(bytes[at])] != SeparatorByte)
            ++at;
        cuts.push_back(std::min(at + 1, bytes.size()));
    }
    cuts.push_back(bytes.size());

    std::vector<PartCount> counts(cuts.size() - 1);
    std::vector<std::exception_ptr> failures(counts.size());
    {
        // A part that fails (out of memory) fails the count, once every part has ended.
        const auto count = [&](std::size_t k) {
            try {
                countPart(bytes, cuts[k], cuts[k + 1], kind, counts[k]);
            } catch (...) {
                failures[k] = std::current_exception();
            }
        };
        std::vector<std::jthread> helpers;
        for (std::size_t k = 1; k < counts.size(); ++k)
            helpers.emplace_back(count, k);
        count(0);
    }
    for (const std::exception_ptr &failure : failures) {
        if (failure)
            std::rethrow_exception(failure);
    }

    // The text ends at the first NUL: the parts after it only tell whether the file is UTF-8.
    WordBytesCount whole;
    bool ended = false;
    for (PartCount &part : counts) {
        whole.validUtf8 = whole.validUtf8 && part.count.validUtf8;
        if (ended)
            continue;
        whole.tally.append(part.count.tally);
        whole.spaceSeparatedWords += part.count.spaceSeparatedWords;
        whole.utf8LineBreaks = whole.utf8LineBreaks || part.count.utf8LineBreaks;
        if (part.nul >= 0) {
            whole.textBytes = part.nul;
            ended = true;
        }
    }
    if (!ended)
        whole.textBytes = bytes.size();
    whole.utf8LineBreaks = whole.utf8LineBreaks && whole.validUtf8;
    return whole;
}
