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
        const WordIndex::Probe probe = m_index.find(hash, [&](std::size_t entry) {
            const Entry &candidate = m_entries[entry];
            return candidate.length == length
                && foldedEqual(m_spellings.data() + candidate.start, word, length);
        });
        if (probe.entry == WordIndex::NotFound) {
            insert(probe.slot, hash, word, length, frequency);
            return;
        }
        Entry &entry = m_entries[probe.entry];
        entry.frequency += frequency;
        // Equal under folding means equal in length: the new spelling fits in place.
        std::memcpy(m_spellings.data() + entry.start, word, length);
    }

    void insert(std::size_t slot, std::uint64_t hash, const char *word, std::size_t length,
                qint64 frequency);

    std::vector<Entry> m_entries;
    std::string m_spellings;
    WordIndex m_index;
};
