#include "gui/kit/worker_run.h"

#include "gui/kit/run_progress.h"

#include <algorithm>
#include <atomic>
#include <future>

namespace {

// Asks the work to stop when the scope ends, however it ends: declared after the worker's
// future, it is destroyed first, so the future's wait for the worker never waits for work that
// goes on.
class StopOnExit
{
public:
    explicit StopOnExit(std::atomic<bool> &stop)
        : m_stop(stop)
    {
    }
    ~StopOnExit() { m_stop = true; }
    Q_DISABLE_COPY_MOVE(StopOnExit)

private:
    std::atomic<bool> &m_stop;
};

} // namespace

bool RunOnWorker(RunProgress &progress, const std::function<void(const WorkerReport &)> &work)
{
    std::atomic<qint64> position{0};
    std::atomic<bool> stop{false};
    const WorkerReport report = [&](qint64 at) {
        position = at;
        return !stop;
    };
    std::future<void> worker = std::async(std::launch::async, [&] { work(report); });
    const StopOnExit stopOnExit(stop);
    // Waiting at least a millisecond keeps a run without time slice (tests) from spinning.
    const auto slice = std::max(progress.timeSlice(), std::chrono::milliseconds(1));
    do {
        if (progress.advance(position))
            stop = true;
    } while (worker.wait_for(slice) != std::future_status::ready);
    worker.get();
    return !stop;
}
