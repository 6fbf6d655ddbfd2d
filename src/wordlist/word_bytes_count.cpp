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

using ByteTable = std::array<bool, 256>;

ByteTable separatorTable(const SeparatorSet &separators)
{
    ByteTable table{};
    for (int c = 0; c < 128; ++c)
        table[std::size_t(c)] = separators.contains(char16_t(c));
    return table;
}

void countWords(const unsigned char *p, const unsigned char *end, const ByteTable &separates,
                ByteWordTally &tally)
{
    for (;;) {
        while (p < end && separates[*p])
            ++p;
        if (p == end)
            return;
        const unsigned char *const start = p;
        FoldedHasher hasher;
        do {
            hasher.add(*p);
            ++p;
        } while (p < end && !separates[*p]);
        tally.count(reinterpret_cast<const char *>(start), std::size_t(p - start), hasher.value());
    }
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

void countPart(QByteArrayView text, qsizetype from, qsizetype to, const ByteTable &separates,
               WordBytesCount &result)
{
    const auto *data = reinterpret_cast<const unsigned char *>(text.data());
    const QByteArrayView part = text.sliced(from, to - from);
    result.validUtf8 = part.isValidUtf8();
    result.utf8LineBreaks = result.validUtf8 && hasUtf8LineBreaks(data + from, data + to);
    result.spaceSeparatedWords
        = SpaceSeparatedRuns(data + from, data + to, from == 0 || divides(data[from - 1]));
    countWords(data + from, data + to, separates, result.tally);
}

} // namespace

int WordBytesCountParts(qsizetype bytes)
{
    const qsizetype cores = std::max(1u, std::thread::hardware_concurrency());
    return int(std::clamp(bytes / MinimumPartBytes, qsizetype(1), cores));
}

WordBytesCount CountWordBytes(QByteArrayView bytes, const SeparatorSet &separators, int parts)
{
    const ByteTable separates = separatorTable(separators);

    // Part k ends right after the first separator at or past k/parts of the text.
    std::vector<qsizetype> cuts{0};
    for (int k = 1; k < parts; ++k) {
        qsizetype at = std::max(cuts.back(), bytes.size() * k / parts);
        while (at < bytes.size() && !separates[static_cast<unsigned char>(bytes[at])])
            ++at;
        cuts.push_back(std::min(at + 1, bytes.size()));
    }
    cuts.push_back(bytes.size());

    std::vector<WordBytesCount> counts(cuts.size() - 1);
    std::vector<std::exception_ptr> failures(counts.size());
    {
        // A part that fails (out of memory) fails the count, once every part has ended.
        const auto count = [&](std::size_t k) {
            try {
                countPart(bytes, cuts[k], cuts[k + 1], separates, counts[k]);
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

    WordBytesCount whole = std::move(counts.front());
    for (std::size_t k = 1; k < counts.size(); ++k) {
        whole.tally.append(counts[k].tally);
        whole.spaceSeparatedWords += counts[k].spaceSeparatedWords;
        whole.validUtf8 = whole.validUtf8 && counts[k].validUtf8;
        whole.utf8LineBreaks = whole.utf8LineBreaks || counts[k].utf8LineBreaks;
    }
    whole.utf8LineBreaks = whole.utf8LineBreaks && whole.validUtf8;
    return whole;
}
