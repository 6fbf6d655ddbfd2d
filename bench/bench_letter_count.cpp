// The letter frequency count with every class box ticked, on the text's bytes as the window
// keeps them: UTF-8 input bytes per second.
#include "bench_support.h"

#include "core/letters/character_classes.h"
#include "core/text/run_text.h"

namespace {

void BM_LetterFrequencyLines(benchmark::State &state, const char *fileName)
{
    const BenchText *text = LoadBenchText(state, fileName);
    if (!text)
        return;
    ClassSelection everyBox{};
    everyBox.fill(true);
    const QByteArray bytes = RunTextBytes(text->text);
    StartPeakMemory(state);
    for (auto _ : state) {
        const QStringList lines = LetterFrequencyLines(bytes, everyBox);
        benchmark::DoNotOptimize(lines.constData());
    }
    state.SetBytesProcessed(state.iterations() * text->utf8Bytes);
    ReportPeakMemory(state);
}

// The book first: only one text is kept in memory at a time.
BENCHMARK_CAPTURE(BM_LetterFrequencyLines, book, "book.txt")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LetterFrequencyLines, big, "big.txt")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

} // namespace

int main(int argc, char **argv)
{
    return RunBenchmarks(argc, argv);
}
