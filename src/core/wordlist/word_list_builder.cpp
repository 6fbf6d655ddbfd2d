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

void SortByWord(std::vector<WordCount> &entries, const QCollator &collation)
{
    // One sort key per word, then comparisons of keys only.
    std::vector<const QString *> words;
    words.reserve(entries.size());
    for (const WordCount &entry : entries)
        words.push_back(&entry.word);
    const std::vector<QCollatorSortKey> keys = CollationSortKeys(words, collation);

    std::vector<std::size_t> order(entries.size());
    std::iota(order.begin(), order.end(), 0);
    StableSortInParts(order, 4096,
                      [&](std::size_t a, std::size_t b) { return keys[a].compare(keys[b]) < 0; });

    std::vector<WordCount> sorted;
    sorted.reserve(entries.size());
    for (const std::size_t i : order)
        sorted.push_back(std::move(entries[i]));
    entries = std::move(sorted);
}

std::optional<std::vector<WordCount>> WriteWordList(ResultsGrid &grid, const ByteWordTally &tally,
                                                    const QStringList *seekItems,
                                                    const std::optional<WordListOptions> &filter,
                                                    qint64 shareBase, const QLocale &locale)
{
    std::vector<WordCount> entries;
    if (seekItems) {
        for (const QString &item : *seekItems) {
            if (const std::optional<ByteWordTally::Entry> entry = tally.find(RunTextBytes(item)))
                entries.push_back({RunTextWord(tally.spelling(*entry)), entry->frequency});
        }
        if (entries.empty()) {
            grid.clearCells();
            return std::nullopt;
        }
    } else {
        // Without a filter every word is listed.
        WordListOptions options;
        if (filter)
            options = *filter;
        else
            options.lengthFilter = false;
        entries = ListedWords(tally, options);
        if (options.phraseWords > 1)
            shareBase = tally.occurrences();
    }
    SortByWord(entries, WordCollation(locale));
    std::vector<WordCount> rows = RankedRows(std::move(entries));
    FillResultsTable(grid, rows, shareBase, locale);
    return rows;
}
