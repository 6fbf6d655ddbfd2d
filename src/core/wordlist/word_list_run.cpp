/*
 * Describes a word list run in either of its two modes and drives its count. AllWords keeps the
 * filter and picks digit-splitting separators when numbers are ignored, while SeekList keeps the
 * items and refuses an empty list. counting() turns this into the WordCounting that count() gives
 * a WordBytesCounter, and write() hands the tally, seek items and filter to WriteWordList.
 */
#include "core/wordlist/word_list_run.h"

#include "core/common/parallel_parts.h"
#include "core/wordlist/space_separated_runs.h"

#include <algorithm>

using namespace Qt::StringLiterals;

WordListRun WordListRun::AllWords(const WordListOptions &options)
{
    WordListRun run;
    // Classic words drop numbers by splitting at digits, while Unicode words have them left out
    // through counting() instead.
    run.m_separators = options.ignoreNumbers ? &WordSeparatorsWithDigits : &WordSeparators;
    run.m_filter = options;
    run.m_unicodeWords = options.unicodeWords;
    return run;
}

std::optional<WordListRun> WordListRun::SeekList(const QStringList &items, bool unicodeWords)
{
    if (items.isEmpty())
        return std::nullopt;
    WordListRun run;
    run.m_seekItems = items;
    run.m_unicodeWords = unicodeWords;
    return run;
}

WordCounting WordListRun::counting() const
{
    WordCounting counting;
    counting.separators = m_separators;
    counting.unicodeWords = m_unicodeWords;
    if (m_filter) {
        // Only Unicode words need this flag: the classic scan already splits numbers off through
        // the separators chosen in AllWords.
        counting.numbersLeftOut = m_unicodeWords && m_filter->ignoreNumbers;
        counting.phraseWords = m_filter->phraseWords;
        // A seek-list run has no filter, so it keeps the counting's default matching.
        if (m_filter->letterCase == LetterCase::KeepApart)
            counting.matching = ByteWordTally::Matching::Exact;
    }
    return counting;
}

QString WordListRun::EmptySeekListText()
{
    return u"\"Seek List\" is empty"_s;
}

WordListCount WordListRun::count(QByteArrayView text, const RunStep &step,
                                 qsizetype blockBytes) const
{
    const int cores = int(CoreCount());
    // With 8 cores, a block is 256 KiB × 8 = 2 MiB for Unicode words and 2 MiB × 8 = 16 MiB for
    // classic ones.
    if (blockBytes <= 0)
        blockBytes = (m_unicodeWords ? UnicodeBlockBytesPerCore : BlockBytesPerCore) * cores;
    WordBytesCounter counter(text, counting(), cores);
    while (!counter.ended()) {
        // Each round asks for one block past what is counted so far. step sees the running total,
        // also after the final block, and returning true stops the count early.
        counter.countTo(counter.counted() + blockBytes);
        if (step(counter.counted()))
            break;
    }

    WordListCount result;
    result.countedBytes = counter.counted();
    WordBytesCount counted = counter.take();
    result.tally = std::move(counted.tally);
    result.spaceSeparatedWords = counted.spaceSeparatedWords;
    // The shares are of the whole text's space separated words: a stopped count counts the
    // rest of them. A stretch ends right after a separator or a whole character.
    if (result.countedBytes < text.size()) {
        const auto *data = reinterpret_cast<const unsigned char *>(text.data());
        const unsigned char before = result.countedBytes > 0 ? data[result.countedBytes - 1] : ' ';
        result.spaceSeparatedWords
            += SpaceSeparatedRuns(data + result.countedBytes, data + text.size(),
                                  before == ' ' || before == '\r' || before == '\n');
    }
    return result;
}

std::optional<std::vector<WordCount>> WordListRun::write(ResultsGrid &grid,
                                                         const ByteWordTally &tally,
                                                         qint64 shareBase,
                                                         const QLocale &locale) const
{
    return WriteWordList(grid, tally, seekItems(), m_filter, shareBase, locale);
}
