#pragma once

#include "core/wordlist/byte_word_tally.h"

#include <cstdint>
#include <vector>

// A word tally of several texts counted one after another that also tells how often each word
// occurs in each text: the counters hand it their words as they hand them to a ByteWordTally,
// and for the text being counted it keeps one cell per word, (entry, frequency), in the order
// the words first occur in that text.
class TextsTally
{
public:
    struct Cell
    {
        std::uint32_t entry = 0; // in tally().entries()
        std::uint32_t frequency = 0;
    };

    explicit TextsTally(ByteWordTally::Matching matching)
        : m_tally(matching)
    {
    }

    // The next words are those of a new text: their cells follow in cells().
    void startText() { ++m_text; }

    void prefetch(std::uint64_t hash) const { m_tally.prefetch(hash); }
    void prefetchEntry(std::uint64_t hash) const { m_tally.prefetchEntry(hash); }
    void prefetchSpelling(std::uint64_t hash) const { m_tally.prefetchSpelling(hash); }

    void count(const char *word, std::size_t length, std::uint64_t hash, std::uint64_t head)
    {
        const std::size_t entry = m_tally.countEntry(word, length, hash, head);
        if (entry == m_textOf.size()) {
            m_textOf.push_back(m_text);
            m_cellOf.push_back(std::uint32_t(m_cells.size()));
            m_cells.push_back({std::uint32_t(entry), 1});
        } else if (m_textOf[entry] != m_text) {
            m_textOf[entry] = m_text;
            m_cellOf[entry] = std::uint32_t(m_cells.size());
            m_cells.push_back({std::uint32_t(entry), 1});
        } else {
            ++m_cells[m_cellOf[entry]].frequency;
        }
    }

    const ByteWordTally &tally() const { return m_tally; }
    ByteWordTally takeTally() { return std::move(m_tally); }
    // The cells of every text, text after text.
    std::vector<Cell> &cells() { return m_cells; }

private:
    ByteWordTally m_tally;
    std::uint32_t m_text = 0;
    std::vector<std::uint32_t> m_textOf; // of each entry, the latest text it occurs in
    std::vector<std::uint32_t> m_cellOf; // of each entry, its cell in that text
    std::vector<Cell> m_cells;
};
