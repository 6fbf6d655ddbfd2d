// The corpus window on the offscreen platform with the 100 MB text cut into 30,000 files in 30
// folders: adding the folder (every file read) and listing its words, each timed until the
// window shows the result, with the longest time the window went without handling its events
// and the peak memory, against the one-text run of the same text (bench_window_run).
#include "bench_support.h"
#include "event_gap_meter.h"
#include "support/fake_services.h"

#include "core/corpus/corpus_file.h"
#include "gui/corpus/corpus_window.h"
#include "gui/kit/run_progress.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

constexpr int Pieces = 30000;
constexpr int PiecesPerFolder = 1000;

// The text cut at line ends into Pieces files of about the same size, written once per process.
QString PiecesFolder(benchmark::State &state)
{
    static std::unique_ptr<QTemporaryDir> folder;
    if (folder)
        return folder->path();
    const QString path = BenchFilePath(state, "big.txt");
    if (path.isEmpty())
        return {};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        state.SkipWithError("big.txt cannot be read");
        return {};
    }
    const QByteArray text = file.readAll();
    folder = std::make_unique<QTemporaryDir>();
    const qsizetype size = text.size() / Pieces;
    qsizetype start = 0;
    for (int piece = 0; piece < Pieces; ++piece) {
        qsizetype end = text.size();
        if (piece + 1 < Pieces) {
            const qsizetype lineEnd = text.indexOf('\n', std::max(start, size * (piece + 1)));
            end = lineEnd < 0 ? text.size() : lineEnd + 1;
        }
        const QString subfolder
            = folder->filePath(u"%1"_s.arg(piece / PiecesPerFolder, 2, 10, QChar(u'0')));
        QDir().mkpath(subfolder);
        QFile out(u"%1/piece%2.txt"_s.arg(subfolder).arg(piece, 5, 10, QChar(u'0')));
        if (!out.open(QIODevice::WriteOnly)) {
            state.SkipWithError("the pieces cannot be written");
            return {};
        }
        out.write(text.constData() + start, end - start);
        start = end;
    }
    return folder->path();
}

struct CorpusFixture
{
    FakeServices services;
    QProgressBar bar;
    QPushButton cancel;
    RunProgress progress{&bar, &cancel, [] { return false; }};
    CorpusWindow window{services, progress, {.runSettings = [] { return RunSettings(); }}};
};

void WaitWhileBusy(const CorpusWindow &window)
{
    while (window.busy())
        QTest::qWait(1);
}

// Adds the folder to an empty window and lists it; the add and the list timed apart.
void BM_CorpusWindowAddAndList(benchmark::State &state)
{
    const QString folder = PiecesFolder(state);
    if (folder.isEmpty())
        return;
    double addSeconds = 0;
    double addGap = 0;
    double listGap = 0;
    std::size_t rows = 0;
    StartPeakMemory(state);
    for (auto _ : state) {
        state.PauseTiming();
        auto fixture = std::make_unique<CorpusFixture>();
        fixture->window.show();
        QCoreApplication::processEvents();
        state.ResumeTiming();

        EventGapMeter adding;
        adding.start();
        QElapsedTimer clock;
        clock.start();
        fixture->window.addPaths({folder});
        WaitWhileBusy(fixture->window);
        addSeconds += double(clock.nsecsElapsed()) / 1e9;
        adding.stop();
        addGap = std::max(addGap, adding.longestMilliseconds());

        EventGapMeter listing;
        listing.start();
        fixture->window.findChild<QPushButton *>(u"listCorpus"_s)->click();
        WaitWhileBusy(fixture->window);
        listing.stop();
        listGap = std::max(listGap, listing.longestMilliseconds());
        rows = fixture->window.findChild<QAbstractItemView *>(u"corpusWordList"_s)
                   ->model()
                   ->rowCount();

        state.PauseTiming();
        fixture.reset();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
    ReportPeakMemory(state);
    state.counters["add_s"] = benchmark::Counter(addSeconds, benchmark::Counter::kAvgIterations);
    state.counters["add_longest_wait_ms"] = addGap;
    state.counters["list_longest_wait_ms"] = listGap;
    state.counters["rows"] = double(rows);
}
BENCHMARK(BM_CorpusWindowAddAndList)->Unit(benchmark::kMillisecond)->Iterations(2);

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    return RunBenchmarks(argc, argv);
}
