#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <functional>
#include <optional>

class WordListRun;

// Replace as a run of Unicode words finds its words. The classic rule (replace_in_line.h) judges
// a whole word by eight boundary bytes, which never separate the words of a text written without
// spaces, nor keep "don't" whole; a run of Unicode words replaces what its concordance finds.

// Whether Replace follows the run's own words (a run of Unicode words) rather than the classic
// whole-word rule.
bool ReplacesFoundWords(const WordListRun &run);

// The text (RunTextBytes) with every occurrence of the word or phrase that the run's
// concordance finds (OccurrenceSearch: the word's words found as the run finds words, matched as
// its tally matches spellings) replaced by the replacement; everything else stays as it was. An
// occurrence that overlaps one replaced before it (a phrase that repeats its words) stays. A
// word that holds no word, or more than a phrase holds, replaces nothing. The search calls
// step(done, total) now and then; when it returns true, the replace stops and gives nothing.
std::optional<QByteArray>
ReplaceFoundWords(QByteArrayView text, const WordListRun &run, const QString &word,
                  const QString &replacement,
                  const std::function<bool(qint64 done, qint64 total)> &step = {});
