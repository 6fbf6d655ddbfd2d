#pragma once

#include <QString>

#include <benchmark/benchmark.h>

// The texts a benchmark runs on, read from the data folder that scripts/bench.sh prepares:
// QUENBY_BENCH_DATA names it, or a --data=DIR argument (which wins).
struct BenchText
{
    QString text;
    qint64 utf8Bytes = 0; // the size of the text's UTF-8 file
};

// The named text of the data folder ("book.txt", "big.txt"). Only the text last asked for is
// kept in memory, so that a benchmark of the book does not carry the 100 MB text along.
// On a missing folder or file it returns nullptr and marks the benchmark skipped.
const BenchText *LoadBenchText(benchmark::State &state, const char *fileName);

// The full path of the named file of the data folder, for benchmarks that read it themselves.
// On a missing folder or file it returns an empty string and marks the benchmark skipped.
QString BenchFilePath(benchmark::State &state, const char *fileName);

// A Chinese text of at least 10 MB, which the benchmarks write themselves: a few paragraphs of
// bench_support.cpp, repeated, written once per process into a temporary folder. Its path, or
// an empty string (the benchmark marked skipped) when it cannot be written.
QString ChineseTextPath(benchmark::State &state);

// Starts a new measurement of the peak resident memory: the high-water mark goes back to what
// is resident now, which is reported as the start value.
void StartPeakMemory(benchmark::State &state);

// Adds the peak resident memory since StartPeakMemory() as the counter "peak_rss" and what
// was resident at the start as "start_rss" (both in bytes, printed in binary units).
void ReportPeakMemory(benchmark::State &state);

// Takes --data=DIR from the arguments, then runs the benchmarks the arguments select.
int RunBenchmarks(int argc, char **argv);
