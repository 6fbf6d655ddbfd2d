#pragma once

#include <QStringView>

#include <unordered_map>
#include <vector>

// Hash and equality of words with the letters A to Z folded to one case; every other
// character must match exactly. Transparent, so that a view can be looked up directly.
struct FoldedWordHash
{
    using is_transparent = void;
    std::size_t operator()(QStringView word) const noexcept;
};

struct FoldedWordEqual
{
    using is_transparent = void;
    bool operator()(QStringView a, QStringView b) const noexcept;
};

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
    // Counts the word again when the tally has it: frequency plus one, and the stored
    // spelling becomes this occurrence's. Returns false when the word is not in the tally.
    bool countAgain(QStringView word);

    // Appends (word, 1). The word must not be in the tally yet.
    void add(QStringView word);

    // The entry for the word, or nullptr.
    const WordCount *find(QStringView word) const;

    const std::vector<WordCount> &entries() const { return m_entries; }

private:
    std::vector<WordCount> m_entries;
    std::unordered_map<QStringView, std::size_t, FoldedWordHash, FoldedWordEqual> m_index;
};
