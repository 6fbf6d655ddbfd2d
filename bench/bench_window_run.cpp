// A whole "All words" run through the main window on the offscreen platform: the text set in
// the text area, then a click on the Start button until the table is filled; and a letter
// count through the window.
#include "bench_support.h"

#include "app/tform1.h"
#include "letters/letter_frequency_page.h"
#include "support/fake_services.h"
#include "wordlist/results_table.h"
#include "wordlist/word_list_page.h"

#include <QApplication>
#include <QListWidget>
#include <QPlainTextEdit>

namespace {

// The main window as a user sees it, with services that answer nothing and record all.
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

// Setting the text of the text area, including the events it leaves pending.
void BM_WindowSetText(benchmark::State &state, const char *fileName)
{
    const BenchText *text = LoadBenchText(state, fileName);
    if (!text)
        return;
    Window window;
    StartPeakMemory(state);
    for (auto _ : state) {
        state.PauseTiming();
        window.form.Memo1->clear();
        QCoreApplication::processEvents();
        state.ResumeTiming();
        window.form.Memo1->setPlainText(text->text);
        QCoreApplication::processEvents();
    }
    state.SetBytesProcessed(state.iterations() * text->utf8Bytes);
    ReportPeakMemory(state);
}

// The click on Start with the text in place, until the table shows the words.
void BM_WindowRun(benchmark::State &state, const char *fileName)
{
    const BenchText *text = LoadBenchText(state, fileName);
    if (!text)
        return;
    Window window;
    window.form.Memo1->setPlainText(text->text);
    QCoreApplication::processEvents();
    StartPeakMemory(state);
    for (auto _ : state) {
        window.form.Button5Click();
        QCoreApplication::processEvents();
    }
    state.SetBytesProcessed(state.iterations() * text->utf8Bytes);
    ReportPeakMemory(state);

    const int rows = window.form.TabSheet2->results()->rowCount();
    state.counters["rows"] = rows;
    if (!window.services.errorBoxes.isEmpty() || !window.services.messages.isEmpty())
        state.SkipWithError("the run reported an error");
    else if (rows < 2)
        state.SkipWithError("the run left the table empty");
}

// "<< Count! >>" with every class box ticked, until the list shows its 60 lines.
void BM_WindowLetterCount(benchmark::State &state, const char *fileName)
{
    const BenchText *text = LoadBenchText(state, fileName);
    if (!text)
        return;
    Window window;
    window.form.Memo1->setPlainText(text->text);
    window.form.TabSheet4->Button20Click();
    QCoreApplication::processEvents();
    StartPeakMemory(state);
    for (auto _ : state) {
        window.form.TabSheet4->Button14Click();
        QCoreApplication::processEvents();
    }
    state.SetBytesProcessed(state.iterations() * text->utf8Bytes);
    ReportPeakMemory(state);
    if (window.form.TabSheet4->ListBox2->count() != 60)
        state.SkipWithError("the count did not list every class");
}

// Wall-clock time: what the user waits for, events handled during the run included.
BENCHMARK_CAPTURE(BM_WindowSetText, book, "book.txt")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_WindowRun, book, "book.txt")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_WindowLetterCount, book, "book.txt")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_WindowSetText, big, "big.txt")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1);
BENCHMARK_CAPTURE(BM_WindowRun, big, "big.txt")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1);

BENCHMARK_CAPTURE(BM_WindowLetterCount, big, "big.txt")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return RunBenchmarks(argc, argv);
}
