#pragma once

#include <QElapsedTimer>

#include <chrono>
#include <functional>

class QProgressBar;
class QPushButton;
class QWidget;

// The progress display, event processing and stop check of a long run. The run calls advance()
// after each piece of its work, a few milliseconds long; every time slice the bar moves, pending
// events are handled (a click on Cancel or Exit among them) and the stop condition is tested
// right after.
class RunProgress
{
public:
    // The start control is disabled while a run is in progress.
    RunProgress(QProgressBar *bar, QPushButton *cancelButton, QWidget *startControl,
                std::function<bool()> stopRequested);

    // Sets the bar's maximum and shows the bar and the Cancel button.
    void begin(qint64 maximum);
    // Tells how far the run has come, on the scale of begin()'s maximum; returns true when the
    // run must stop.
    bool advance(qint64 done);
    // Hides the bar and the Cancel button and sets the bar's maximum back to 1.
    void end();

    bool running() const { return m_running; }

    // How often events are handled; zero handles them at every advance().
    void setTimeSlice(std::chrono::milliseconds slice) { m_slice = slice; }
    // Called with how far the run has come each time events are about to be handled (for tests).
    void setStepObserver(std::function<void(qint64)> observer) { m_observer = std::move(observer); }

private:
    bool handleEvents();

    QProgressBar *m_bar;
    QPushButton *m_cancelButton;
    QWidget *m_startControl;
    std::function<bool()> m_stopRequested;
    std::function<void(qint64)> m_observer;
    std::chrono::milliseconds m_slice{16};
    QElapsedTimer m_sinceEvents;
    qint64 m_done = 0;
    bool m_running = false;
};

// Keeps a run's progress display up for the lifetime of the scope, also when the run throws.
class RunProgressScope
{
public:
    RunProgressScope(RunProgress &progress, qint64 maximum)
        : m_progress(progress)
    {
        m_progress.begin(maximum);
    }
    ~RunProgressScope() { m_progress.end(); }
    RunProgressScope(const RunProgressScope &) = delete;
    RunProgressScope &operator=(const RunProgressScope &) = delete;

private:
    RunProgress &m_progress;
};
