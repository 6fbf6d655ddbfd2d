/*
 * Turns a tally's entries into the rows of a word list. ListedWords reads each entry's spelling,
 * keeps those that pass the word filter (every phrase passes), and may merge spellings with
 * MergeInEveryAlphabet. It then leaves out stop words and rows below the minimum frequency.
 * MergeInEveryAlphabet works in two passes: first by full case folding into the first row of each
 * folded form, then Greek capitals into the single accented row that matches them once accents are
 * removed. Each step keeps its own index map. When rowOf is asked for, these maps let every tally
 * entry be traced through filtering, merging and leaving out to its final row, or to NotListed.
 */
#include "core/wordlist/word_choices.h"

#include "core/text/run_text.h"
#include "core/wordlist/case_folding.h"
#include "core/wordlist/word_list_builder.h"

#include <QHash>
#include <QSet>

#include <algorithm>
#include <numeric>

namespace {

// A folded word without the accents of its Greek letters, or an empty string when it has no
// Greek letter.
QString WithoutGreekAccents(const QString &folded)
{
    // Non-Greek words stop here with an empty string, and callers read empty as "no Greek letter",
    // so no other word reaches the normalization below.
    if (std::none_of(folded.cbegin(), folded.cend(),
                     [](QChar c) { return c.script() == QChar::Script_Greek; }))
        return {};
    QString bare;
    // Decomposing splits an accented letter into its base letter and combining marks, for example
    // ά into α and a combining accent, so dropping the nonspacing marks removes the accent;
    // recomposing afterwards puts back the composed form of what remains.
    for (const QChar c : folded.normalized(QString::NormalizationForm_D)) {
        if (c.category() != QChar::Mark_NonSpacing)
            bare += c;
    }
    return bare.normalized(QString::NormalizationForm_C);
}

// Whether a word is written in Greek capitals: a Greek letter and no small letter.
bool InGreekCapitals(const QString &word)
{
    // Any small letter fails the word at once; otherwise it passes only if some character was
    // Greek, so "ΣΟΦΙΑ" passes and "ABC" or "42" do not.
    bool greek = false;
    for (const QChar c : word) {
        if (c.isLower())
            return false;
        greek = greek || c.script() == QChar::Script_Greek;
    }
    return greek;
}

void MergeInto(ListedWord &into, ListedWord &&word)
{
    into.frequency += word.frequency;
    // Frequencies always add up, but the spelling moves only to a strictly later occurrence, so on
    // equal latest values the row keeps its own spelling.
    if (word.latest > into.latest) {
        into.word = std::move(word.word);
        into.latest = word.latest;
    }
}

} // namespace

void MergeInEveryAlphabet(std::vector<ListedWord> &words, std::vector<std::size_t> *rowOf)
{
    QHash<QString, std::size_t> rows; // by the folded word
    std::vector<ListedWord> merged;
    std::vector<QString> folded;
    std::vector<std::size_t> mergedRowOf; // of each word given, when asked for
    // Each word goes into the row of the first word with the same folded key; mergedRowOf records
    // that first-pass row for each word, in the order given.
    for (ListedWord &word : words) {
        QString key = FoldCase(word.word);
        if (const auto row = rows.constFind(key); row != rows.cend()) {
            if (rowOf)
                mergedRowOf.push_back(*row);
            MergeInto(merged[*row], std::move(word));
            continue;
        }
        if (rowOf)
            mergedRowOf.push_back(merged.size());
        rows.insert(key, merged.size());
        merged.push_back(std::move(word));
        folded.push_back(std::move(key));
    }

    // The rows of accented Greek words by their folded form without accents; -1 where two rows
    // share that form.
    QHash<QString, qsizetype> accented;
    // Only rows whose folded form carries Greek accents are keyed by their bare form; a second
    // such row marks the key -1, so "πότε" and "ποτέ", both bare "ποτε", leave a capital "ΠΟΤΕ"
    // unjoined.
    for (std::size_t row = 0; row < merged.size(); ++row) {
        const QString bare = WithoutGreekAccents(folded[row]);
        if (bare.isEmpty() || bare == folded[row])
            continue;
        if (const auto at = accented.find(bare); at != accented.end())
            *at = -1;
        else
            accented.insert(bare, qsizetype(row));
    }
    // A row joined into another is that row, which is never joined itself: its folded form
    // has accents.
    std::vector<std::size_t> into(merged.size());
    std::iota(into.begin(), into.end(), 0);
    // A row joins only if it is written in Greek capitals and its folded form has no accents to
    // strip; the loop ends early when no accented row exists.
    for (std::size_t row = 0; row < merged.size() && !accented.isEmpty(); ++row) {
        if (!InGreekCapitals(merged[row].word) || WithoutGreekAccents(folded[row]) != folded[row])
            continue;
        const qsizetype accentedRow = accented.value(folded[row], -1);
        if (accentedRow < 0)
            continue;
        MergeInto(merged[std::size_t(accentedRow)], std::move(merged[row]));
        into[row] = std::size_t(accentedRow);
    }
    // Only rows that joined nowhere are kept, in first-pass order, and finalRow gives each kept
    // row its new index. Example: "Ab", "ab", "ΣΟΦΙΑ", "σοφία" make rows 0, 0, 1, 2; row 1 joins
    // row 2; the kept rows 0 and 2 become 0 and 1, so rowOf is 0, 0, 1, 1.
    words.clear();
    std::vector<std::size_t> finalRow(merged.size());
    for (std::size_t row = 0; row < merged.size(); ++row) {
        if (into[row] != row)
            continue;
        finalRow[row] = words.size();
        words.push_back(std::move(merged[row]));
    }
    if (rowOf) {
        rowOf->clear();
        for (const std::size_t row : mergedRowOf)
            rowOf->push_back(finalRow[into[row]]);
    }
}

std::vector<WordCount> ListedWords(const ByteWordTally &tally, const WordListOptions &options,
                                   std::vector<std::size_t> *rowOf)
{
    // Phrases skip the length and vowel filter, but stop words and the minimum frequency still
    // apply to them.
    const bool phrases = options.phraseWords > 1;
    std::vector<ListedWord> listed;
    listed.reserve(tally.size());
    std::vector<std::size_t> listedEntry; // the tally entry of each listed word, when asked for
    // The position i in this copy is the entry number that rowOf is indexed by.
    const std::vector<ByteWordTally::Entry> entries = tally.entries();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        QString word = RunTextWord(tally.spelling(entries[i]));
        if (phrases || PassesWordFilter(word, options)) {
            listed.push_back({std::move(word), entries[i].frequency, entries[i].latest});
            if (rowOf)
                listedEntry.push_back(i);
        }
    }
    // mergedOf[k]: the merged word that listed word k went into.
    std::vector<std::size_t> mergedOf(rowOf ? listed.size() : 0);
    // Without a merge, or without rowOf, each listed word stays its own merged row.
    std::iota(mergedOf.begin(), mergedOf.end(), 0);
    if (options.letterCase == LetterCase::MergeEveryAlphabet)
        MergeInEveryAlphabet(listed, rowOf ? &mergedOf : nullptr);

    // Stop words are folded once here, so each test folds only the candidate.
    QSet<QString> stopWords;
    for (const QString &word : options.stopWords)
        stopWords.insert(FoldCase(word));
    const auto stopped = [&](const QString &word) {
        if (stopWords.isEmpty())
            return false;
        if (!phrases)
            return stopWords.contains(FoldCase(word));
        // Only the first and last words of a phrase are tested: "of the sea" is left out for "of"
        // or "sea" but not for "the". Without a space, both lookups give the whole string.
        const QString first = word.left(word.indexOf(u' '));
        const QString last = word.sliced(word.lastIndexOf(u' ') + 1);
        return stopWords.contains(FoldCase(first)) || stopWords.contains(FoldCase(last));
    };
    std::vector<WordCount> rows;
    rows.reserve(listed.size());
    std::vector<std::size_t> rowOfMerged(rowOf ? listed.size() : 0, NotListed);
    for (std::size_t k = 0; k < listed.size(); ++k) {
        ListedWord &word = listed[k];
        // The minimum frequency is tested after merging, so spellings that each fall below it can
        // pass together.
        if (word.frequency < options.minimumFrequency || stopped(word.word))
            continue;
        if (rowOf)
            rowOfMerged[k] = rows.size();
        rows.push_back({std::move(word.word), word.frequency});
    }
    if (rowOf) {
        // Entries that failed the filter, and merged rows that were left out, stay NotListed;
        // every other entry follows listed word, merged row, then final row.
        rowOf->assign(entries.size(), NotListed);
        for (std::size_t k = 0; k < listedEntry.size(); ++k)
            (*rowOf)[listedEntry[k]] = rowOfMerged[mergedOf[k]];
    }
    return rows;
}
