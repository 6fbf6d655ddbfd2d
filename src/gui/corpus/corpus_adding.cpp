#include "gui/corpus/corpus_adding.h"

#include <QElapsedTimer>

#include <algorithm>

#include <memory>

namespace {

// How long the files read wait to be handed over together: short enough for the table to
// fill as they come, long enough not to flood the window with small updates.
constexpr qint64 BatchMilliseconds = 150;

} // namespace

BackgroundTask::Work AddingWork(QStringList paths, bool subfolders, QSet<QString> listed,
                                std::function<void(AddedFiles added)> deliver)
{
    return [paths = std::move(paths), subfolders, listed = std::move(listed),
            deliver = std::move(deliver)](BackgroundTask::Control &control) {
        CorpusPaths found = CollectCorpusPaths(paths, subfolders);
        found.files.removeIf([&](const QString &path) { return listed.contains(path); });
        const qint64 total = found.files.size();
        control.report(0, total);

        auto batch = std::make_shared<AddedFiles>();
        batch->leftOut = std::move(found.leftOut);
        QElapsedTimer sinceBatch;
        sinceBatch.start();
        const auto handOver = [&] {
            control.post([deliver, batch] { deliver(std::move(*batch)); });
            batch = std::make_shared<AddedFiles>();
            sinceBatch.restart();
        };
        const OpenProgress stopCheck = [&](qint64, qint64) { return !control.stopRequested(); };
        // A round of files at a time, read several at once, so that the table fills as they
        // come and Cancel is heard between rounds.
        constexpr qint64 Round = 256;
        for (qint64 first = 0; first < total && !control.stopRequested(); first += Round) {
            std::vector<CorpusFile> round;
            try {
                round = ReadCorpusFiles(
                    {found.files.constData() + first, std::size_t(std::min(Round, total - first))},
                    stopCheck);
            } catch (const OpenCancelled &) {
                break;
            }
            for (CorpusFile &file : round)
                batch->files.push_back(std::move(file));
            control.report(first + qint64(round.size()));
            if (sinceBatch.elapsed() >= BatchMilliseconds)
                handOver();
        }
        handOver();
    };
}
