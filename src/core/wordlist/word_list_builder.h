#pragma once

#include "core/wordlist/byte_word_tally.h"
#include "core/wordlist/results_grid.h"
#include "core/wordlist/word_extraction.h"

#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

class QCollator;
class QLocale;

// The settings of an "All words" run.
struct WordListOptions
{
    bool lengthFilter = true;
    qint64 minimumLength = 2;
    qint64 maximumLength = 50;
    bool vowelFilter = false;
    bool ignoreNumbers = true;
};

// Whether a word not yet in the tally is added: its length in characters within the bounds
// (when the length filter is on) and at least one vowel (when the vowel filter is on).
bool PassesWordFilter(QStringView word, const WordListOptions &options);

// Called after each block of a run's text with the bytes counted so far; returns true when the
// run must stop, with the words of the text up to there counted.
using RunStep = std::function<bool(qsizetype countedBytes)>;

// The collation of words: the locale's, ignoring letter case.
QCollator WordCollation(const QLocale &locale);

// Stable sort by word in ascending order of the collation (which ignores letter case).
void SortByWord(std::vector<WordCount> &entries, const QCollator &collation);

// Writes a run's result into the table: the tally's words (counted on RunTextBytes of the text)
// that pass the filter, or in seek-list mode (seek items given) for each seek item in list order
// the word that equals it with A-Z folded, sorted by word and filled in with their shares of the
// share base. Whether a word passes the filter depends only on its length and vowels, which every
// spelling of it shares, so filtering the finished tally keeps what filtering each new word would.
// When no seek word occurs the table is only emptied and false is returned: the status keeps its
// text then.
bool WriteWordList(ResultsGrid &grid, const ByteWordTally &tally, const QStringList *seekItems,
                   const std::optional<WordListOptions> &filter, qint64 shareBase,
                   const QLocale &locale);
