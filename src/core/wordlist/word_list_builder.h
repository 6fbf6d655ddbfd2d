#pragma once

#include "core/wordlist/byte_word_tally.h"
#include "core/wordlist/results_grid.h"
#include "core/wordlist/word_extraction.h"

#include <QStringList>

#include <cstdint>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

class QCollator;
class QLocale;

// Which spellings are one word (or phrase) of the list.
enum class LetterCase {
    MergeAsciiLetters,  // "Merge A to Z": A to Z fold to one case, every other character exact
    MergeEveryAlphabet, // "Merge in every alphabet": equal under Unicode case folding
    KeepApart,          // "Keep apart": every spelling its own row
};

// The settings of an "All words" run. At their defaults (the stop words empty, letter case
// merged A to Z, one word per row, no minimum frequency, the classic words) the list is the
// classic word list.
struct WordListOptions
{
    bool lengthFilter = true;
    qint64 minimumLength = 2;
    qint64 maximumLength = 50;
    bool vowelFilter = false;
    bool ignoreNumbers = true;
    // Left out: the words equal to one of them ignoring letter case (Unicode case folding); with
    // phrases, the phrases that begin or end with one of them.
    QStringList stopWords;
    LetterCase letterCase = LetterCase::MergeAsciiLetters;
    // 1 lists words; 2 to MaximumPhraseWords lists phrases of that many consecutive words.
    int phraseWords = 1;
    // Rows of a lower frequency are left out.
    qint64 minimumFrequency = 1;
    // Words by Unicode's word boundaries (unicode_words.h) instead of between the separators;
    // ignoreNumbers then leaves out the words that hold no letter.
    bool unicodeWords = false;
};

// Whether a word is listed: its length in characters within the bounds (when the length filter
// is on) and at least one vowel (when the vowel filter is on). Phrases pass without this filter.
bool PassesWordFilter(QStringView word, const WordListOptions &options);

// Called after each block of a run's text with the bytes counted so far; returns true when the
// run must stop, with the words of the text up to there counted.
using RunStep = std::function<bool(qsizetype countedBytes)>;

// The collation of words: the locale's, ignoring letter case.
QCollator WordCollation(const QLocale &locale);

// Stable sort by word in ascending order of the collation (which ignores letter case). Gives the
// order: entry k afterwards was entry order[k] before.
std::vector<std::size_t> SortByWord(std::vector<WordCount> &entries, const QCollator &collation);

// The rows of a run's list, as WriteWordList writes them, and which tally entries each counts.
struct WordListRows
{
    std::vector<WordCount> rows; // in the table's order (RankedRows)
    // (tally entry, row) for every entry that a row counts, by entry (entries() numbers them).
    // An "All words" run puts an entry into one row at most (several into one where letter case
    // is merged in every alphabet); a seek-list run into the row of each item equal to it.
    std::vector<std::pair<std::uint32_t, std::uint32_t>> entryRows;
};

// The rows of a run's result from the tally (see WriteWordList); nothing when no seek word
// occurs.
std::optional<WordListRows> ListRows(const ByteWordTally &tally, const QStringList *seekItems,
                                     const std::optional<WordListOptions> &filter,
                                     const QLocale &locale);

// Writes a run's result into the table: the tally's words (counted on RunTextBytes of the text)
// that pass the filter, or in seek-list mode (seek items given) for each seek item in list order
// the word that equals it with A-Z folded, sorted by word and filled in with their shares of the
// share base. Whether a word passes the filter depends only on its length and vowels, which every
// spelling of it that A-Z folding merges shares, so filtering the finished tally keeps what
// filtering each new word would. With letter case merged in every alphabet, the spellings that
// pass are merged into rows of the spelling of their latest occurrence; then the stop words and
// the minimum frequency leave rows out. The tally holds phrases when the filter asks for them:
// their shares are of the phrases counted (every phrase place of the text), not of shareBase.
// Gives the rows it wrote, words and frequencies, in the table's order (RankedRows). When no seek
// word occurs the table is only emptied and nothing is given: the status keeps its text then.
std::optional<std::vector<WordCount>> WriteWordList(ResultsGrid &grid, const ByteWordTally &tally,
                                                    const QStringList *seekItems,
                                                    const std::optional<WordListOptions> &filter,
                                                    qint64 shareBase, const QLocale &locale);
