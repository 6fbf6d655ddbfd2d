#pragma once

#include "wordlist/folded_hash.h"
#include "wordlist/word_index.h"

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

    // The hash that count() expects: the bytes eight at a time, bit 5 set in each (which folds
    // A to Z, and makes a few more words collide harmlessly), mixed by multiplication.
    static std::uint64_t Hash(QByteArrayView word);

    // The same hash, for a word that readable memory follows up to its next multiple of eight
    // bytes: the last bytes are read in one load, without a loop.
    static std::uint64_t HashReadingAhead(const unsigned char *word, std::size_t length)
    {
        std::uint64_t h = hashStart(length);
        std::size_t i = 0;
        for (; i + 8 <= length; i += 8)
            h = hashStep(h, load(word + i), ~std::uint64_t(0));
        if (i < length)
            h = hashStep(h, load(word + i), (std::uint64_t(1) << (8 * (length - i))) - 1);
        return hashEnd(h);
    }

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
    static std::uint64_t load(const unsigned char *bytes)
    {
        std::uint64_t word;
        std::memcpy(&word, bytes, sizeof word);
        return word;
    }
    static std::uint64_t hashStart(std::size_t length) { return 0x9E3779B97F4A7C15ull ^ length; }
    // Eight bytes of the word, the first in the low bits; mask keeps those of the word.
    static std::uint64_t hashStep(std::uint64_t h, std::uint64_t bytes, std::uint64_t mask)
    {
        h = (h ^ ((bytes | 0x2020202020202020ull) & mask)) * 0xff51afd7ed558ccdull;
        return h ^ (h >> 32);
    }
    static std::uint64_t hashEnd(std::uint64_t h)
    {
        h ^= h >> 33;
        h *= 0xc4ceb9fe1a85ec53ull;
        return h ^ (h >> 33);
    }

    enum class Match { Different, Folded, Same };
    static Match compare(const char *a, const char *b, std::size_t length)
    {
        Match match = Match::Same;
        for (std::size_t i = 0; i < length; ++i) {
            if (a[i] == b[i])
                continue;
            if (FoldAsciiLetter(char16_t(static_cast<unsigned char>(a[i])))
                != FoldAsciiLetter(char16_t(static_cast<unsigned char>(b[i]))))
                return Match::Different;
            match = Match::Folded;
        }
        return match;
    }

    void add(const char *word, std::size_t length, std::uint64_t hash, qint64 frequency)
    {
        Match match = Match::Different;
        const WordIndex::Probe probe = m_index.find(hash, [&](std::size_t entry) {
            const Entry &candidate = m_entries[entry];
            if (candidate.length != length)
                return false;
            match = compare(m_spellings.data() + candidate.start, word, length);
            return match != Match::Different;
        });
        if (probe.entry == WordIndex::NotFound) {
            insert(probe.slot, hash, word, length, frequency);
            return;
        }
        Entry &entry = m_entries[probe.entry];
        entry.frequency += frequency;
        // Equal under folding means equal in length: a new spelling fits in place.
        if (match == Match::Folded)
            std::memcpy(m_spellings.data() + entry.start, word, length);
    }

    void insert(std::size_t slot, std::uint64_t hash, const char *word, std::size_t length,
                qint64 frequency);

    std::vector<Entry> m_entries;
    std::string m_spellings;
    WordIndex m_index;
};
