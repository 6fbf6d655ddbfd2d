#pragma once

#include "core/wordlist/folded_hash.h"
#include "core/wordlist/word_index.h"

#include <QStringView>

#include <cstdint>

#include <string>
#include <vector>

// Hash and equality of words with the letters A to Z folded (folded_hash.h).
std::uint64_t FoldedWordHash(QStringView word);

inline bool FoldedWordEqual(QStringView a, QStringView b)
{
    if (a.size() != b.size())
        return false;
    const char16_t *pa = a.utf16();
    const char16_t *pb = b.utf16();
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (pa[i] != pb[i] && FoldAsciiLetter(pa[i]) != FoldAsciiLetter(pb[i]))
            return false;
    }
    return true;
}

// One word of a word list with the number of its counted occurrences.
struct WordCount
{
    QStringView word;
    qint64 frequency = 0;
};

// The working list of a run: entries in the order they were first added, looked up by the
// A-Z-folded word. The views point into the text being counted, which must outlive the tally.
class WordTally
{
public:
    // Looks the word up once. When the tally has it, counts it again: frequency plus one, and
    // the stored spelling becomes this occurrence's. Otherwise adds (word, 1) if admit(word)
    // says so. The hash is FoldedWordHash(word).
    template<class Admit> void count(QStringView word, std::uint64_t hash, Admit &&admit)
    {
        add(word, hash, 1, admit);
    }

    // Adds the occurrences of a word counted in a later stretch of the text: a known entry gains
    // them and takes this spelling, a new word is appended. The word must outlive the tally.
    void add(QStringView word, qint64 frequency)
    {
        add(word, FoldedWordHash(word), frequency, [](QStringView) { return true; });
    }

    // The entry for the word, or nullptr.
    const WordCount *find(QStringView word) const;

    const std::vector<WordCount> &entries() const { return m_entries; }

private:
    // Each entry's first spelling, kept together: comparing with it stays in the cache,
    // where the entry's latest occurrence may lie far back in a large text.
    QStringView key(std::size_t entry) const
    {
        return QStringView(m_keys).sliced(m_keyStarts[entry], m_entries[entry].word.size());
    }

    template<class Admit>
    void add(QStringView word, std::uint64_t hash, qint64 frequency, Admit &&admit);
    void insert(std::size_t slot, std::uint64_t hash, QStringView word, qint64 frequency);

    std::vector<WordCount> m_entries;
    std::vector<qsizetype> m_keyStarts;
    std::u16string m_keys;
    WordIndex m_index;
};

template<class Admit>
void WordTally::add(QStringView word, std::uint64_t hash, qint64 frequency, Admit &&admit)
{
    const WordIndex::Probe probe
        = m_index.find(hash, [&](std::size_t entry) { return FoldedWordEqual(key(entry), word); });
    if (probe.entry != WordIndex::NotFound) {
        WordCount &entry = m_entries[probe.entry];
        entry.frequency += frequency;
        entry.word = word;
    } else if (admit(word)) {
        insert(probe.slot, hash, word, frequency);
    }
}
