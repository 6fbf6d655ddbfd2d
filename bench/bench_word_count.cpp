// Counting the words of a text, and the rest of the logic of an "All words" run, without
// the window: words per second of UTF-8 input and the peak memory it takes.
#include "bench_support.h"

#include "core/seeklist/seek_file.h"
#include "core/text/run_text.h"
#include "core/wordlist/file_word_count.h"
#include "core/wordlist/results_grid.h"
#include "core/wordlist/word_list_builder.h"
#include "core/wordlist/word_list_run.h"

#include <QCollator>
#include <QFile>
#include <QFileInfo>
#include <QLocale>

#include <string_view>
#include <vector>

namespace {

bool NeverStop(qsizetype)
{
    return false;
}

const WordListRun &AllWordsRun()
{
    static const WordListRun run = WordListRun::AllWords(WordListOptions{});
    return run;
}

// The counted words as the table lists them, unsorted.
std::vector<WordCount> Entries(const ByteWordTally &tally)
{
    std::vector<WordCount> entries;
    for (const ByteWordTally::Entry &entry : tally.entries())
        entries.push_back({RunTextWord(tally.spelling(entry)), entry.frequency});
    return entries;
}

void Finish(benchmark::State &state, const BenchText &text)
{
    state.SetBytesProcessed(state.iterations() * text.utf8Bytes);
    ReportPeakMemory(state);
}

// The text of the text area as the bytes a run counts, in parts on every core for a large text.
void BM_RunTextBytes(benchmark::State &state, const char *fileName)
{
    const BenchText *text = LoadBenchText(state, fileName);
    if (!text)
        return;
    StartPeakMemory(state);
    for (auto _ : state)
        benchmark::DoNotOptimize(RunTextBytes(text->text).data());
    Finish(state, *text);
}

// A run's count of those bytes with the default options, in blocks of parallel parts, and the
// space separated words with them. Wall-clock time, as the parts run on threads.
void BM_CountWords(benchmark::State &state, const char *fileName)
{
    const BenchText *text = LoadBenchText(state, fileName);
    if (!text)
        return;
    const QByteArray bytes = RunTextBytes(text->text);
    StartPeakMemory(state);
    std::size_t distinct = 0;
    for (auto _ : state) {
        const WordListCount count = AllWordsRun().count(bytes, NeverStop);
        distinct = count.tally.size();
        benchmark::DoNotOptimize(distinct);
    }
    state.counters["distinct"] = double(distinct);
    Finish(state, *text);
}

// Sorting the counted words by the collation of the locale; bytes are those of the text.
void BM_SortByWord(benchmark::State &state, const char *fileName)
{
    const BenchText *text = LoadBenchText(state, fileName);
    if (!text)
        return;
    const std::vector<WordCount> counted
        = Entries(AllWordsRun().count(RunTextBytes(text->text), NeverStop).tally);
    const QLocale locale;
    StartPeakMemory(state);
    for (auto _ : state) {
        std::vector<WordCount> entries = counted;
        SortByWord(entries, WordCollation(locale));
        benchmark::DoNotOptimize(entries.data());
    }
    state.counters["distinct"] = double(counted.size());
    Finish(state, *text);
}

// Writing the sorted words as the rows of the results table.
void BM_FillResultsTable(benchmark::State &state, const char *fileName)
{
    const BenchText *text = LoadBenchText(state, fileName);
    if (!text)
        return;
    const WordListCount count = AllWordsRun().count(RunTextBytes(text->text), NeverStop);
    const QLocale locale;
    std::vector<WordCount> entries = Entries(count.tally);
    SortByWord(entries, WordCollation(locale));
    StartPeakMemory(state);
    for (auto _ : state) {
        ResultsGrid grid;
        FillResultsTable(grid, RankedRows(entries), count.spaceSeparatedWords, locale);
        benchmark::DoNotOptimize(grid.rows().data());
    }
    Finish(state, *text);
}

// The logic of a whole run as the window does it: the text's bytes, counting with the share
// base, sort, table.
void BM_WordListPipeline(benchmark::State &state, const char *fileName)
{
    const BenchText *text = LoadBenchText(state, fileName);
    if (!text)
        return;
    const QLocale locale;
    StartPeakMemory(state);
    qsizetype rows = 0;
    for (auto _ : state) {
        const WordListCount count = AllWordsRun().count(RunTextBytes(text->text), NeverStop);
        ResultsGrid grid;
        AllWordsRun().write(grid, count.tally, count.spaceSeparatedWords, locale);
        rows = grid.RowCount();
        benchmark::DoNotOptimize(rows);
    }
    state.counters["rows"] = double(rows);
    Finish(state, *text);
}

// What quenby-cli does for a word list of a file under each choice of which words count: the
// plain run, the English sample list as stop list, letter case merged in every alphabet,
// phrases of two words (read whole, as quenby-cli reads a file for phrases), and Unicode word
// boundaries. Their times against the plain run's, in the same process, are the cost of each
// choice. "chinese.txt" is the Chinese text the benchmark writes itself (ChineseTextPath).
enum class WordChoice { Plain, StopList, EveryAlphabet, TwoWordPhrases, UnicodeWords };

void BM_WordChoice(benchmark::State &state, const char *fileName, WordChoice choice)
{
    const QString path = std::string_view(fileName) == "chinese.txt"
        ? ChineseTextPath(state)
        : BenchFilePath(state, fileName);
    if (path.isEmpty())
        return;
    WordListOptions options;
    if (choice == WordChoice::StopList) {
        QFile list(QStringLiteral(QUENBY_SEEK_LISTS "/english-function-words.seek"));
        if (!list.open(QIODevice::ReadOnly)) {
            state.SkipWithError("the sample list is missing");
            return;
        }
        options.stopWords = SeekEntriesFromBytes(list.readAll());
    }
    if (choice == WordChoice::EveryAlphabet)
        options.letterCase = LetterCase::MergeEveryAlphabet;
    if (choice == WordChoice::TwoWordPhrases)
        options.phraseWords = 2;
    if (choice == WordChoice::UnicodeWords)
        options.unicodeWords = true;
    const WordListRun run = WordListRun::AllWords(options);
    const QLocale locale;
    StartPeakMemory(state);
    qsizetype rows = 0;
    for (auto _ : state) {
        FileWordCount count(run);
        if (!count.addFileInPieces(path, {})) {
            QFile file(path);
            if (!file.open(QIODevice::ReadOnly)) {
                state.SkipWithError("the text cannot be read");
                return;
            }
            count.addFile(file.readAll());
        }
        ResultsGrid grid;
        run.write(grid, count.tally(), count.spaceSeparatedWords(), locale);
        rows = grid.RowCount();
        benchmark::DoNotOptimize(rows);
    }
    state.counters["rows"] = double(rows);
    state.SetBytesProcessed(state.iterations() * QFileInfo(path).size());
    ReportPeakMemory(state);
}

// The count of quenby-cli: the file read in pieces, one stretch per core, each counted as it is
// read, without ever holding the whole file.
void BM_FileWordCountInPieces(benchmark::State &state, const char *fileName)
{
    const QString path = BenchFilePath(state, fileName);
    if (path.isEmpty())
        return;
    StartPeakMemory(state);
    std::size_t distinct = 0;
    for (auto _ : state) {
        FileWordCount count(WordListRun::AllWords(WordListOptions{}));
        if (!count.addFileInPieces(path, {})) {
            state.SkipWithError("the text was not counted in pieces");
            return;
        }
        distinct = count.tally().size();
        benchmark::DoNotOptimize(distinct);
    }
    state.counters["distinct"] = double(distinct);
    state.SetBytesProcessed(state.iterations() * QFileInfo(path).size());
    ReportPeakMemory(state);
}

// A file's bytes counted in parts, one per core (parts 0) or in one
// part, without a decoded copy of the text. Wall-clock time, as the parts run on threads.
void BM_FileWordCount(benchmark::State &state, const char *fileName, int parts)
{
    const QString path = BenchFilePath(state, fileName);
    if (path.isEmpty())
        return;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        state.SkipWithError("cannot read the text");
        return;
    }
    const QByteArray bytes = file.readAll();
    StartPeakMemory(state);
    std::size_t distinct = 0;
    for (auto _ : state) {
        FileWordCount count(WordListRun::AllWords(WordListOptions{}), parts);
        count.addFile(bytes);
        distinct = count.tally().size();
        benchmark::DoNotOptimize(distinct);
    }
    state.counters["distinct"] = double(distinct);
    state.SetBytesProcessed(state.iterations() * bytes.size());
    ReportPeakMemory(state);
}

// The book first: only one text is kept in memory at a time.
BENCHMARK_CAPTURE(BM_RunTextBytes, book, "book.txt")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_CountWords, book, "book.txt")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_SortByWord, book, "book.txt")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FillResultsTable, book, "book.txt")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_WordListPipeline, book, "book.txt")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_FileWordCount, book, "book.txt", 0)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_RunTextBytes, big, "big.txt")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3);
BENCHMARK_CAPTURE(BM_CountWords, big, "big.txt")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3);
BENCHMARK_CAPTURE(BM_WordListPipeline, big, "big.txt")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3);
BENCHMARK_CAPTURE(BM_FileWordCount, big_one_part, "big.txt", 1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3);
BENCHMARK_CAPTURE(BM_FileWordCount, big, "big.txt", 0)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3);
BENCHMARK_CAPTURE(BM_FileWordCountInPieces, big, "big.txt")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3);
BENCHMARK_CAPTURE(BM_WordChoice, big_plain, "big.txt", WordChoice::Plain)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3)
    ->Repetitions(3);
BENCHMARK_CAPTURE(BM_WordChoice, big_stop_list, "big.txt", WordChoice::StopList)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3)
    ->Repetitions(3);
BENCHMARK_CAPTURE(BM_WordChoice, big_every_alphabet, "big.txt", WordChoice::EveryAlphabet)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3)
    ->Repetitions(3);
BENCHMARK_CAPTURE(BM_WordChoice, big_two_word_phrases, "big.txt", WordChoice::TwoWordPhrases)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3)
    ->Repetitions(3);
BENCHMARK_CAPTURE(BM_WordChoice, big_unicode_words, "big.txt", WordChoice::UnicodeWords)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3)
    ->Repetitions(3);
BENCHMARK_CAPTURE(BM_WordChoice, chinese_plain, "chinese.txt", WordChoice::Plain)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3)
    ->Repetitions(3);
BENCHMARK_CAPTURE(BM_WordChoice, chinese_unicode_words, "chinese.txt", WordChoice::UnicodeWords)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3)
    ->Repetitions(3);

} // namespace

int main(int argc, char **argv)
{
    return RunBenchmarks(argc, argv);
}
