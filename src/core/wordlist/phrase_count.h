#pragma once

#include "core/wordlist/byte_word_tally.h"
#include "core/wordlist/unicode_words.h"
#include "core/wordlist/word_byte_kinds.h"
#include "core/wordlist/word_scan.h"

#include <QByteArrayView>

#include <algorithm>
#include <array>
#include <string>

// The phrases of a text: runs of consecutive words, each counted in the tally as its words
// joined by one space. A phrase never spans a break: a blank line (a line break followed, after
// only spaces and tabs, by another line break; CR LF is one line break), one of the characters
// . ! ? ; : between two of its words (with Unicode words also one of the sentence ends of
// IsWideSentenceEnd: 。 ！ ？ ； ： ． ｡), or the end of a word that ends with "!" (such a word may
// only end a phrase). A single line break stands between two words as a space does.

// The most words a phrase holds.
inline constexpr int MaximumPhraseWords = 5;

// Whether the separators between two words, [p, end), break a phrase: one of . ! ? ; : or a
// blank line, and between Unicode words (wideSentenceEnds) also a sentence end of
// IsWideSentenceEnd.
inline bool PhraseGapBreaks(const unsigned char *p, const unsigned char *end, bool wideSentenceEnds)
{
    bool lineEndBlank = false; // a line break, and only blanks after it
    for (; p < end; ++p) {
        const unsigned char c = *p;
        if (c == '\n' || c == '\r') {
            if (lineEndBlank)
                return true;
            lineEndBlank = true;
            if (c == '\r' && p + 1 < end && p[1] == '\n')
                ++p; // CR LF is one line break
        } else if (c != ' ' && c != '\t') {
            if (c == '.' || c == '!' || c == '?' || c == ';' || c == ':'
                || (wideSentenceEnds && c >= 0x80 && IsWideSentenceEnd(p, end)))
                return true;
            lineEndBlank = false;
        }
    }
    return false;
}

// The latest words of a text as a phrase takes them: it is given the words of the text in order,
// and tells after each whether the last `size` words make a phrase, under the rules above. The
// counters of phrases and the finder of their occurrences share it, so both see the same
// phrases.
class PhraseWindow
{
public:
    struct Word
    {
        const unsigned char *start;
        std::size_t length;
        bool joinedBySpace; // one space stands between it and the word before
    };

    // size: 2 to MaximumPhraseWords; wideSentenceEnds: the words are Unicode words, whose
    // phrases also end at the sentence ends of other scripts.
    PhraseWindow(int size, bool wideSentenceEnds)
        : m_size(size)
        , m_wideSentenceEnds(wideSentenceEnds)
    {
    }

    // Takes the text's next word, which follows the word taken before in the same text (the
    // separators between them are read); true when it ends a phrase, whose words words() gives.
    bool add(const unsigned char *start, std::size_t length)
    {
        bool joinedBySpace = false;
        if (m_previousEnd) {
            joinedBySpace = start - m_previousEnd == 1 && *m_previousEnd == ' ';
            if (m_brokenAfter
                || (!joinedBySpace && PhraseGapBreaks(m_previousEnd, start, m_wideSentenceEnds)))
                m_count = 0;
        }
        if (m_count == m_size)
            std::move(m_words.begin() + 1, m_words.begin() + m_size, m_words.begin());
        else
            ++m_count;
        m_words[std::size_t(m_count - 1)] = {start, length, joinedBySpace};
        m_previousEnd = start + length;
        m_brokenAfter = start[length - 1] == '!';
        return m_count == m_size;
    }

    int size() const { return m_size; }
    // The words since the last break, at most size(), the latest last.
    int count() const { return m_count; }
    const Word &first() const { return m_words.front(); }
    const Word &word(int i) const { return m_words[std::size_t(i)]; }
    // Whether the words taken since the last break, the first excepted, each follow one space.
    bool joinedBySpaces() const
    {
        return std::all_of(m_words.begin() + 1, m_words.begin() + m_count,
                           [](const Word &word) { return word.joinedBySpace; });
    }
    // Appends the phrase that add() found last: its words joined by one space, as the tally
    // keys a phrase.
    void appendPhrase(std::string &to) const
    {
        for (int i = 0; i < m_size; ++i) {
            if (i > 0)
                to += ' ';
            to.append(reinterpret_cast<const char *>(m_words[std::size_t(i)].start),
                      m_words[std::size_t(i)].length);
        }
    }

private:
    int m_size;
    bool m_wideSentenceEnds;
    std::array<Word, MaximumPhraseWords> m_words{};
    int m_count = 0; // of the words since the last break, at most m_size
    const unsigned char *m_previousEnd = nullptr;
    bool m_brokenAfter = false; // the previous word ends with "!"
};

// Counts the phrases of `words` words (2 to MaximumPhraseWords) that begin in the part
// [from, to) of the bytes, reading on past `to` as far as the words of those phrases go; the
// text ends at its first NUL. The part starts where the text does or where the scan may cut it
// (WordScan::cutAfter). Also counts what PartCount tells of the part, as the word count does.
// The tally is a ByteWordTally or a TextsTally.
template<class Tally>
void CountPhrasePart(QByteArrayView bytes, qsizetype from, qsizetype to, const WordScan &scan,
                     int words, Tally &tally, PartCount &result);
