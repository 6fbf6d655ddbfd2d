// The concordance's occurrences against the word list: for every row a run lists, as many
// occurrences as its frequency, in text order, each on the line its start is on, each holding
// the row's words as the run matches them (with letter case merged A to Z, or kept apart). With
// Unicode words, the lines of the first row also sort by their neighbouring words. Cut in two
// texts, the text's halves are searched each on its own.
#include "fuzz_support.h"

#include "core/concordance/concordance.h"
#include "core/concordance/occurrence_search.h"
#include "core/text/run_text.h"
#include "core/wordlist/word_choices.h"
#include "core/wordlist/word_list_run.h"

#include <QCollator>

#include <algorithm>

namespace {

QString FoldAToZ(QString word)
{
    for (QChar &c : word) {
        if (c >= u'A' && c <= u'Z')
            c = QChar(c.unicode() + 32);
    }
    return word;
}

// The words of an occurrence's bytes under the separators, joined by one space.
QString JoinedWords(QByteArrayView bytes, const SeparatorSet &separators)
{
    QStringList words;
    QByteArray word;
    for (const char c : bytes) {
        if (static_cast<unsigned char>(c) < 128 && separators.contains(char16_t(c))) {
            if (!word.isEmpty())
                words.append(RunTextWord(std::exchange(word, {})));
        } else {
            word += c;
        }
    }
    if (!word.isEmpty())
        words.append(RunTextWord(word));
    return words.join(u' ');
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    FuzzInput input(data, size);
    const std::uint8_t flags = input.byte();
    WordListOptions options;
    options.phraseWords = 1 + flags % 4;
    options.ignoreNumbers = flags & 4;
    options.letterCase = flags & 8 ? LetterCase::KeepApart
        : flags & 32               ? LetterCase::MergeEveryAlphabet
                                   : LetterCase::MergeAsciiLetters;
    options.lengthFilter = flags & 64;
    options.maximumLength = 4;
    options.unicodeWords = flags & 128;
    const QString text = input.text(flags & 16);

    const WordListRun run = WordListRun::AllWords(options);
    const QByteArray bytes = RunTextBytes(text);
    const WordListCount count = run.count(
        bytes, [](qsizetype) { return false; }, 7);
    std::vector<WordCount> rows = ListedWords(count.tally, options);
    rows.resize(std::min<std::size_t>(rows.size(), 16));
    QStringList targets;
    for (const WordCount &row : rows)
        targets.append(row.word);
    const OccurrenceSearch search(run, targets, options.phraseWords);
    const std::vector<std::vector<Occurrence>> found
        = *search.find(bytes, [](qint64) { return false; });
    FUZZ_CHECK(found.size() == rows.size(), "a list of occurrences for each target");
    for (std::size_t t = 0; t < rows.size(); ++t) {
        FUZZ_CHECK(qint64(found[t].size()) == rows[t].frequency, "as many as the frequency");
        qsizetype previous = -1;
        for (const Occurrence &occurrence : found[t]) {
            FUZZ_CHECK(occurrence.start > previous, "in text order");
            previous = occurrence.start;
            FUZZ_CHECK(occurrence.start + qsizetype(occurrence.length) <= bytes.size(),
                       "within the text");
            const auto lineFeeds
                = std::count(bytes.begin(), bytes.begin() + occurrence.start, '\n');
            FUZZ_CHECK(occurrence.line == quint32(lineFeeds + 1), "the line of its start");
            // Unicode words are found in their context, not in the occurrence's bytes alone.
            if (options.letterCase == LetterCase::MergeEveryAlphabet || options.unicodeWords)
                continue;
            const QString words
                = JoinedWords(QByteArrayView(bytes).sliced(occurrence.start, occurrence.length),
                              run.separators());
            FUZZ_CHECK(options.letterCase == LetterCase::KeepApart
                           ? words == rows[t].word
                           : FoldAToZ(words) == FoldAToZ(rows[t].word),
                       "the row's words");
        }
    }
    // Through texts that follow one another (the files of a corpus), each text is searched on
    // its own: the occurrences are each text's alone, the second's counted on from the first's
    // end. Merged in every alphabet the rows are those of the texts together: left out here.
    if (options.letterCase != LetterCase::MergeEveryAlphabet) {
        const QByteArrayView whole(bytes);
        const std::vector<QByteArrayView> texts{whole.first(whole.size() / 2),
                                                whole.sliced(whole.size() / 2)};
        const auto never = [](qint64) { return false; };
        const std::vector<std::vector<Occurrence>> through = *search.find(texts, never);
        const std::vector<std::vector<Occurrence>> first = *search.find(texts[0], never);
        const std::vector<std::vector<Occurrence>> second = *search.find(texts[1], never);
        for (std::size_t t = 0; t < rows.size(); ++t) {
            std::vector<Occurrence> alone = first[t];
            for (Occurrence occurrence : second[t]) {
                occurrence.start += texts[0].size();
                alone.push_back(occurrence);
            }
            FUZZ_CHECK(through[t].size() == alone.size()
                           && std::equal(alone.begin(), alone.end(), through[t].begin(),
                                         [](const Occurrence &a, const Occurrence &b) {
                                             return a.start == b.start && a.length == b.length
                                                 && a.line == b.line;
                                         }),
                       "each text searched on its own");
        }
    }
    if (options.unicodeWords && !found.empty()) {
        const Concordance concordance(bytes, run.counting(), found.front());
        for (const ConcordanceSort sort : {ConcordanceSort::Left2, ConcordanceSort::Right3}) {
            std::vector<quint32> order = concordance.order(sort, QCollator());
            std::sort(order.begin(), order.end());
            FUZZ_CHECK(std::adjacent_find(order.begin(), order.end()) == order.end()
                           && order.size() == concordance.size()
                           && (order.empty() || order.back() == order.size() - 1),
                       "a sort is an order of the lines");
        }
    }
    return 0;
}
