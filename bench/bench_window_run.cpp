// The main window on the offscreen platform: a whole "All words" run (the text set in the text
// area, or opened, then a click on the Start button until the table is filled), the peak memory
// of opening and listing, a letter count and a Replace on an opened text, and opening a text
// file into the text area (in the background, and the blocking way it once took for comparison,
// each with the longest time the window went without handling events) and saving it again.
#include "bench_support.h"
#include "event_gap_meter.h"
#include "open_in_window.h"
#include "support/text_area_set.h"
#include "support/window.h"

#include "app/main_window.h"
#include "core/text/text_file.h"
#include "core/wordlist/results_table.h"
#include "gui/letters/letter_frequency_page.h"
#include "gui/text/replace_dialog.h"
#include "gui/text/text_area.h"
#include "gui/wordlist/word_list_page.h"
#include "support/fake_services.h"

#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <functional>
#include <string>
#include <string_view>
#include <tuple>

using namespace Qt::StringLiterals;

namespace {

// Fills the emptied text area once an iteration, timed until the events it leaves pending are
// handled.
void TimeFilling(benchmark::State &state, Window &window, const std::function<void()> &fill)
{
    StartPeakMemory(state);
    for (auto _ : state) {
        state.PauseTiming();
        window.textArea()->clear();
        QCoreApplication::processEvents();
        state.ResumeTiming();
        fill();
        QCoreApplication::processEvents();
    }
    ReportPeakMemory(state);
}

// Setting the text of the text area as the program does.
void BM_WindowSetText(benchmark::State &state, const char *fileName)
{
    const BenchText *text = LoadBenchText(state, fileName);
    if (!text)
        return;
    Window window;
    TimeFilling(state, window, [&] { SetTextAreaContent(*window.textArea(), text->text); });
    state.SetBytesProcessed(state.iterations() * text->utf8Bytes);
}

// The same through QPlainTextEdit::setPlainText() alone, for comparison: it lays out every line.
void BM_QtSetPlainText(benchmark::State &state, const char *fileName)
{
    const BenchText *text = LoadBenchText(state, fileName);
    if (!text)
        return;
    Window window;
    TimeFilling(state, window, [&] { window.textArea()->setPlainText(text->text); });
    state.SetBytesProcessed(state.iterations() * text->utf8Bytes);
}

// The click on Start with the text in place, until the table shows the words.
// Runs "<< List! >>" on the text the window holds, as often as the benchmark asks.
void TimeRuns(benchmark::State &state, Window &window, qint64 textBytes)
{
    QCoreApplication::processEvents();
    StartPeakMemory(state);
    for (auto _ : state) {
        window.wordListPage()->listWords();
        QCoreApplication::processEvents();
    }
    state.SetBytesProcessed(state.iterations() * textBytes);
    ReportPeakMemory(state);

    const int rows = window.wordListPage()->results()->rowCount();
    state.counters["rows"] = rows;
    if (!window.services.errorBoxes.isEmpty() || !window.services.messages.isEmpty())
        state.SkipWithError("the run reported an error");
    else if (rows < 2)
        state.SkipWithError("the run left the table empty");
}

void BM_WindowRun(benchmark::State &state, const char *fileName)
{
    const BenchText *text = LoadBenchText(state, fileName);
    if (!text)
        return;
    Window window;
    SetTextAreaContent(*window.textArea(), text->text);
    TimeRuns(state, window, text->utf8Bytes);
}

// The same runs on a text put into the area by "Open", whose bytes for the run are kept.
void BM_WindowRunAfterOpen(benchmark::State &state, const char *fileName)
{
    const QString path = BenchFilePath(state, fileName);
    if (path.isEmpty())
        return;
    Window window;
    OpenInWindow(window, path);
    TimeRuns(state, window, QFileInfo(path).size());
}

// "Open" of the file and then "<< List! >>", with the peak memory of both: what the window holds
// at most for a text it opened and listed. Run it alone (--benchmark_filter): texts that other
// benchmarks loaded stay in memory and would count.
void BM_WindowOpenAndList(benchmark::State &state, const char *fileName)
{
    const QString path = BenchFilePath(state, fileName);
    if (path.isEmpty())
        return;
    const qint64 bytes = QFileInfo(path).size();
    Window window;
    QCoreApplication::processEvents();
    StartPeakMemory(state);
    for (auto _ : state) {
        OpenInWindow(window, path);
        window.wordListPage()->listWords();
        QCoreApplication::processEvents();
    }
    state.SetBytesProcessed(state.iterations() * bytes);
    ReportPeakMemory(state);
    state.counters["peak_per_text_byte"] = state.counters["peak_rss"].value / double(bytes);
    if (window.wordListPage()->results()->rowCount() < 2)
        state.SkipWithError("the run left the table empty");
}

// "<< List! >>" on an opened text with the words of Unicode's word boundaries, or the classic
// words for comparison in the same process, with the longest gap between handled events: the
// progress bar and Cancel answer all through the run. "chinese.txt" is the Chinese text the
// benchmarks write themselves (ChineseTextPath).
void BM_WindowRunWords(benchmark::State &state, const char *fileName, bool unicodeWords)
{
    const QString path = std::string_view(fileName) == "chinese.txt"
        ? ChineseTextPath(state)
        : BenchFilePath(state, fileName);
    if (path.isEmpty())
        return;
    Window window;
    OpenInWindow(window, path);
    Child<QCheckBox>(window.allWordsPage(), "unicodeWords")->setChecked(unicodeWords);
    QCoreApplication::processEvents();
    EventGapMeter gaps;
    StartPeakMemory(state);
    for (auto _ : state) {
        gaps.start();
        window.wordListPage()->listWords();
        gaps.stop();
    }
    state.SetBytesProcessed(state.iterations() * QFileInfo(path).size());
    ReportPeakMemory(state);
    state.counters["longest_gap_ms"] = gaps.longestMilliseconds();
    state.counters["rows"] = window.wordListPage()->results()->rowCount();
    if (!window.services.errorBoxes.isEmpty() || window.wordListPage()->results()->rowCount() < 2)
        state.SkipWithError("the run failed or left the table empty");
}

// "<< Count! >>" with every class box ticked on an opened text, until the list shows its 60
// lines.
void BM_WindowLetterCount(benchmark::State &state, const char *fileName)
{
    const QString path = BenchFilePath(state, fileName);
    if (path.isEmpty())
        return;
    Window window;
    OpenInWindow(window, path);
    window.letterPage()->selectAll();
    QCoreApplication::processEvents();
    StartPeakMemory(state);
    for (auto _ : state) {
        window.letterPage()->count();
        QCoreApplication::processEvents();
    }
    state.SetBytesProcessed(state.iterations() * QFileInfo(path).size());
    ReportPeakMemory(state);
    if (Child<QListWidget>(window.letterPage(), "ListBox2")->count() != 60)
        state.SkipWithError("the count did not list every class");
}

// "OK" of the Replace dialog on an opened text, until the area holds the new text ("the"
// becomes "teh", and back again in the next pass), with the longest gap between handled events.
void BM_WindowReplace(benchmark::State &state, const char *fileName)
{
    const QString path = BenchFilePath(state, fileName);
    if (path.isEmpty())
        return;
    Window window;
    OpenInWindow(window, path);
    bool forth = true;
    EventGapMeter gaps;
    StartPeakMemory(state);
    for (auto _ : state) {
        window.replaceDialog()->showWord(forth ? u"the"_s : u"teh"_s);
        Child<QLineEdit>(window.replaceDialog(), "Edit1")->setText(forth ? u"teh"_s : u"the"_s);
        gaps.start();
        Child<QPushButton>(window.replaceDialog(), "Button1")->click();
        gaps.stop();
        forth = !forth;
    }
    state.SetBytesProcessed(state.iterations() * QFileInfo(path).size());
    ReportPeakMemory(state);
    state.counters["longest_gap_ms"] = gaps.longestMilliseconds();
}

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

// Opens the file into the emptied text area once an iteration, timed until the window has
// handled the events the open left (the text painted), with the longest gap between handled
// events as the counter "longest_gap_ms".
void TimeOpening(benchmark::State &state, const QString &path, Window &window,
                 const std::function<void()> &open)
{
    EventGapMeter gaps;
    StartPeakMemory(state);
    for (auto _ : state) {
        state.PauseTiming();
        window.textArea()->clear();
        QCoreApplication::processEvents();
        gaps.start();
        state.ResumeTiming();
        open();
        gaps.stop();
    }
    ReportPeakMemory(state);
    state.counters["longest_gap_ms"] = gaps.longestMilliseconds();
    state.SetBytesProcessed(state.iterations() * QFileInfo(path).size());
    if (TextAreaContent(*window.textArea()).isEmpty())
        state.SkipWithError("the open left the text area empty");
    if (!window.services.errorBoxes.isEmpty() || !window.services.messages.isEmpty())
        state.SkipWithError("the open reported an error");
}

// "Open" with the file chosen, until the text area has painted the text: read on a worker
// thread, the text filled in slices with events handled between them.
void BM_OpenText(benchmark::State &state, const char *fileName)
{
    const QString path = BenchFilePath(state, fileName);
    if (path.isEmpty())
        return;
    Window window;
    TimeOpening(state, path, window, [&] { OpenInWindow(window, path); });
}

// The same text opened the blocking way "Open" once took: read and decoded, then set in one
// step, without handling any event meanwhile.
void BM_OpenTextBlocking(benchmark::State &state, const char *fileName)
{
    const QString path = BenchFilePath(state, fileName);
    if (path.isEmpty())
        return;
    Window window;
    TimeOpening(state, path, window,
                [&] { SetTextAreaContent(*window.textArea(), ReadTextFile(path).text); });
}

// "Save Text as" with the name chosen, until the file is written.
void BM_SaveText(benchmark::State &state, const char *fileName)
{
    const QString path = BenchFilePath(state, fileName);
    if (path.isEmpty())
        return;
    Window window;
    OpenInWindow(window, path);
    const QTemporaryDir folder;
    const QString target = folder.filePath(QStringLiteral("saved.txt"));
    StartPeakMemory(state);
    for (auto _ : state) {
        window.services.fileAnswers.append(target);
        window.form.saveText();
    }
    state.SetBytesProcessed(state.iterations() * QFileInfo(path).size());
    ReportPeakMemory(state);
    if (!window.services.errorBoxes.isEmpty())
        state.SkipWithError("the save reported an error");
}

using TextBenchmark = void (*)(benchmark::State &, const char *);

// A benchmark on the book, as often as it takes, and on the 100 MB text, once unless a pass is
// short. Wall-clock time: what the user waits for, events handled meanwhile included.
void RegisterOnBothTexts(const char *name, TextBenchmark function, int bigIterations = 1)
{
    const std::string prefix = std::string(name) + '/';
    benchmark::RegisterBenchmark((prefix + "book").c_str(), function, "book.txt")
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    benchmark::RegisterBenchmark((prefix + "big").c_str(), function, "big.txt")
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime()
        ->Iterations(bigIterations);
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    RegisterOnBothTexts("BM_WindowSetText", BM_WindowSetText);
    RegisterOnBothTexts("BM_QtSetPlainText", BM_QtSetPlainText);
    RegisterOnBothTexts("BM_WindowRun", BM_WindowRun);
    RegisterOnBothTexts("BM_WindowRunAfterOpen", BM_WindowRunAfterOpen);
    for (const auto &[name, fileName, unicodeWords] :
         {std::tuple{"big_classic", "big.txt", false}, std::tuple{"big_unicode", "big.txt", true},
          std::tuple{"chinese_classic", "chinese.txt", false},
          std::tuple{"chinese_unicode", "chinese.txt", true}})
        benchmark::RegisterBenchmark((std::string("BM_WindowRunWords/") + name).c_str(),
                                     BM_WindowRunWords, fileName, unicodeWords)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime()
            ->Iterations(1)
            ->Repetitions(3);
    RegisterOnBothTexts("BM_WindowOpenAndList", BM_WindowOpenAndList);
    RegisterOnBothTexts("BM_WindowLetterCount", BM_WindowLetterCount, 3);
    RegisterOnBothTexts("BM_WindowReplace", BM_WindowReplace);
    RegisterOnBothTexts("BM_ReadTextFile", BM_ReadTextFile, 3);
    RegisterOnBothTexts("BM_OpenText", BM_OpenText);
    RegisterOnBothTexts("BM_OpenTextBlocking", BM_OpenTextBlocking);
    RegisterOnBothTexts("BM_SaveText", BM_SaveText);
    return RunBenchmarks(argc, argv);
}
