#pragma once

#include "core/wordlist/word_bytes_count.h"
#include "core/wordlist/word_list_builder.h"

#include <QByteArrayView>
#include <QStringList>

#include <optional>

// What counting a run's text found.
struct WordListCount
{
    // The words of the text up to countedBytes, unfiltered: latest spellings, first-seen order.
    ByteWordTally tally;
    // SpaceSeparatedWordCount of the whole text, also when the count stopped early.
    qint64 spaceSeparatedWords = 0;
    // In a run of Unicode words, the words found up to countedBytes (phrases too), before any
    // filter; 0 in a run of classic words.
    qint64 unicodeWords = 0;
    qsizetype countedBytes = 0;
};

// What a run is chosen from: the mode, and the settings of each. The window's Word List page,
// its concordance and chart, and every quenby-cli command gather these and let
// WordListRun::Chosen() decide the run.
struct RunSettings
{
    bool seekList = false;   // a seek-list run rather than "All words"
    WordListOptions options; // the "All words" settings; unicodeWords is of both modes
    QStringList seekItems;   // the seek list's items, of a seek-list run
};

// What one word list run lists, and how it counts: every word that passes the "All words"
// filter, or the words of a seek list. The window, quenby-cli and the tests all describe a run
// with it, so the separators and the filter a mode implies are decided here once.
class WordListRun
{
public:
    // An "All words" run under the filter; with ignoreNumbers, digits separate words too (of
    // Unicode words, those without a letter are left out).
    static WordListRun AllWords(const WordListOptions &options);

    // A seek-list run: every word of the text counts, under the plain separators or by Unicode's
    // word boundaries, and the list keeps the words equal to the items. Nothing when the list has
    // no items: such a run does not start, and EmptySeekListText() says why.
    static std::optional<WordListRun> SeekList(const QStringList &items, bool unicodeWords = false);
    static QString EmptySeekListText();

    // The run the settings ask for: AllWords() of the options, or SeekList() of the items (with
    // the options' unicodeWords). Nothing for a seek list without items, as SeekList().
    static std::optional<WordListRun> Chosen(const RunSettings &settings);
    // How the run the settings ask for counts (its counting()), known before the seek items are:
    // a seek-list run counts the same whatever its items.
    static WordCounting CountingOf(const RunSettings &settings);

    // The separators of the classic words; Unicode words have none.
    const SeparatorSet &separators() const { return *m_separators; }
    // What the run counts: its words or phrases, under its separators and letter case.
    WordCounting counting() const;
    // The filter a word must pass to be counted; nothing in a seek-list run.
    const std::optional<WordListOptions> &filter() const { return m_filter; }
    // The seek items; null in an "All words" run.
    const QStringList *seekItems() const { return m_seekItems ? &*m_seekItems : nullptr; }

    // The bytes a block of a run's text holds for each processor core: a few milliseconds of
    // counting; Unicode words take about ten times as long to find.
    static constexpr qsizetype BlockBytesPerCore = 2 << 20;
    static constexpr qsizetype UnicodeBlockBytesPerCore = 256 << 10;

    // Counts the words of the text (RunTextBytes of the text the run lists) block by block, in
    // text order: each block of about blockBytes (0: BlockBytesPerCore, or for Unicode words
    // UnicodeBlockBytesPerCore, for each core) is cut right after a separator (or where Unicode
    // words may be cut) and counted in parallel parts on every core. After each block,
    // the last one included, step(bytes counted so far) is called; when it returns true the
    // count stops there, and the tally holds the words of the text up to there.
    WordListCount count(QByteArrayView text, const RunStep &step, qsizetype blockBytes = 0) const;

    // Whether the status after the run should suggest Unicode words: a run of the classic words
    // on a text that seems written without spaces (WrittenWithoutSpaces), whose classic words are
    // whole clauses.
    bool suggestsUnicodeWords(QByteArrayView text) const;

    // Writes the counted words into the table and gives its rows, words and frequencies, in the
    // table's order (see WriteWordList); nothing when a seek-list run found none of its words and
    // only emptied the table. The shares of words are of the text's space separated words, or in
    // a run of Unicode words of the words the count found before any filter (the tally's
    // occurrences), so that they add up to at most 100 %; phrases' shares are of the phrases
    // counted.
    std::optional<std::vector<WordCount>> write(ResultsGrid &grid, const ByteWordTally &tally,
                                                qint64 spaceSeparatedWords,
                                                const QLocale &locale) const;

private:
    WordListRun() = default;

    const SeparatorSet *m_separators = &WordSeparators;
    std::optional<WordListOptions> m_filter;
    std::optional<QStringList> m_seekItems;
    bool m_unicodeWords = false;
};
