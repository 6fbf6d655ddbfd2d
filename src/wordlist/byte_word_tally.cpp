#include "wordlist/byte_word_tally.h"

#include <limits>
#include <new>

std::uint64_t ByteWordTally::Hash(QByteArrayView word)
{
    FoldedHasher hasher;
    for (const char byte : word)
        hasher.add(char16_t(static_cast<unsigned char>(byte)));
    return hasher.value();
}

void ByteWordTally::append(const ByteWordTally &later)
{
    for (const Entry &entry : later.m_entries) {
        const QByteArrayView word = later.spelling(entry);
        add(word.data(), entry.length, Hash(word), entry.frequency);
    }
}

void ByteWordTally::insert(std::size_t slot, std::uint64_t hash, const char *word,
                           std::size_t length, qint64 frequency)
{
    if (m_spellings.size() + length > std::numeric_limits<std::uint32_t>::max())
        throw std::bad_alloc();
    m_entries.push_back({std::uint32_t(m_spellings.size()), std::uint32_t(length), frequency});
    m_spellings.append(word, length);
    m_index.insert(slot, hash, m_entries.size() - 1,
                   [this](std::size_t entry) { return Hash(spelling(m_entries[entry])); });
}
