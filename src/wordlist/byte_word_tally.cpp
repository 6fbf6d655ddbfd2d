/*
 * Implements the out-of-line parts of ByteWordTally: the bounded-read hash, merging a later tally,
 * and inserting a new entry with its spelling appended to the shared string.
 */
#include "wordlist/byte_word_tally.h"

#include <limits>
#include <new>

std::uint64_t ByteWordTally::Hash(QByteArrayView word)
{
    const auto *bytes = reinterpret_cast<const unsigned char *>(word.data());
    const std::size_t length = std::size_t(word.size());
    std::uint64_t h = hashStart(length);
    std::size_t i = 0;
    for (; i + 8 <= length; i += 8)
        h = hashStep(h, load(bytes + i), ~std::uint64_t(0));
    // Here 1 to 7 bytes remain. For length 11, i is 8 and three bytes remain, so the mask is (1 <<
    // 24) - 1 and only those three bytes enter the hash.
    if (i < length) {
        // The last bytes one by one: nothing past the word is read.
        std::uint64_t last = 0;
        for (std::size_t j = i; j < length; ++j)
            last |= std::uint64_t(bytes[j]) << (8 * (j - i));
        h = hashStep(h, last, (std::uint64_t(1) << (8 * (length - i))) - 1);
    }
    return hashEnd(h);
}

void ByteWordTally::append(const ByteWordTally &later)
{
    for (const Entry &entry : later.m_entries) {
        const QByteArrayView word = later.spelling(entry);
        // Entries store no hash, so each later word is hashed again from its spelling before add()
        // merges it.
        add(word.data(), entry.length, Hash(word), entry.frequency);
    }
}

void ByteWordTally::insert(std::size_t slot, std::uint64_t hash, const char *word,
                           std::size_t length, qint64 frequency)
{
    // Entry offsets and lengths are 32-bit, so spellings growing past 2^32 - 1 bytes in total are
    // refused as out of memory.
    if (m_spellings.size() + length > std::numeric_limits<std::uint32_t>::max())
        throw std::bad_alloc();
    m_entries.push_back({std::uint32_t(m_spellings.size()), std::uint32_t(length), frequency});
    m_spellings.append(word, length);
    // The index gets a way to recompute any entry's hash from its stored spelling.
    m_index.insert(slot, hash, m_entries.size() - 1,
                   [this](std::size_t entry) { return Hash(spelling(m_entries[entry])); });
}
