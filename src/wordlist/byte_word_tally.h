#pragma once

#include "wordlist/folded_hash.h"

#include <QByteArrayView>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

// A word tally over the bytes of a text in an ASCII-compatible encoding (UTF-8 or a single-byte
// code page): words match with the bytes of A to Z folded to one case, every other byte must
// match exactly, which is the A-Z-folded matching of the decoded words. The tally owns its
// words, so the text it counted may go: each entry keeps the spelling of its latest
// occurrence, and the entries stay in the order their words were first counted.
class ByteWordTally
{
public:
    struct Entry
    {
        std::uint32_t start = 0;  // of the spelling in spellings()
        std::uint32_t length = 0; // in bytes
        qint64 frequency = 0;
    };

    ByteWordTally();

    // The hash that count() expects.
    static std::uint64_t Hash(QByteArrayView word);

    // Counts the word once: a known word gains one and takes this spelling, a new one is added.
    void count(const char *word, std::size_t length, std::uint64_t hash)
    {
        add(word, length, hash, 1);
    }

    // Adds the entries of a tally of the text that follows this tally's text: their
    // occurrences and latest spellings come after this tally's.
    void append(const ByteWordTally &later);

    const std::vector<Entry> &entries() const { return m_entries; }
    QByteArrayView spelling(const Entry &entry) const
    {
        return QByteArrayView(m_spellings.data() + entry.start, qsizetype(entry.length));
    }

private:
    struct Slot
    {
        std::uint32_t hashTag = 0;
        std::uint32_t entry = 0; // index + 1; 0 marks an empty slot
    };

    static bool foldedEqual(const char *a, const char *b, std::size_t length)
    {
        if (std::memcmp(a, b, length) == 0)
            return true;
        for (std::size_t i = 0; i < length; ++i) {
            if (FoldAsciiLetter(char16_t(static_cast<unsigned char>(a[i])))
                != FoldAsciiLetter(char16_t(static_cast<unsigned char>(b[i]))))
                return false;
        }
        return true;
    }

    void add(const char *word, std::size_t length, std::uint64_t hash, qint64 frequency)
    {
        std::size_t slot = hash & m_mask;
        for (;; slot = (slot + 1) & m_mask) {
            const Slot &candidate = m_slots[slot];
            if (candidate.entry == 0)
                break;
            if (candidate.hashTag != std::uint32_t(hash >> 32))
                continue;
            Entry &entry = m_entries[candidate.entry - 1];
            char *stored = m_spellings.data() + entry.start;
            if (entry.length == length && foldedEqual(stored, word, length)) {
                entry.frequency += frequency;
                // Equal under folding means equal in length: the new spelling fits in place.
                std::memcpy(stored, word, length);
                return;
            }
        }
        insert(slot, hash, word, length, frequency);
    }

    void insert(std::size_t slot, std::uint64_t hash, const char *word, std::size_t length,
                qint64 frequency);
    void grow();

    std::vector<Entry> m_entries;
    std::string m_spellings;
    std::vector<Slot> m_slots;
    std::size_t m_mask;
};
