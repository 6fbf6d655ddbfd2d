#pragma once

#include "core/wordlist/byte_word_tally.h"
#include "core/wordlist/word_extraction.h"

#include <QByteArrayView>

#include <memory>

// What one pass over the bytes of a text in an ASCII-compatible encoding finds. Every separator
// and every divider of space separated words is an ASCII byte, and no byte of a UTF-8 sequence
// or of a single-byte code page's upper half decodes to ASCII, so the words of the bytes are the
// words of the decoded text.
struct WordBytesCount
{
    ByteWordTally tally;            // every word, unfiltered
    qsizetype textBytes = 0;        // the text ends before the first NUL, if there is one
    bool endedAtNul = false;        // a NUL ended the text
    qint64 spaceSeparatedWords = 0; // SpaceSeparatedWordCount of the text
    qint64 unicodeWords = 0;        // the words a count of Unicode words found (phrases too)
    bool validUtf8 = true;          // all the bytes, those after a NUL too, are well-formed UTF-8
    // The bytes hold U+2028, U+2029, U+FDD0 or U+FDD1 in UTF-8: characters that the text area
    // turns into line breaks.
    bool utf8LineBreaks = false;
};

// What a count counts: the words under the separators, or by Unicode's word boundaries
// (unicode_words.h), or the phrases of phraseWords of them (phrase_count.h), each matched in the
// tally as matching says.
struct WordCounting
{
    const SeparatorSet *separators = &WordSeparators;
    // Words by Unicode's word boundaries; the separators then play no part. With
    // numbersLeftOut, a segment that holds no letter is no word.
    bool unicodeWords = false;
    bool numbersLeftOut = false;
    ByteWordTally::Matching matching = ByteWordTally::Matching::FoldAsciiLetters;
    int phraseWords = 1;
};

// How the counters below find words (word_scan.h).
class WordScan;
class TextsTally;

// Counts the words of the bytes as CountWordBytes does, a stretch at a time: each stretch is cut
// right after a separator (or where Unicode words may be cut), counted in parallel parts, and its
// words follow the words counted before, so that the count after any stretch is the count of the
// text up to there. Counting phrases, a stretch counts the phrases that begin in it. The bytes must
// outlive the counter.
class WordBytesCounter
{
public:
    WordBytesCounter(QByteArrayView bytes, const WordCounting &counting, int parts);
    ~WordBytesCounter();
    WordBytesCounter(const WordBytesCounter &) = delete;
    WordBytesCounter &operator=(const WordBytesCounter &) = delete;

    // Counts on from where the count stands to right after the first separator at or past
    // `until` (for Unicode words, the first place past it where they may be cut), or to the end
    // of the text, in `parts` parts at the same time on their own
    // threads. Nothing once the text has ended.
    void countTo(qsizetype until);

    // Whether the text has ended: every byte counted, or a NUL reached.
    bool ended() const { return m_ended; }
    // The bytes counted so far; a stretch always ends right after a separator (for Unicode
    // words, where they may be cut) or at the end.
    qsizetype counted() const { return m_counted; }

    // What the stretches counted so far found: textBytes is where the count stands.
    const WordBytesCount &result() const { return m_result; }
    WordBytesCount take() { return std::move(m_result); }

private:
    qsizetype cutAfter(qsizetype at) const;

    QByteArrayView m_bytes;
    std::unique_ptr<WordScan> m_scan;
    int m_phraseWords;
    int m_parts;
    qsizetype m_counted = 0;
    bool m_ended = false; // set by the count that reaches the end or a NUL, even of no bytes
    WordBytesCount m_result;
};

// Counts the words of a text that comes in pieces, one after another on one thread, each starting
// right after a line feed or where the text starts (a place where words may be cut, Unicode words
// too): the count after any piece is the count of
// the pieces so far as one text, as CountWordBytes counts it in one part. A piece may go once it
// is counted: the tally keeps its own words. Words only, no phrases.
class WordPiecesCounter
{
public:
    explicit WordPiecesCounter(const WordCounting &counting);
    ~WordPiecesCounter();
    WordPiecesCounter(const WordPiecesCounter &) = delete;
    WordPiecesCounter &operator=(const WordPiecesCounter &) = delete;

    void add(QByteArrayView piece);

    const WordBytesCount &result() const { return m_result; }
    WordBytesCount take() { return std::move(m_result); }

private:
    std::unique_ptr<WordScan> m_scan;
    WordBytesCount m_result;
};

// Adds the count of the text that follows to the count: its words come after, unless a NUL has
// ended the text, after which only whether the bytes are UTF-8 still counts.
void AppendWordBytesCount(WordBytesCount &count, WordBytesCount &&later);

// Counts one text of several into the tally (texts_tally.h) as CountWordBytes counts it in one
// part, words or phrases of phraseWords words (the scan made of the same counting): its words
// follow those of the texts counted before, no phrase runs from one text into another, and the
// text ends at its first NUL. Gives the occurrences it added: the words the scan found in it, or
// its phrase places.
qint64 CountTextInto(QByteArrayView text, const WordScan &scan, int phraseWords, TextsTally &tally);

// How many parts a text of this many bytes is counted in: one per processor core, each part of
// at least a few megabytes (Unicode words, slower to find, at least a few hundred kilobytes).
int WordBytesCountParts(qsizetype bytes, const WordCounting &counting);

// Counts the words of the bytes under the separators (or by Unicode's word boundaries); the text
// ends before the first NUL. The text is cut into about `parts` parts, each cut right after a
// separator (or where Unicode words may be cut) so that no word is cut; the
// parts are counted at the same time on their own threads and their tallies appended in text order,
// which gives the tally of one pass over the whole text: the same frequencies, latest spellings and
// first-seen order. Counting phrases, each part counts the phrases that begin in it.
WordBytesCount CountWordBytes(QByteArrayView bytes, const WordCounting &counting, int parts);
