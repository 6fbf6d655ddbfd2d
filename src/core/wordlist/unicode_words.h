#pragma once

// Words by Unicode's word boundaries: ICU's word break iterator (the rules of Unicode's text
// segmentation, with ICU's dictionaries for Chinese, Japanese, Thai, Lao, Khmer and Burmese)
// over a text's UTF-8 bytes. A word is a segment that ICU marks as letters, kana, ideographs or
// a number, never one of spaces or punctuation: "It's", "don't" and "3.14" are one word each,
// "world!" is "world". Two word segments joined by one hyphen-minus or U+2010 hyphen, with a
// letter on both sides, are one word ("well-known"). Numbers left out, a segment without any
// letter ("2011", "3.14") is no word; one that mixes letters and digits ("abc123") stays whole.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

struct UBreakIterator;
struct UText;

// A word found in the bytes.
struct FoundWord
{
    const unsigned char *start;
    std::size_t length;
};

// The first place past `at` where the Unicode words of a text may be cut, so that the words of
// the text before it and after it, each found on its own, are the words of the whole text: right
// after an ASCII blank (space, tab, line feed or carriage return) at or past `at`, or right after
// one of the sentence ends 。 ！ ？ there that no combining character follows. `end` when there
// is none before it.
const unsigned char *UnicodeWordCut(const unsigned char *at, const unsigned char *end);

// Whether the UTF-8 character at p (before end) is one of the sentence ends of scripts written
// without spaces that also end a phrase: 。 ！ ？ ； ： ． ｡
bool IsWideSentenceEnd(const unsigned char *p, const unsigned char *end);

// Finds the Unicode words of a stretch of UTF-8 bytes, in text order, a batch at a time. One
// finder serves one thread. Ill-formed bytes are no letters: each stands for U+FFFD.
//
// Between ASCII blanks, a stretch of ASCII letters and digits with nothing but ASCII punctuation
// other than "_" and "@" around it ("word", "(word),", "2011.") is one word under every rule of
// Unicode's word boundaries as ICU applies them (ICU joins "@" to letters, as in "tha@"), and the
// finder takes it as such without asking ICU; every other stretch between blanks goes to ICU,
// several at once where they follow one another.
class UnicodeWordFinder
{
public:
    explicit UnicodeWordFinder(bool numbersLeftOut);
    ~UnicodeWordFinder();
    UnicodeWordFinder(const UnicodeWordFinder &) = delete;
    UnicodeWordFinder &operator=(const UnicodeWordFinder &) = delete;

    // Starts on the words of [p, end): both are places where words may be cut (UnicodeWordCut),
    // or where the text starts and ends; the bytes hold no NUL.
    void start(const unsigned char *p, const unsigned char *end);

    // The next words, in text order; empty once every word is found. Valid until the next call.
    std::span<const FoundWord> next();

    // Whether a byte from 0x80 up came before.
    bool nonAscii() const { return m_nonAscii; }

private:
    struct Closer
    {
        void operator()(UBreakIterator *breaks) const;
        void operator()(UText *text) const;
    };

    // Takes the stretches between blanks from m_p on (ascii_stretches.h), as NextWindowStretch()
    // finds them where a window of WindowBytes follows and NextByteStretch() elsewhere: each that
    // is one word goes into the batch, the others are gathered into the range for ICU. Stops
    // where the range ends or the batch is full.
    void findStretches();
    void openPiece();
    void findInPiece();
    void addSegment(const unsigned char *start, const unsigned char *end);
    void addPending();

    bool m_numbersLeftOut;
    std::unique_ptr<UBreakIterator, Closer> m_breaks;
    std::unique_ptr<UText, Closer> m_text; // of a piece segmented in place
    std::vector<FoundWord> m_found;
    // Where the search for stretches stands, and where the text ends.
    const unsigned char *m_p = nullptr;
    const unsigned char *m_end = nullptr;
    // The rest of the range that ICU segments, piece by piece.
    const unsigned char *m_rangeFrom = nullptr;
    const unsigned char *m_rangeTo = nullptr;
    // The piece ICU segments: in a UTF-16 copy, with the byte of each unit from the piece's
    // start, or in place; the boundary ICU gave last.
    bool m_pieceOpen = false;
    bool m_pieceCopied = false;
    const unsigned char *m_pieceStart = nullptr;
    std::vector<char16_t> m_units;
    std::vector<std::int32_t> m_unitBytes;
    std::int32_t m_boundary = 0;
    // The word segment found last, which a hyphen may join to the next.
    const unsigned char *m_pendingStart = nullptr;
    const unsigned char *m_pendingEnd = nullptr;
    bool m_nonAscii = false;
};
