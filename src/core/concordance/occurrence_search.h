#pragma once

#include "core/wordlist/word_list_run.h"

#include <QByteArrayView>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

// One place where a word or phrase stands in a text's bytes (RunTextBytes).
struct Occurrence
{
    qsizetype start = 0; // of its first word, in bytes
    quint32 length = 0;  // from its first word's start to its last word's end, in bytes
    quint32 line = 0;    // the line it starts on, from 1: every line feed before it starts one
};

// Where each of the texts starts when they follow one another, and (last) where the last ends:
// the sums of the sizes of the texts before it.
std::vector<qsizetype> CorpusOffsets(const std::vector<QByteArrayView> &texts);

// A text typed to look for, its words found as the counting finds them: its words joined by one
// space, as the word list writes a phrase, and how many they are (0 when it holds no word).
struct SearchedWords
{
    QString phrase;
    int count = 0;
};
SearchedWords SearchedWordsOf(QStringView text, const WordCounting &counting);

// Why the words cannot be looked for, as the user is told: they are no word, or more than a
// phrase holds. Nothing when they can.
std::optional<QString> SearchedWordsProblem(const SearchedWords &words);

// Looks for every occurrence of words or phrases in a text as a word list run counts them: its
// words (between its separators, or by Unicode's word boundaries), the phrase rules, and its
// letter case. Under "Merge A to Z" and "Keep apart" an occurrence is one of a target when its
// word (or its phrase, words joined by one space) matches the target as the run's tally matches
// words. Under "Merge in every alphabet" it is one of the target's row: the spellings that the
// list merges into the row that holds the target (as the run's filter lists them; a target the
// filter leaves out is merged without the filter), so that a row's occurrences are exactly as many
// as its frequency. Stop words and the minimum frequency decide which rows show, not what a word
// is: they play no part.
class OccurrenceSearch
{
public:
    // The targets are words or phrases of phraseWords words each (1 to MaximumPhraseWords), as
    // the list writes them; phraseWords replaces the run's own.
    OccurrenceSearch(const WordListRun &run, QStringList targets, int phraseWords);

    const WordCounting &counting() const { return m_counting; }

    // The steps of a search through a text of this many bytes, as find() reports them.
    qint64 steps(qsizetype textBytes) const;

    // The occurrences of each target in the text, in text order. After each stretch of a few
    // megabytes, step(steps done so far) is called; when it returns true the search stops and
    // gives nothing.
    std::optional<std::vector<std::vector<Occurrence>>>
    find(QByteArrayView text, const std::function<bool(qint64 done)> &step) const;
    // The same through texts that follow one another (the files of a corpus), each searched on
    // its own: no phrase runs from one text into the next, each text ends at its own first NUL
    // and counts its lines from 1. An occurrence's start counts from the first text's start as
    // though the texts were joined without anything between them (CorpusOffsets). Merged in
    // every alphabet, the rows are those of the texts counted as one list. The steps are those
    // of the texts' bytes together.
    std::optional<std::vector<std::vector<Occurrence>>>
    find(const std::vector<QByteArrayView> &texts,
         const std::function<bool(qint64 done)> &step) const;

private:
    // The spellings whose occurrences belong to each target, as byte strings.
    std::optional<std::vector<QByteArrayList>>
    targetSpellings(const std::vector<QByteArrayView> &texts,
                    const std::function<bool(qint64)> &step) const;

    WordCounting m_counting;
    std::optional<WordListOptions> m_filter;
    QStringList m_targets;
};
