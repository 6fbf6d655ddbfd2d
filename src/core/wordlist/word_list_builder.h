#pragma once

#include "core/wordlist/results_grid.h"
#include "core/wordlist/word_extraction.h"
#include "core/wordlist/word_tally.h"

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

// Called once per word request before the word is counted; returns true when the run must
// stop, and the word in hand is then not counted.
using RunStep = std::function<bool()>;

// Counts the words of the text under the separator set. With options, a word that is new to
// the tally is added only when it passes the word filter; without, every word counts.
WordTally CountWords(QStringView text, const SeparatorSet &separators,
                     const std::optional<WordListOptions> &options, const RunStep &step);

// For each seek item in list order, the tally entry that equals it with A-Z folded, if any.
std::vector<WordCount> SelectSeekWords(const WordTally &tally, const QStringList &seekItems);

// The collation of words: the locale's, ignoring letter case.
QCollator WordCollation(const QLocale &locale);

// Stable sort by word in ascending order of the collation (which ignores letter case).
void SortByWord(std::vector<WordCount> &entries, const QCollator &collation);

// Writes a run's result into the table: the tally's entries, or in seek-list mode (seek items
// given) the selected seek words, sorted by word and filled in with their shares of the share
// base. When no seek word occurs the table is only emptied and false is returned: the status
// keeps its text then.
bool WriteWordList(ResultsGrid &grid, const WordTally &tally, const QStringList *seekItems,
                   qint64 shareBase, const QLocale &locale);
