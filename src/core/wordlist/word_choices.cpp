#include "core/wordlist/word_choices.h"

#include "core/text/run_text.h"
#include "core/wordlist/case_folding.h"
#include "core/wordlist/word_list_builder.h"

#include <QHash>
#include <QSet>

#include <algorithm>

namespace {

// A folded word without the accents of its Greek letters, or an empty string when it has no
// Greek letter.
QString WithoutGreekAccents(const QString &folded)
{
    if (std::none_of(folded.cbegin(), folded.cend(),
                     [](QChar c) { return c.script() == QChar::Script_Greek; }))
        return {};
    QString bare;
    for (const QChar c : folded.normalized(QString::NormalizationForm_D)) {
        if (c.category() != QChar::Mark_NonSpacing)
            bare += c;
    }
    return bare.normalized(QString::NormalizationForm_C);
}

// Whether a word is written in Greek capitals: a Greek letter and no small letter.
bool InGreekCapitals(const QString &word)
{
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
    if (word.latest > into.latest) {
        into.word = std::move(word.word);
        into.latest = word.latest;
    }
}

} // namespace

void MergeInEveryAlphabet(std::vector<ListedWord> &words)
{
    QHash<QString, std::size_t> rows; // by the folded word
    std::vector<ListedWord> merged;
    std::vector<QString> folded;
    for (ListedWord &word : words) {
        QString key = FoldCase(word.word);
        if (const auto row = rows.constFind(key); row != rows.cend()) {
            MergeInto(merged[*row], std::move(word));
            continue;
        }
        rows.insert(key, merged.size());
        merged.push_back(std::move(word));
        folded.push_back(std::move(key));
    }

    // The rows of accented Greek words by their folded form without accents; -1 where two rows
    // share that form.
    QHash<QString, qsizetype> accented;
    for (std::size_t row = 0; row < merged.size(); ++row) {
        const QString bare = WithoutGreekAccents(folded[row]);
        if (bare.isEmpty() || bare == folded[row])
            continue;
        if (const auto at = accented.find(bare); at != accented.end())
            *at = -1;
        else
            accented.insert(bare, qsizetype(row));
    }
    std::vector<bool> joined(merged.size(), false);
    for (std::size_t row = 0; row < merged.size() && !accented.isEmpty(); ++row) {
        if (!InGreekCapitals(merged[row].word) || WithoutGreekAccents(folded[row]) != folded[row])
            continue;
        const qsizetype into = accented.value(folded[row], -1);
        if (into < 0)
            continue;
        MergeInto(merged[std::size_t(into)], std::move(merged[row]));
        joined[row] = true;
    }
    words.clear();
    for (std::size_t row = 0; row < merged.size(); ++row) {
        if (!joined[row])
            words.push_back(std::move(merged[row]));
    }
}

std::vector<WordCount> ListedWords(const ByteWordTally &tally, const WordListOptions &options)
{
    const bool phrases = options.phraseWords > 1;
    std::vector<ListedWord> listed;
    listed.reserve(tally.size());
    for (const ByteWordTally::Entry &entry : tally.entries()) {
        QString word = RunTextWord(tally.spelling(entry));
        if (phrases || PassesWordFilter(word, options))
            listed.push_back({std::move(word), entry.frequency, entry.latest});
    }
    if (options.letterCase == LetterCase::MergeEveryAlphabet)
        MergeInEveryAlphabet(listed);

    QSet<QString> stopWords;
    for (const QString &word : options.stopWords)
        stopWords.insert(FoldCase(word));
    const auto stopped = [&](const QString &word) {
        if (stopWords.isEmpty())
            return false;
        if (!phrases)
            return stopWords.contains(FoldCase(word));
        const QString first = word.left(word.indexOf(u' '));
        const QString last = word.sliced(word.lastIndexOf(u' ') + 1);
        return stopWords.contains(FoldCase(first)) || stopWords.contains(FoldCase(last));
    };
    std::vector<WordCount> entries;
    entries.reserve(listed.size());
    for (ListedWord &word : listed) {
        if (word.frequency >= options.minimumFrequency && !stopped(word.word))
            entries.push_back({std::move(word.word), word.frequency});
    }
    return entries;
}
