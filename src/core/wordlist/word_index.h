#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <new>
#include <vector>

// The hash index of a word tally: open addressing with linear probing over the tally's entry
// numbers. A slot is small, so that the index of a large vocabulary stays in the cache; it keeps
// 32 bits of the hash, so that most mismatches are settled without reading the word. The tally
// keeps the words and says which entry holds a word and what an entry's hash is.
class WordIndex
{
public:
    static constexpr std::size_t NotFound = std::numeric_limits<std::size_t>::max();

    struct Probe
    {
        std::size_t entry; // the entry that holds the word, or NotFound
        std::size_t slot;  // where the word goes when it is not found
    };

    WordIndex()
        : m_slots(InitialSlots)
        , m_mask(InitialSlots - 1)
    {
    }

    // Looks the word of this hash up; holds(entry) tells whether an entry holds the word.
    template<class Holds> Probe find(std::uint64_t hash, Holds &&holds) const
    {
        for (std::size_t slot = hash & m_mask;; slot = (slot + 1) & m_mask) {
            const Slot &candidate = m_slots[slot];
            if (candidate.entry == 0)
                return {NotFound, slot};
            if (candidate.hashTag == std::uint32_t(hash >> 32) && holds(candidate.entry - 1))
                return {candidate.entry - 1, slot};
        }
    }

    // Brings the first slot that find() reads for this hash into the cache, without waiting.
    void prefetch(std::uint64_t hash) const
    {
#if defined(__GNUC__) || defined(__clang__)
        __builtin_prefetch(&m_slots[hash & m_mask]);
#else
        (void)hash;
#endif
    }

    // The entry of the first slot that find() reads for this hash when that slot keeps the
    // hash's tag, or NotFound: the entry most likely to hold the word.
    std::size_t likelyEntry(std::uint64_t hash) const
    {
        const Slot &candidate = m_slots[hash & m_mask];
        return candidate.entry != 0 && candidate.hashTag == std::uint32_t(hash >> 32)
            ? candidate.entry - 1
            : NotFound;
    }

    // Records entry number `entry` (the tally's last, so entry + 1 entries in all) at the slot
    // that find() gave; hashOf(entry) gives the hash of any entry when the index grows.
    template<class HashOf>
    void insert(std::size_t slot, std::uint64_t hash, std::size_t entry, HashOf &&hashOf)
    {
        if (entry >= std::numeric_limits<std::uint32_t>::max() - 1)
            throw std::bad_alloc();
        m_slots[slot] = {std::uint32_t(hash >> 32), std::uint32_t(entry + 1)};
        // Keep the index at most 70 % full, so that probes stay short.
        if ((entry + 1) * 10 > m_slots.size() * 7)
            grow(hashOf);
    }

private:
    static constexpr std::size_t InitialSlots = 1024;

    struct Slot
    {
        std::uint32_t hashTag = 0;
        std::uint32_t entry = 0; // index + 1; 0 marks an empty slot
    };

    template<class HashOf> void grow(HashOf &&hashOf)
    {
        std::vector<Slot> old = std::move(m_slots);
        m_slots.assign(old.size() * 2, Slot{});
        m_mask = m_slots.size() - 1;
        for (const Slot &moved : old) {
            if (moved.entry == 0)
                continue;
            // The place comes from the low bits of the hash, which the slot does not keep.
            std::size_t slot = hashOf(moved.entry - 1) & m_mask;
            while (m_slots[slot].entry != 0)
                slot = (slot + 1) & m_mask;
            m_slots[slot] = moved;
        }
    }

    std::vector<Slot> m_slots;
    std::size_t m_mask;
};
