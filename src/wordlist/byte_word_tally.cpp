#include "wordlist/byte_word_tally.h"

#include <limits>
#include <new>

namespace {
constexpr std::size_t InitialSlots = 1024;
} // namespace

ByteWordTally::ByteWordTally()
    : m_slots(InitialSlots)
    , m_mask(InitialSlots - 1)
{
}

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
    constexpr std::size_t limit = std::numeric_limits<std::uint32_t>::max();
    if (m_entries.size() >= limit || m_spellings.size() + length > limit)
        throw std::bad_alloc();
    m_entries.push_back({std::uint32_t(m_spellings.size()), std::uint32_t(length), frequency});
    m_spellings.append(word, length);
    m_slots[slot] = {std::uint32_t(hash >> 32), std::uint32_t(m_entries.size())};
    // Keep the table at most 70 % full, so that probes stay short.
    if (m_entries.size() * 10 > m_slots.size() * 7)
        grow();
}

void ByteWordTally::grow()
{
    std::vector<Slot> old = std::move(m_slots);
    m_slots.assign(old.size() * 2, Slot{});
    m_mask = m_slots.size() - 1;
    for (const Slot &moved : old) {
        if (moved.entry == 0)
            continue;
        std::size_t slot = Hash(spelling(m_entries[moved.entry - 1])) & m_mask;
        while (m_slots[slot].entry != 0)
            slot = (slot + 1) & m_mask;
        m_slots[slot] = moved;
    }
}
