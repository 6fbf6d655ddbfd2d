/*
 * Builds the rows of a word list from a tally and writes them into the results table. ListRows
 * takes either the seek items found in the tally or the filtered rows of ListedWords. It sorts
 * them by collation, puts them into rank order with RankedOrder, and maps each tally entry to its
 * place in that final order. WriteWordList passes those rows and a share base to FillResultsTable,
 * or only empties the grid when no seek item occurs.
 */
#include "core/wordlist/word_list_builder.h"

#include "core/common/parallel_parts.h"
#include "core/text/run_text.h"
#include "core/wordlist/collation_keys.h"
#include "core/wordlist/word_choices.h"

#include <QCollator>
#include <QLocale>

#include <algorithm>
#include <numeric>

bool PassesWordFilter(QStringView word, const WordListOptions &options)
{
    if (options.lengthFilter) {
        // Length is counted in code points, so a single surrogate pair has length 1; both bounds
        // are inclusive.
        const qsizetype length = CharacterCount(word);
        if (length < options.minimumLength || length > options.maximumLength)
            return false;
    }
    return !options.vowelFilter || VowelCount(word) > 0;
}

QCollator WordCollation(const QLocale &locale)
{
    // The C locale has no collation of its own, and Qt's sort keys for it ignore the case
    // setting; English rules give the plain alphabetical order without regard to case.
    QCollator collation(locale.language() == QLocale::C ? QLocale(QLocale::English) : locale);
    collation.setCaseSensitivity(Qt::CaseInsensitive);
    return collation;
}

std::vector<std::size_t> SortByWord(std::vector<WordCount> &entries, const QCollator &collation)
{
    // One sort key per word, then comparisons of keys only.
    std::vector<const QString *> words;
    words.reserve(entries.size());
    for (const WordCount &entry : entries)
        words.push_back(&entry.word);
    const std::vector<QCollatorSortKey> keys = CollationSortKeys(words, collation);

    std::vector<std::size_t> order(entries.size());
    std::iota(order.begin(), order.end(), 0);
    // Words with equal keys keep their earlier order. The keys are indexed by the positions before
    // sorting, so the entries are moved only after the order is final.
    StableSortInParts(order, 4096,
                      [&](std::size_t a, std::size_t b) { return keys[a].compare(keys[b]) < 0; });

    std::vector<WordCount> sorted;
    sorted.reserve(entries.size());
    for (const std::size_t i : order)
        sorted.push_back(std::move(entries[i]));
    entries = std::move(sorted);
    return order;
}

std::optional<WordListRows> ListRows(const ByteWordTally &tally, const QStringList *seekItems,
                                     const std::optional<WordListOptions> &filter,
                                     const QLocale &locale)
{
    std::vector<WordCount> entries;
    // The rows before they are sorted, and the tally entries they count.
    std::vector<std::pair<std::uint32_t, std::size_t>> entryRows;
    if (seekItems) {
        // Seek items absent from the tally are skipped; an item given twice gets two rows, and
        // each pair links the tally index to the row before sorting.
        for (const QString &item : *seekItems) {
            const std::optional<std::size_t> index = tally.indexOf(RunTextBytes(item));
            if (!index)
                continue;
            const ByteWordTally::Entry entry = tally.entry(*index);
            entryRows.emplace_back(std::uint32_t(*index), entries.size());
            entries.push_back({RunTextWord(tally.spelling(entry)), entry.frequency});
        }
        if (entries.empty())
            return std::nullopt;
    } else {
        // Without a filter every word is listed.
        WordListOptions options;
        // With no filter, the default options apply with the length filter off: no vowel filter,
        // no stop words, minimum frequency 1, and no merge across alphabets, so every word is
        // listed.
        if (filter)
            options = *filter;
        else
            options.lengthFilter = false;
        std::vector<std::size_t> rowOf;
        entries = ListedWords(tally, options, &rowOf);
        for (std::size_t entry = 0; entry < rowOf.size(); ++entry) {
            if (rowOf[entry] != NotListed)
                entryRows.emplace_back(std::uint32_t(entry), rowOf[entry]);
        }
    }
    const std::vector<std::size_t> sorted = SortByWord(entries, WordCollation(locale));
    const std::vector<std::size_t> ranked = RankedOrder(entries);
    // Where each row before the sorts stands in the table.
    std::vector<std::uint32_t> placeOf(entries.size());
    // sorted maps sorted position to original row, and ranked maps table place to sorted position,
    // so sorted[ranked[k]] is the original row shown at place k. Example: rows b, a give sorted 1,
    // 0; if ranked is 1, 0, then row b gets place 0.
    for (std::size_t k = 0; k < ranked.size(); ++k)
        placeOf[sorted[ranked[k]]] = std::uint32_t(k);

    WordListRows listed;
    listed.rows.reserve(entries.size());
    for (const std::size_t i : ranked)
        listed.rows.push_back(std::move(entries[i]));
    listed.entryRows.reserve(entryRows.size());
    for (const auto &[entry, row] : entryRows)
        listed.entryRows.emplace_back(entry, placeOf[row]);
    // Pairs are sorted by tally entry, then by place, so one entry counted in several seek rows
    // lists them in table order.
    std::sort(listed.entryRows.begin(), listed.entryRows.end());
    return listed;
}

std::optional<std::vector<WordCount>> WriteWordList(ResultsGrid &grid, const ByteWordTally &tally,
                                                    const QStringList *seekItems,
                                                    const std::optional<WordListOptions> &filter,
                                                    qint64 shareBase, const QLocale &locale)
{
    std::optional<WordListRows> listed = ListRows(tally, seekItems, filter, locale);
    if (!listed) {
        grid.clearCells();
        return std::nullopt;
    }
    // Phrase shares are taken of every phrase counted in the tally instead of the caller's base;
    // seek lists keep the given base.
    if (!seekItems && filter && filter->phraseWords > 1)
        shareBase = tally.occurrences();
    FillResultsTable(grid, listed->rows, shareBase, locale);
    return std::move(listed->rows);
}
