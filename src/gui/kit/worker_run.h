#pragma once

#include <QtGlobal>

#include <functional>

class RunProgress;

// How work on a worker thread tells the window how far it has come: the bar's position, in the
// steps of the run's progress. It returns false once the run must stop; the work then ends as
// soon as it can. Safe to call from the worker thread.
using WorkerReport = std::function<bool(qint64 position)>;

// Runs work on a worker thread while the window goes on handling its events through progress:
// after each wait of one time slice the bar moves to the position last reported, events are
// handled and the run's stop condition is tested (a run without time slice handles them at
// least once, however short the work). Returns once
// the work has ended: true when the stop condition was never met, false when it was. What the
// work throws is thrown here. The worker never outlives this call, also when it throws.
bool RunOnWorker(RunProgress &progress, const std::function<void(const WorkerReport &)> &work);
