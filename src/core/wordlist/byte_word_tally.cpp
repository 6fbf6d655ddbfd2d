/*
 * Hashes words, looks them up, merges a later tally and stores new words for ByteWordTally. Each
 * record points by offset into one shared spelling string, and the index maps hashes to record
 * numbers; a hash hit counts only once length and bytes agree. Merging feeds every later record
 * through add, so its occurrence numbers run on after this tally's.
 */
#include "core/wordlist/byte_word_tally.h"

#include <algorithm>
#include <limits>
#include <new>
#include <numeric>

std::uint64_t ByteWordTally::Hash(QByteArrayView word)
{
    const auto *bytes = reinterpret_cast<const unsigned char *>(word.data());
    const std::size_t length = std::size_t(word.size());
    std::uint64_t h = hashStart(length);
    std::size_t i = 0;
    for (; i + 8 <= length; i += 8)
        h = hashStep(h, load(bytes + i), ~std::uint64_t(0));
    if (i < length) {
        // The last bytes one by one: nothing past the word is read.
        std::uint64_t last = 0;
        for (std::size_t j = i; j < length; ++j)
            last |= std::uint64_t(bytes[j]) << (8 * (j - i));
        // The mask drops what the OR of 0x20 would set in bytes past the word, so this equals
        // HashReadingAhead: with 11 bytes, 3 remain and the mask is 0xFFFFFF.
        h = hashStep(h, last, (std::uint64_t(1) << (8 * (length - i))) - 1);
    }
    return hashEnd(h);
}

std::uint64_t ByteWordTally::Head(QByteArrayView word)
{
    std::uint64_t head = 0;
    for (qsizetype i = 0; i < std::min<qsizetype>(word.size(), 8); ++i)
        head |= std::uint64_t(static_cast<unsigned char>(word[i])) << (8 * i);
    return head;
}

std::vector<ByteWordTally::Entry> ByteWordTally::entries() const
{
    std::vector<Entry> entries;
    entries.reserve(m_records.size());
    for (const Record &record : m_records)
        entries.push_back({record.start, record.length, record.frequency, record.latest});
    return entries;
}

std::optional<ByteWordTally::Entry> ByteWordTally::find(QByteArrayView word) const
{
    const std::optional<std::size_t> index = indexOf(word);
    if (!index)
        return std::nullopt;
    return entry(*index);
}

std::optional<std::size_t> ByteWordTally::indexOf(QByteArrayView word) const
{
    const std::size_t length = std::size_t(word.size());
    // Unlike add, there is no head shortcut: a stored word of the same length matches when compare
    // finds it the same or equal under folding.
    const auto probe = m_index.find(Hash(word), [&](std::size_t entry) {
        const Record &record = m_records[entry];
        return record.length == length
            && compare(m_spellings.data() + record.start, word.data(), length) != Match::Different;
    });
    if (probe.entry == WordIndex::NotFound)
        return std::nullopt;
    return probe.entry;
}

void ByteWordTally::append(ByteWordTally &&later)
{
    appendMapped(std::move(later));
}

std::vector<std::uint32_t> ByteWordTally::appendMapped(ByteWordTally &&later)
{
    std::vector<std::uint32_t> entryOf(later.m_records.size());
    if (m_records.empty()) {
        // An empty tally takes the later one whole, so entry i stays entry i.
        std::iota(entryOf.begin(), entryOf.end(), 0u);
        *this = std::move(later);
        return entryOf;
    }
    // The later occurrences are numbered on from this tally's.
    const qint64 before = m_occurrences;
    for (std::size_t i = 0; i < later.m_records.size(); ++i) {
        const Record &record = later.m_records[i];
        entryOf[i] = std::uint32_t(add(later.m_spellings.data() + record.start, record.length,
                                       Hash(later.spelling({record.start, record.length})),
                                       record.head, record.frequency, before + record.latest));
    }
    return entryOf;
}

void ByteWordTally::insert(std::size_t slot, std::uint64_t hash, const char *word,
                           std::size_t length, std::uint64_t head, qint64 frequency, qint64 latest)
{
    // Offsets and lengths are stored as 32 bits; a spelling store that would pass that limit
    // throws before anything changes.
    if (m_spellings.size() + length > std::numeric_limits<std::uint32_t>::max())
        throw std::bad_alloc();
    m_records.push_back(
        {head, frequency, std::uint32_t(m_spellings.size()), std::uint32_t(length), latest});
    m_spellings.append(word, length);
    // The index is given a way to get any record's hash again from its stored spelling.
    m_index.insert(slot, hash, m_records.size() - 1, [this](std::size_t entry) {
        const Record &record = m_records[entry];
        return Hash(QByteArrayView(m_spellings.data() + record.start, qsizetype(record.length)));
    });
}
