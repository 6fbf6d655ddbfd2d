// Opening a text file into the main window and saving it again, on the offscreen platform:
// what the user waits for from the file chosen to the text shown, and from the name chosen to
// the file written.
#include "bench_support.h"

#include "app/tform1.h"
#include "support/fake_services.h"
#include "text/text_file.h"

#include <QApplication>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QTemporaryDir>

namespace {

struct Window
{
    FakeServices services;
    TForm1 form{services};

    Window()
    {
        form.show();
        QCoreApplication::processEvents();
    }
};

// Reading and decoding alone, without the window.
void BM_ReadTextFile(benchmark::State &state, const char *fileName)
{
    const QString path = BenchFilePath(state, fileName);
    if (path.isEmpty())
        return;
    StartPeakMemory(state);
    for (auto _ : state)
        benchmark::DoNotOptimize(ReadTextFile(path));
    state.SetBytesProcessed(state.iterations() * QFileInfo(path).size());
    ReportPeakMemory(state);
}

// "Open" with the file chosen, until the text area has painted the text.
void BM_OpenText(benchmark::State &state, const char *fileName)
{
    const QString path = BenchFilePath(state, fileName);
    if (path.isEmpty())
        return;
    Window window;
    StartPeakMemory(state);
    for (auto _ : state) {
        state.PauseTiming();
        window.form.Memo1->clear();
        QCoreApplication::processEvents();
        window.services.fileAnswers.append(path);
        state.ResumeTiming();
        window.form.Button13Click();
        QCoreApplication::processEvents();
    }
    state.SetBytesProcessed(state.iterations() * QFileInfo(path).size());
    ReportPeakMemory(state);
    if (!window.services.errorBoxes.isEmpty() || !window.services.messages.isEmpty())
        state.SkipWithError("the open reported an error");
}

// "Save Text as" with the name chosen, until the file is written.
void BM_SaveText(benchmark::State &state, const char *fileName)
{
    const QString path = BenchFilePath(state, fileName);
    if (path.isEmpty())
        return;
    Window window;
    window.services.fileAnswers.append(path);
    window.form.Button13Click();
    QCoreApplication::processEvents();
    const QTemporaryDir folder;
    const QString target = folder.filePath(QStringLiteral("saved.txt"));
    StartPeakMemory(state);
    for (auto _ : state) {
        window.services.fileAnswers.append(target);
        window.form.Button27Click();
    }
    state.SetBytesProcessed(state.iterations() * QFileInfo(path).size());
    ReportPeakMemory(state);
    if (!window.services.errorBoxes.isEmpty())
        state.SkipWithError("the save reported an error");
}

// Wall-clock time: what the user waits for.
BENCHMARK_CAPTURE(BM_ReadTextFile, book, "book.txt")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_OpenText, book, "book.txt")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_SaveText, book, "book.txt")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_ReadTextFile, big, "big.txt")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3);
BENCHMARK_CAPTURE(BM_OpenText, big, "big.txt")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1);
BENCHMARK_CAPTURE(BM_SaveText, big, "big.txt")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return RunBenchmarks(argc, argv);
}
