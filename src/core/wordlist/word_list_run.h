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
    qsizetype countedBytes = 0;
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

    // Writes the counted words into the table and gives its rows, words and frequencies, in the
    // table's order (see WriteWordList); nothing when a seek-list run found none of its words and
    // only emptied the table.
    std::optional<std::vector<WordCount>> write(ResultsGrid &grid, const ByteWordTally &tally,
                                                qint64 shareBase, const QLocale &locale) const;

private:
    WordListRun() = default;

    const SeparatorSet *m_separators = &WordSeparators;
    std::optional<WordListOptions> m_filter;
    std::optional<QStringList> m_seekItems;
    bool m_unicodeWords = false;
};
