/*
 * An open-addressing hash table with linear probing, with its words kept both as views and as
 * copied UTF-16 units in one key store. Each slot holds the upper 32 bits of a word's hash and a
 * 1-based index into the entries, with 0 marking an empty slot. find probes from the slot picked
 * by the low hash bits, and insert fills the slot it is given. When the table passes 70 % load,
 * grow doubles it and places every entry again, so the slot count stays a power of two and masking
 * can stand in for a modulo.
 */
#include "wordlist/word_tally.h"

#include <limits>
#include <new>

namespace {
// Must be a power of two, because the mask is this value minus one.
constexpr std::size_t InitialSlots = 1024;
} // namespace

std::uint64_t FoldedWordHash(QStringView word)
{
    FoldedHasher hasher;
    for (const QChar c : word)
        hasher.add(c.unicode());
    return hasher.value();
}

WordTally::WordTally()
    : m_slots(InitialSlots)
    , m_mask(InitialSlots - 1)
{
}

const WordCount *WordTally::find(QStringView word) const
{
    const std::uint64_t hash = FoldedWordHash(word);
    // The loop ends because the load cap always leaves an empty slot; with mask 1023 a probe
    // starting at 1023 wraps to 0.
    for (std::size_t slot = hash & m_mask;; slot = (slot + 1) & m_mask) {
        const Slot &candidate = m_slots[slot];
        if (candidate.entry == 0)
            return nullptr;
        // The stored hash tag rules out most slots before a full folded comparison of the keys.
        if (candidate.hashTag == std::uint32_t(hash >> 32)
            && FoldedWordEqual(key(candidate.entry - 1), word))
            return &m_entries[candidate.entry - 1];
    }
}

void WordTally::insert(std::size_t slot, std::uint64_t hash, QStringView word, qint64 frequency)
{
    // Indices are kept 1-based in 32 bits with 0 reserved, so the entry count must stay below the
    // 32-bit maximum.
    if (m_entries.size() >= std::numeric_limits<std::uint32_t>::max())
        throw std::bad_alloc();
    m_keyStarts.push_back(qsizetype(m_keys.size()));
    m_keys.append(word.utf16(), std::size_t(word.size()));
    m_entries.push_back({word, frequency});
    m_slots[slot] = {std::uint32_t(hash >> 32), std::uint32_t(m_entries.size())};
    // Keep the table at most 70 % full, so that probes stay short.
    if (m_entries.size() * 10 > m_slots.size() * 7)
        grow();
}

void WordTally::grow()
{
    std::vector<Slot> old = std::move(m_slots);
    // With 1024 slots, the 717th entry triggers growth (7170 > 7168), giving 2048 slots and mask
    // 2047.
    m_slots.assign(old.size() * 2, Slot{});
    m_mask = m_slots.size() - 1;
    for (const Slot &moved : old) {
        if (moved.entry == 0)
            continue;
        // The slot's place comes from the low bits of the hash, which the slot does not keep.
        std::size_t slot = FoldedWordHash(key(moved.entry - 1)) & m_mask;
        // Keys in the table are distinct, so moving them needs no equality check, only a free
        // slot.
        while (m_slots[slot].entry != 0)
            slot = (slot + 1) & m_mask;
        m_slots[slot] = moved;
    }
}
