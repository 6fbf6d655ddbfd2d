#pragma once

#include "core/wordlist/byte_word_tally.h"
#include "core/wordlist/word_byte_kinds.h"
#include "core/wordlist/word_scan.h"

#include <QByteArrayView>

// The phrases of a text: runs of consecutive words, each counted in the tally as its words
// joined by one space. A phrase never spans a break: a blank line (a line break followed, after
// only spaces and tabs, by another line break; CR LF is one line break), one of the characters
// . ! ? ; : between two of its words, or the end of a word that ends with "!" (such a word may
// only end a phrase). A single line break stands between two words as a space does.

// The most words a phrase holds.
inline constexpr int MaximumPhraseWords = 5;

// Counts the phrases of `words` words (2 to MaximumPhraseWords) that begin in the part
// [from, to) of the bytes, reading on past `to` as far as the words of those phrases go; the
// text ends at its first NUL. The part starts right after a separator, or where the text does.
// Also counts what PartCount tells of the part, as the word count does.
void CountPhrasePart(QByteArrayView bytes, qsizetype from, qsizetype to, const ByteClasses &classes,
                     int words, ByteWordTally &tally, PartCount &result);
