/*
 * Replaces a word or phrase where the run's concordance search finds it, not by boundary bytes.
 * The word is split into the run's words and searched once, with progress passed to step. The text
 * is then rebuilt from the found occurrences.
 */
#include "core/text/replace_found_words.h"

#include "core/concordance/occurrence_search.h"
#include "core/text/run_text.h"
#include "core/wordlist/phrase_count.h"

bool ReplacesFoundWords(const WordListRun &run)
{
    return run.counting().unicodeWords;
}

std::optional<QByteArray> ReplaceFoundWords(QByteArrayView text, const WordListRun &run,
                                            const QString &word, const QString &replacement,
                                            const std::function<bool(qint64, qint64)> &step)
{
    const SearchedWords searched = SearchedWordsOf(word, run.counting());
    // With no words to seek, or more than a phrase may hold, the text comes back unchanged.
    if (searched.count == 0 || searched.count > MaximumPhraseWords)
        return text.toByteArray();
    const OccurrenceSearch search(run, {searched.phrase}, searched.count);
    const qint64 total = search.steps(text.size());
    const std::optional<std::vector<std::vector<Occurrence>>> found
        = search.find(text, [&](qint64 done) { return step && step(done, total); });
    if (!found)
        return std::nullopt;

    const QByteArray replacementBytes = RunTextBytes(replacement);
    QByteArray replaced;
    replaced.reserve(text.size());
    qsizetype at = 0; // the text before it is in replaced
    for (const Occurrence &occurrence : found->front()) {
        // An occurrence starting before at overlaps the span just replaced and is left as it
        // stands.
        if (occurrence.start < at)
            continue;
        replaced.append(text.sliced(at, occurrence.start - at));
        replaced.append(replacementBytes);
        at = occurrence.start + occurrence.length;
    }
    replaced.append(text.sliced(at));
    return replaced;
}
