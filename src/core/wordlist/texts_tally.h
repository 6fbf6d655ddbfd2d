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

    // The next words are those of a new text, the first text's too: their cells follow in
    // cells().
    void startText() { ++m_text; }

    void prefetch(std::uint64_t hash) const { m_tally.prefetch(hash); }
    void prefetchEntry(std::uint64_t hash) const { m_tally.prefetchEntry(hash); }
    void prefetchSpelling(std::uint64_t hash) const { m_tally.prefetchSpelling(hash); }

    void count(const char *word, std::size_t length, std::uint64_t hash, std::uint64_t head)
    {
        const std::size_t entry = m_tally.countEntry(word, length, hash, head);
        if (entry == m_latest.size())
            m_latest.push_back({0, 0});
        Latest &latest = m_latest[entry];
        if (latest.text == m_text) {
            ++m_cells[latest.cell].frequency;
            return;
        }
        latest = {m_text, std::uint32_t(m_cells.size())};
        m_cells.push_back({std::uint32_t(entry), 1});
    }

    const ByteWordTally &tally() const { return m_tally; }
    ByteWordTally takeTally() { return std::move(m_tally); }
    // The cells of every text, text after text.
    std::vector<Cell> &cells() { return m_cells; }

private:
    // Of each entry: the latest text it occurs in (0 for none) and its cell in that text.
    struct Latest
    {
        std::uint32_t text;
        std::uint32_t cell;
    };

    ByteWordTally m_tally;
    std::uint32_t m_text = 0;
    std::vector<Latest> m_latest;
    std::vector<Cell> m_cells;
};
