#pragma once

#include "core/wordlist/word_extraction.h"

#include <QtGlobal>

#include <array>

// How the counters over a text's bytes (words and phrases) see a byte, and what counting one
// part of the bytes finds besides its words.

// What a byte is, as bits: every byte is a word byte or a separator; a NUL ends the text, and a
// byte from 0x80 up (always a word byte) makes the text not ASCII. Space, carriage return and
// line feed also divide space separated words.
enum ByteKind : unsigned char {
    SeparatorByte = 0,
    WordByte = 1,
    NulByte = 2,
    HighByte = 4,
    DividerByte = 8
};
using ByteTable = std::array<unsigned char, 256>;

// The kinds of all the bytes under the separators.
ByteTable ByteKinds(const SeparatorSet &separators);

// Whether the byte divides space separated words: space, carriage return or line feed.
inline bool DividesSpaceSeparatedWords(unsigned char c)
{
    return c == ' ' || c == '\r' || c == '\n';
}

// Whether the UTF-8 bytes hold U+2028, U+2029, U+FDD0 or U+FDD1: characters that the text area
// turns into line breaks.
bool HasUtf8LineBreaks(const unsigned char *p, const unsigned char *end);

// What counting one part finds besides its words.
struct PartCount
{
    qint64 spaceSeparatedWords = 0;
    qint64 unicodeWords = 0; // found in a scan of Unicode words
    qsizetype nul = -1;      // where the first NUL of the part is
    bool validUtf8 = true;
    bool utf8LineBreaks = false;
};
