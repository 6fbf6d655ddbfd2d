// Search and replace of a word throughout a text: the line rebuild on the 100 MB text with one
// long line of many occurrences added, and long lines of growing length (time per byte must
// stay flat: a line is rebuilt in time linear in its length).
#include "bench_support.h"

#include "core/text/replace_in_line.h"

using namespace Qt::StringLiterals;

namespace {

// A line of about the given size in bytes in which "the" occurs five times per 28 bytes,
// as a whole word and not.
QString LongLine(qsizetype bytes)
{
    const QString piece = u"the cat, the-the (the) dog; "_s;
    return piece.repeated(bytes / piece.size() + 1);
}

void ReplaceThe(benchmark::State &state, const QString &text)
{
    const qint64 utf8Bytes = text.toUtf8().size();
    StartPeakMemory(state);
    for (auto _ : state) {
        const QString rebuilt = ReplaceWholeWords(text, u"the"_s, u"a"_s);
        benchmark::DoNotOptimize(rebuilt.constData());
    }
    state.SetBytesProcessed(state.iterations() * utf8Bytes);
    ReportPeakMemory(state);
}

// The whole text with "the" replaced by "a"; 8 MB of it are one line.
void BM_ReplaceWholeWords(benchmark::State &state, const char *fileName)
{
    const BenchText *text = LoadBenchText(state, fileName);
    if (!text)
        return;
    ReplaceThe(state, text->text + u'\n' + LongLine(8 << 20));
}

// One line of state.range(0) MiB.
void BM_ReplaceLongLine(benchmark::State &state)
{
    ReplaceThe(state, LongLine(state.range(0) << 20));
}

BENCHMARK(BM_ReplaceLongLine)->Arg(1)->Arg(4)->Arg(16)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ReplaceWholeWords, book, "book.txt")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ReplaceWholeWords, big, "big.txt")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

} // namespace

int main(int argc, char **argv)
{
    return RunBenchmarks(argc, argv);
}
