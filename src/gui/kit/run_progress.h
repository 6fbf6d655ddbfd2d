#pragma once

#include <QElapsedTimer>
#include <QList>

#include <chrono>
#include <functional>

class QObject;
class QProgressBar;
class QPushButton;

// The progress display, event processing and stop check of a long run. The run calls advance()
// after each piece of its work, a few milliseconds long; every time slice the bar moves, pending
// events are handled (a click on Cancel or Exit among them) and the stop condition is tested
// right after: a cancel asked for since the run began, or the program's own stop condition.
class RunProgress
{
public:
    RunProgress(QProgressBar *bar, QPushButton *cancelButton, std::function<bool()> stopRequested);

    // The start controls (buttons, menu entries) of every long run are disabled while any run is
    // in progress: no run starts inside another. Each command that starts a run adds its own.
    void addStartControls(const QList<QObject *> &controls) { m_startControls += controls; }

    // Clears the cancel request, sets the bar's maximum, shows the bar and the Cancel button and
    // disables the start controls and the controls the run holds besides (the commands it must
    // not meet).
    void begin(qint64 maximum, const QList<QObject *> &held = {});
    // Tells how far the run has come, on the scale of begin()'s maximum (never back); returns
    // true when the run must stop.
    bool advance(qint64 done);
    // "Cancel": the run stops at its next check.
    void requestCancel() { m_cancelRequested = true; }
    bool cancelRequested() const { return m_cancelRequested; }
    // Hides the bar and the Cancel button, enables the controls again and sets the bar's maximum
    // back to 1.
    void end();

    bool running() const { return m_running; }
    std::chrono::milliseconds timeSlice() const { return m_slice; }

    // How often events are handled; zero handles them at every advance().
    void setTimeSlice(std::chrono::milliseconds slice) { m_slice = slice; }
    // Called with how far the run has come each time events are about to be handled (for tests).
    void setStepObserver(std::function<void(qint64)> observer) { m_observer = std::move(observer); }

private:
    bool handleEvents();
    void enableControls(bool enabled);

    QProgressBar *m_bar;
    QPushButton *m_cancelButton;
    QList<QObject *> m_startControls;
    QList<QObject *> m_held;
    std::function<bool()> m_stopRequested;
    std::function<void(qint64)> m_observer;
    std::chrono::milliseconds m_slice{16};
    QElapsedTimer m_sinceEvents;
    qint64 m_done = 0;
    bool m_running = false;
    bool m_cancelRequested = false;
};

// Keeps a run's progress display up for the lifetime of the scope, also when the run throws.
class RunProgressScope
{
public:
    RunProgressScope(RunProgress &progress, qint64 maximum, const QList<QObject *> &held = {})
        : m_progress(progress)
    {
        m_progress.begin(maximum, held);
    }
    ~RunProgressScope() { m_progress.end(); }
    RunProgressScope(const RunProgressScope &) = delete;
    RunProgressScope &operator=(const RunProgressScope &) = delete;

private:
    RunProgress &m_progress;
};
