/*
 * Looks words up in the tally by an A-Z-folded hash, comparing with each entry's first spelling.
 * insert stores that spelling in one shared key buffer before indexing the new entry.
 */
#include "core/wordlist/word_tally.h"

std::uint64_t FoldedWordHash(QStringView word)
{
    FoldedHasher hasher;
    for (const QChar c : word)
        hasher.add(c.unicode());
    return hasher.value();
}

const WordCount *WordTally::find(QStringView word) const
{
    const WordIndex::Probe probe = m_index.find(
        FoldedWordHash(word), [&](std::size_t entry) { return FoldedWordEqual(key(entry), word); });
    return probe.entry == WordIndex::NotFound ? nullptr : &m_entries[probe.entry];
}

void WordTally::insert(std::size_t slot, std::uint64_t hash, QStringView word, qint64 frequency)
{
    // key() slices with the entry's current word length, which stays equal to this first
    // spelling's because only words of equal size compare folded-equal.
    m_keyStarts.push_back(qsizetype(m_keys.size()));
    m_keys.append(word.utf16(), std::size_t(word.size()));
    m_entries.push_back({word, frequency});
    // The index gets a way to recompute any entry's hash from its stored key.
    m_index.insert(slot, hash, m_entries.size() - 1,
                   [this](std::size_t entry) { return FoldedWordHash(key(entry)); });
}
