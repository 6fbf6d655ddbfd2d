#pragma once

#include "core/wordlist/byte_word_tally.h"
#include "core/wordlist/results_grid.h"

#include <QString>

#include <vector>

struct WordListOptions;

// A word (or phrase) of a tally on its way to the list.
struct ListedWord
{
    QString word;
    qint64 frequency = 0;
    qint64 latest = 0; // the latest occurrence, as the tally numbers them
};

// Merges the words equal under Unicode's full case folding (FoldCase) into the row of the first of
// them, with their frequencies summed and the spelling of their latest occurrence. Greek capitals
// carry no accents: a word written in Greek capitals also joins the one row whose word is its own
// once the accents of its Greek letters are removed ("ΣΟΦΙΑ" joins "σοφία"); where two rows differ
// only in their accents ("πότε", "ποτέ"), it joins neither. Given rowOf, it also tells for each
// word given which row it went into: rowOf[i] is the index of that row in the merged words.
void MergeInEveryAlphabet(std::vector<ListedWord> &words,
                          std::vector<std::size_t> *rowOf = nullptr);

// The words (or phrases) of an "All words" run as they are listed: those that pass the word
// filter (phrases pass without it), merged as the letter case says, without the stop words and
// the rows below the minimum frequency. Given rowOf, it also tells for each entry of the tally
// (in its entries() order) which of the words given holds it: rowOf[i] is that word's index, or
// NotListed.
constexpr std::size_t NotListed = std::size_t(-1);
std::vector<WordCount> ListedWords(const ByteWordTally &tally, const WordListOptions &options,
                                   std::vector<std::size_t> *rowOf = nullptr);
