#pragma once

#include <QObject>

#include <atomic>
#include <functional>

class QProgressBar;
class QPushButton;
class QThread;

// Long work on a thread of its own while the window goes on answering, with its own progress
// bar and Cancel button: no event loop runs inside another, so the main window's runs and the
// work never wait for each other. The work reports how far it has come and looks whether it must
// stop; what it hands to the window (post) runs on the window's thread, in order, before done.
class BackgroundTask : public QObject
{
    Q_OBJECT

public:
    // What the work sees of its task. Safe to use from the work's thread.
    class Control
    {
    public:
        // Whether Cancel was clicked or the window is going away: the work ends soon after.
        bool stopRequested() const { return m_stop.load(std::memory_order_relaxed); }
        // How far the work has come, and of how much (0: not known yet, the bar only moves).
        void report(qint64 done, qint64 total = -1);
        // Runs what on the window's thread, after everything posted before it.
        void post(std::function<void()> what);

    private:
        friend class BackgroundTask;
        explicit Control(BackgroundTask &task)
            : m_task(task)
        {
        }
        BackgroundTask &m_task;
        std::atomic<bool> m_stop{false};
        std::atomic<qint64> m_done{0};
        std::atomic<qint64> m_total{0};
    };

    using Work = std::function<void(Control &control)>;

    // The bar and the Cancel button show only while work runs.
    BackgroundTask(QProgressBar *bar, QPushButton *cancelButton, QObject *parent);
    // Asks the work to stop and waits for it: nothing it posts runs after this.
    ~BackgroundTask() override;

    bool running() const { return m_thread != nullptr; }
    // Starts the work unless work runs already (false then). done runs on the window's thread
    // when the work has ended, stopped or not, and after what it posted; stopped tells which.
    bool start(Work work, std::function<void(bool stopped)> done);
    // Cancel: the work is asked to stop.
    void cancel();

signals:
    // Work started or ended: the window enables its commands again.
    void runningChanged(bool running);

private:
    void showProgress();
    void finish();

    QProgressBar *m_bar;
    QPushButton *m_cancelButton;
    QThread *m_thread = nullptr;
    Control m_control{*this};
    std::function<void(bool stopped)> m_done;
};
