#include "core/wordlist/word_list_builder.h"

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

WordTally CountWords(QStringView text, const SeparatorSet &separators,
                     const std::optional<WordListOptions> &options, const RunStep &step)
{
    WordTally tally;
    WordScanner scanner(text, separators);
    for (;;) {
        const QStringView word = scanner.next();
        if (step())
            break;
        if (word.isEmpty())
            break;
        tally.count(word, scanner.foldedHash(), [&](QStringView newWord) {
            return !options || PassesWordFilter(newWord, *options);
        });
    }
    return tally;
}

std::vector<WordCount> SelectSeekWords(const WordTally &tally, const QStringList &seekItems)
{
    // Tally entries are distinct under A-Z folding, so an item matches at most one of them.
    std::vector<WordCount> selection;
    for (const QString &item : seekItems) {
        if (const WordCount *entry = tally.find(item))
            selection.push_back(*entry);
    }
    return selection;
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
    std::vector<QCollatorSortKey> keys;
    keys.reserve(entries.size());
    for (const WordCount &entry : entries)
        keys.push_back(collation.sortKey(entry.word.toString()));

    std::vector<std::size_t> order(entries.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return keys[a].compare(keys[b]) < 0; });

    std::vector<WordCount> sorted;
    sorted.reserve(entries.size());
    for (const std::size_t i : order)
        sorted.push_back(entries[i]);
    entries = std::move(sorted);
}

bool WriteWordList(ResultsGrid &grid, const WordTally &tally, const QStringList *seekItems,
                   qint64 shareBase, const QLocale &locale)
{
    std::vector<WordCount> entries
        = seekItems ? SelectSeekWords(tally, *seekItems) : tally.entries();
    if (seekItems && entries.empty()) {
        grid.clearCells();
        return false;
    }
    SortByWord(entries, WordCollation(locale));
    FillResultsTable(grid, entries, shareBase, locale);
    return true;
}
