// The concordance and the chart: finding every occurrence of "the" in a text (the logic alone,
// with each letter case, and its sorts), the concordance of "the" through the window on an
// opened text (time, the memory it takes beyond the text, the longest time the window goes
// without handling events; then a sort and a save of its lines), and drawing a chart of 100,000
// rows.
#include "bench_support.h"
#include "event_gap_meter.h"
#include "open_in_window.h"
#include "support/window.h"

#include "core/concordance/concordance.h"
#include "core/text/run_text.h"
#include "core/wordlist/word_list_run.h"
#include "gui/chart/chart_drawing.h"
#include "gui/concordance/concordance_window.h"

#include <QApplication>
#include <QCollator>
#include <QComboBox>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QTableView>
#include <QTemporaryDir>

#include <string>

using namespace Qt::StringLiterals;

namespace {

// The text's bytes as the window's run reads them, kept for the benchmarks of one text.
const QByteArray *BenchBytes(benchmark::State &state, const char *fileName)
{
    static std::string loaded;
    static QByteArray bytes;
    const BenchText *text = LoadBenchText(state, fileName);
    if (!text)
        return nullptr;
    if (loaded != fileName) {
        bytes = RunTextBytes(text->text);
        loaded = fileName;
    }
    return &bytes;
}

// The occurrences of "the" found as a run with the letter case counts them (its classic words
// or its Unicode words), with the order of the sort, as the window and quenby-cli make their
// lines (MakeConcordance: positions only; no line is made).
void BM_ConcordanceFind(benchmark::State &state, const char *fileName, LetterCase letterCase,
                        bool unicodeWords, ConcordanceSort sort)
{
    const QByteArray *bytes = BenchBytes(state, fileName);
    if (!bytes)
        return;
    WordListOptions options;
    options.letterCase = letterCase;
    options.unicodeWords = unicodeWords;
    const WordListRun run = WordListRun::AllWords(options);
    const SearchedWords the = SearchedWordsOf(u"the"_s, run.counting());
    const QCollator collation = WordCollation(QLocale(QLocale::English));
    std::size_t occurrences = 0;
    StartPeakMemory(state);
    for (auto _ : state) {
        const std::optional<OrderedConcordance> made
            = MakeConcordance(run, *bytes, the, sort, collation, [](qint64) { return false; });
        occurrences = made->concordance.size();
        benchmark::DoNotOptimize(made->order.data());
    }
    state.SetBytesProcessed(state.iterations() * bytes->size());
    ReportPeakMemory(state);
    state.counters["occurrences"] = double(occurrences);
    // What the lines hold for each occurrence: its place and its place in the order.
    state.counters["bytes_per_occurrence"] = double(sizeof(Occurrence) + sizeof(quint32));
}

// "Show in Context" of "the" on an opened, listed text, until the window shows the lines: the
// peak memory beyond what the window held before, for each occurrence, and the longest time
// the window went without handling its events.
void BM_WindowConcordance(benchmark::State &state, const char *fileName)
{
    const QString path = BenchFilePath(state, fileName);
    if (path.isEmpty())
        return;
    Window window;
    OpenInWindow(window, path);
    window.wordListPage()->listWords();
    QCoreApplication::processEvents();
    auto *concordance = Child<ConcordanceWindow>(window.wordListPage(), "concordanceWindow");
    EventGapMeter gaps;
    StartPeakMemory(state);
    for (auto _ : state) {
        gaps.start();
        window.wordListPage()->showInContext(u"the"_s);
        QCoreApplication::processEvents();
        gaps.stop();
    }
    state.SetBytesProcessed(state.iterations() * QFileInfo(path).size());
    ReportPeakMemory(state);
    const int lines = Child<QTableView>(concordance, "lines")->model()->rowCount();
    state.counters["occurrences"] = lines;
    state.counters["peak_beyond_start_per_occurrence"]
        = (state.counters["peak_rss"].value - state.counters["start_rss"].value)
        / std::max(1, lines);
    state.counters["longest_gap_ms"] = gaps.longestMilliseconds();
    if (lines == 0 || !window.services.errorBoxes.isEmpty())
        state.SkipWithError("the concordance found nothing");
}

// The concordance of "the" shown, then sorted by the first word to the right and saved as CSV:
// the time of the sort and the save together, with the longest time the window went without
// handling its events.
void BM_WindowConcordanceSortAndSave(benchmark::State &state, const char *fileName)
{
    const QString path = BenchFilePath(state, fileName);
    if (path.isEmpty())
        return;
    Window window;
    OpenInWindow(window, path);
    window.wordListPage()->listWords();
    window.wordListPage()->showInContext(u"the"_s);
    QCoreApplication::processEvents();
    auto *concordance = Child<ConcordanceWindow>(window.wordListPage(), "concordanceWindow");
    auto *sort = Child<QComboBox>(concordance, "sortBy");
    const QTemporaryDir folder;
    const QString target = folder.filePath(u"lines.csv"_s);
    EventGapMeter gaps;
    bool right = true;
    for (auto _ : state) {
        gaps.start();
        sort->setCurrentIndex(right ? 4 : 0);
        window.services.fileAnswers.append(target);
        concordance->saveLines();
        QCoreApplication::processEvents();
        gaps.stop();
        right = !right;
    }
    state.counters["file_bytes"] = double(QFileInfo(target).size());
    state.counters["longest_gap_ms"] = gaps.longestMilliseconds();
    if (!window.services.errorBoxes.isEmpty())
        state.SkipWithError("the save reported an error");
}

// A Zipf-like list of 100,000 rows: frequency 1,000,000 / rank.
ChartContent ChartRows()
{
    ChartContent content;
    content.topWords = 50;
    for (int rank = 1; rank <= 100'000; ++rank)
        content.rows.push_back({u"word%1"_s.arg(rank), std::max(1, 1'000'000 / rank)});
    return content;
}

// One view of the chart drawn into a picture of the chart window's size, as the window paints
// it and Copy Picture takes it, at the screen's pixel ratio (1 or 2).
void BM_ChartDraw(benchmark::State &state, ChartView view, int pixelRatio)
{
    const ChartContent content = ChartRows();
    const QSizeF size(740, 560);
    QImage image((size * pixelRatio).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(pixelRatio);
    const QFont font = QApplication::font();
    for (auto _ : state) {
        QPainter painter(&image);
        DrawChart(painter, size, view, content, font);
    }
    state.counters["rows"] = double(content.rows.size());
}

// The Zipf plot of 100,000 rows written as SVG ("Save Picture" to a *.svg file).
void BM_ChartSvg(benchmark::State &state)
{
    const ChartContent content = ChartRows();
    const QSizeF size(740, 560);
    const QFont font = QApplication::font();
    qint64 bytes = 0;
    for (auto _ : state)
        bytes = ChartSvg(size, ChartView::Zipf, content, font, QString()).size();
    state.counters["svg_bytes"] = double(bytes);
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    for (const char *text : {"book.txt", "big.txt"}) {
        const std::string name = std::string(text).substr(0, std::string(text).find('.'));
        for (const auto &[caseName, letterCase] :
             {std::pair{"ascii", LetterCase::MergeAsciiLetters},
              std::pair{"unicode", LetterCase::MergeEveryAlphabet},
              std::pair{"exact", LetterCase::KeepApart}})
            benchmark::RegisterBenchmark(
                ("BM_ConcordanceFind/" + std::string(caseName) + "/" + name).c_str(),
                BM_ConcordanceFind, text, letterCase, false, ConcordanceSort::TextOrder)
                ->Unit(benchmark::kMillisecond)
                ->UseRealTime();
        for (const bool unicodeWords : {false, true}) {
            const std::string words = unicodeWords ? "unicode_words" : "ascii";
            benchmark::RegisterBenchmark(
                ("BM_ConcordanceFind/" + words + "_sorted_R1/" + name).c_str(), BM_ConcordanceFind,
                text, LetterCase::MergeAsciiLetters, unicodeWords, ConcordanceSort::Right1)
                ->Unit(benchmark::kMillisecond)
                ->UseRealTime();
        }
        benchmark::RegisterBenchmark(("BM_WindowConcordance/" + name).c_str(), BM_WindowConcordance,
                                     text)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime()
            ->Iterations(name == "big" ? 1 : 3);
        benchmark::RegisterBenchmark(("BM_WindowConcordanceSortAndSave/" + name).c_str(),
                                     BM_WindowConcordanceSortAndSave, text)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime()
            ->Iterations(name == "big" ? 1 : 3);
    }
    for (const auto &[viewName, view] :
         {std::pair{"top50", ChartView::TopWords}, std::pair{"zipf", ChartView::Zipf}}) {
        for (const int ratio : {1, 2})
            benchmark::RegisterBenchmark(
                ("BM_ChartDraw/" + std::string(viewName) + "/ratio" + std::to_string(ratio))
                    .c_str(),
                BM_ChartDraw, view, ratio)
                ->Unit(benchmark::kMillisecond);
    }
    benchmark::RegisterBenchmark("BM_ChartSvg/zipf", BM_ChartSvg)->Unit(benchmark::kMillisecond);
    return RunBenchmarks(argc, argv);
}
