#pragma once

// The search of UnicodeWordFinder for the stretches between ASCII blanks that need no ICU: how it
// sees a byte, a window of 64 bytes classified at once (by SSE2 where the processor is x86-64),
// and its two steps, over a window's bit masks and byte by byte. Inline: they are the finder's
// innermost loops.

#include "core/wordlist/unicode_words.h"

#if defined(__x86_64__) && defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>

// About how many bytes ICU segments at a time: stretches between blanks are gathered into a
// range of about this size, and a longer range is cut into pieces of about this size.
inline constexpr std::ptrdiff_t PieceBytes = 64 << 10;

// How the search for the stretches that need no ICU sees a byte.
enum StretchByte : unsigned char {
    Blank,       // space, tab, line feed, carriage return
    Letter,      // A to Z, a to z
    Digit,       // 0 to 9
    Punctuation, // the other printable ASCII characters but "_" and "@"
    // "_" and "@" (which ICU's word rules join to letters and digits: "this_one", "tha@"),
    // control characters and every byte from 0x80 up
    Other,
};

inline constexpr std::array<unsigned char, 256> StretchBytes = [] {
    std::array<unsigned char, 256> kinds{};
    for (int c = 0; c < 256; ++c) {
        unsigned char kind = Other;
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))
            kind = Letter;
        else if (c >= '0' && c <= '9')
            kind = Digit;
        else if (c > ' ' && c < 0x7F && c != '_' && c != '@')
            kind = Punctuation;
        else if (c == ' ' || c == '\t' || c == '\n' || c == '\r')
            kind = Blank;
        kinds[std::size_t(c)] = kind;
    }
    return kinds;
}();

// A stretch of bytes between blanks, and what the finder makes of it.
struct Stretch
{
    enum Kind : unsigned char {
        NoWord, // ASCII punctuation only, or a number when numbers are left out
        Word,   // one run of ASCII letters and digits with ASCII punctuation around it
        Ranged, // anything else: ICU finds its words
    };

    const unsigned char *start = nullptr;
    const unsigned char *end = nullptr;
    Kind kind = NoWord;
    const unsigned char *word = nullptr; // the word of a Word
    std::size_t length = 0;
    bool high = false; // a Ranged stretch holds a byte from 0x80 up
};

// The bytes of a window of 64 as bit masks, bit i for byte i.
struct StretchMasks
{
    std::uint64_t blanks = 0;
    std::uint64_t alphanumerics = 0; // letters and digits
    std::uint64_t letters = 0;
    std::uint64_t others = 0;
    std::uint64_t high = 0; // bytes from 0x80 up, among the others
};

inline constexpr std::size_t WindowBytes = 64;

// The masks of the WindowBytes bytes from p on.
inline StretchMasks StretchMasksOf(const unsigned char *p)
{
    StretchMasks masks;
#if defined(__x86_64__) && defined(__SSE2__)
    // SSE2, which every x86-64 processor has: sixteen bytes a step.
    const auto mask
        = [](__m128i lanes) { return std::uint64_t(unsigned(_mm_movemask_epi8(lanes))); };
    const auto equal
        = [](__m128i bytes, char c) { return _mm_cmpeq_epi8(bytes, _mm_set1_epi8(c)); };
    for (std::size_t i = 0; i < WindowBytes; i += 16) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i *>(p + i));
        // Ranges by signed comparisons: the range's first byte moved to -128.
        const __m128i folded = _mm_or_si128(bytes, _mm_set1_epi8(0x20));
        const __m128i letters = _mm_cmplt_epi8(_mm_add_epi8(folded, _mm_set1_epi8(char(128 - 'a'))),
                                               _mm_set1_epi8(char(-128 + 26)));
        const __m128i digits = _mm_cmplt_epi8(_mm_add_epi8(bytes, _mm_set1_epi8(char(128 - '0'))),
                                              _mm_set1_epi8(char(-128 + 10)));
        const __m128i blanks = _mm_or_si128(_mm_or_si128(equal(bytes, ' '), equal(bytes, '\t')),
                                            _mm_or_si128(equal(bytes, '\n'), equal(bytes, '\r')));
        // Below 0x20 as signed bytes: control characters and every byte from 0x80 up.
        const __m128i others
            = _mm_andnot_si128(blanks,
                               _mm_or_si128(_mm_or_si128(_mm_cmplt_epi8(bytes, _mm_set1_epi8(0x20)),
                                                         equal(bytes, 0x7F)),
                                            _mm_or_si128(equal(bytes, '_'), equal(bytes, '@'))));
        masks.blanks |= mask(blanks) << i;
        masks.letters |= mask(letters) << i;
        masks.alphanumerics |= mask(_mm_or_si128(letters, digits)) << i;
        masks.others |= mask(others) << i;
        masks.high |= mask(bytes) << i;
    }
#else
    for (std::size_t i = 0; i < WindowBytes; ++i) {
        const unsigned char kind = StretchBytes[p[i]];
        masks.blanks |= std::uint64_t(kind == Blank) << i;
        masks.letters |= std::uint64_t(kind == Letter) << i;
        masks.alphanumerics |= std::uint64_t(kind == Letter || kind == Digit) << i;
        masks.others |= std::uint64_t(kind == Other) << i;
        masks.high |= std::uint64_t(p[i] >> 7) << i;
    }
#endif
    return masks;
}

// The step over a window: the next stretch of the window at p (masks: its masks) that starts at
// bit `at` or after it and ends inside the window, a blank after it there. False when there is
// none: then `at` is where the stretch that runs on past the window starts, or WindowBytes when
// only blanks are left. The window's bytes before `at` are taken.
inline bool NextWindowStretch(const unsigned char *p, const StretchMasks &masks, unsigned &at,
                              bool numbersLeftOut, Stretch &stretch)
{
    const std::uint64_t starts = ~masks.blanks & (~std::uint64_t(0) << at);
    if (!starts) {
        at = WindowBytes;
        return false;
    }
    const unsigned start = unsigned(std::countr_zero(starts));
    const std::uint64_t ends = masks.blanks & (~std::uint64_t(0) << start);
    if (!ends) {
        at = start;
        return false;
    }
    const unsigned stop = unsigned(std::countr_zero(ends));
    const std::uint64_t inStretch = (~std::uint64_t(0) << start) & ~(~std::uint64_t(0) << stop);
    const std::uint64_t alphanumerics = masks.alphanumerics & inStretch;
    stretch = {p + start, p + stop, Stretch::Ranged, nullptr, 0, false};
    if (masks.others & inStretch) {
        stretch.high = (masks.high & inStretch) != 0;
    } else if (!alphanumerics) {
        stretch.kind = Stretch::NoWord; // punctuation only
    } else {
        const int wordStart = std::countr_zero(alphanumerics);
        const std::uint64_t run = alphanumerics >> wordStart;
        if ((run & (run + 1)) == 0) { // one run of letters and digits
            stretch.word = p + wordStart;
            stretch.length = std::size_t(std::countr_one(run));
            stretch.kind = numbersLeftOut && !(masks.letters & alphanumerics) ? Stretch::NoWord
                                                                              : Stretch::Word;
        }
    }
    return true;
}

// The step byte by byte: the stretch that starts at the first byte from p on that is no blank,
// p moved past it. A stretch without blanks longer than PieceBytes ends at the next place where
// words may be cut (UnicodeWordCut). False when only blanks are left before end.
inline bool NextByteStretch(const unsigned char *&p, const unsigned char *end, bool numbersLeftOut,
                            Stretch &stretch)
{
    while (p < end && StretchBytes[*p] == Blank)
        ++p;
    if (p == end)
        return false;
    stretch = {p, nullptr, Stretch::Word, nullptr, 0, false};
    while (p < end && StretchBytes[*p] == Punctuation)
        ++p;
    stretch.word = p;
    bool letter = false;
    while (p < end && (StretchBytes[*p] == Letter || StretchBytes[*p] == Digit)) {
        letter = letter || StretchBytes[*p] == Letter;
        ++p;
    }
    stretch.length = std::size_t(p - stretch.word);
    while (p < end && StretchBytes[*p] == Punctuation)
        ++p;
    if (p < end && StretchBytes[*p] != Blank) {
        stretch.kind = Stretch::Ranged;
        for (; p < end && StretchBytes[*p] != Blank; ++p) {
            stretch.high = stretch.high || *p >= 0x80;
            if (p - stretch.start >= PieceBytes) {
                // A long stretch without blanks (a text without spaces) ends at the next place
                // where words may be cut.
                p = UnicodeWordCut(p, end);
                break;
            }
        }
    } else if (stretch.length == 0 || (numbersLeftOut && !letter)) {
        stretch.kind = Stretch::NoWord;
    }
    stretch.end = p;
    return true;
}
