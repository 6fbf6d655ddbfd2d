/*
 * Runs one piece of work at a time on its own QThread and drives the window's bar and Cancel
 * button meanwhile. start creates the thread and shows the controls. A timer, started and stopped
 * through runningChanged, polls the atomic counters that Control::report writes. cancel and the
 * destructor set the stop flag that the work reads. The thread's finished signal reaches finish as
 * a queued call, which joins and deletes the thread, hides the controls and calls done once.
 */
#include "gui/kit/background_task.h"

#include <QProgressBar>
#include <QPushButton>
#include <QThread>
#include <QTimer>

namespace {

// How often the bar shows the work's progress.
constexpr int ProgressIntervalMs = 50;

} // namespace

void BackgroundTask::Control::report(qint64 done, qint64 total)
{
    // done is always stored. A negative total (the default) keeps the last total, so the work can
    // report progress alone once it has given a total. The values only feed the bar, so relaxed
    // order is enough.
    m_done.store(done, std::memory_order_relaxed);
    if (total >= 0)
        m_total.store(total, std::memory_order_relaxed);
}

void BackgroundTask::Control::post(std::function<void()> what)
{
    // Queued to the task object, the functor runs on the thread that owns the task, in posting
    // order, and ahead of the queued finish that follows the thread's end.
    QMetaObject::invokeMethod(&m_task, std::move(what), Qt::QueuedConnection);
}

BackgroundTask::BackgroundTask(QProgressBar *bar, QPushButton *cancelButton, QObject *parent)
    : QObject(parent)
    , m_bar(bar)
    , m_cancelButton(cancelButton)
{
    m_bar->hide();
    m_cancelButton->hide();
    connect(m_cancelButton, &QPushButton::clicked, this, &BackgroundTask::cancel);
    auto *timer = new QTimer(this);
    timer->setInterval(ProgressIntervalMs);
    connect(timer, &QTimer::timeout, this, &BackgroundTask::showProgress);
    // The timer ticks only while work runs, driven by the same signal the window listens to.
    connect(this, &BackgroundTask::runningChanged, timer, [timer](bool running) {
        if (running)
            timer->start();
        else
            timer->stop();
    });
}

BackgroundTask::~BackgroundTask()
{
    if (m_thread) {
        // The stop flag is set first so the work can return early; the wait blocks this thread
        // until the work has returned.
        m_control.m_stop = true;
        m_thread->wait();
        delete m_thread;
    }
}

bool BackgroundTask::start(Work work, std::function<void(bool stopped)> done)
{
    // m_thread stays set until finish clears it, so any start before then is refused.
    if (m_thread)
        return false;
    // The counters are reset before the thread exists, so the first timer tick never shows the
    // previous run's progress.
    m_control.m_stop = false;
    m_control.m_done = 0;
    m_control.m_total = 0;
    m_done = std::move(done);
    // The lambda captures this to hand the work the task's Control, so the task must outlive the
    // thread; the destructor waits for that.
    m_thread = QThread::create([this, work = std::move(work)] { work(m_control); });
    // The thread's end comes after everything the work posted, as a queued call too.
    connect(m_thread, &QThread::finished, this, &BackgroundTask::finish, Qt::QueuedConnection);
    // A 0..0 range shows a busy bar until the work reports a total.
    m_bar->setRange(0, 0);
    m_bar->show();
    m_cancelButton->show();
    emit runningChanged(true);
    m_thread->start();
    return true;
}

void BackgroundTask::cancel()
{
    m_control.m_stop = true;
}

void BackgroundTask::showProgress()
{
    const qint64 total = m_control.m_total.load(std::memory_order_relaxed);
    const qint64 done = m_control.m_done.load(std::memory_order_relaxed);
    // The bar counts in int: a total beyond it is shown in proportion.
    constexpr qint64 Steps = 1000;
    // Example: done 2,500,000,000 of total 5,000,000,000 gives 2,500,000,000*1000/5,000,000,000 =
    // 500, half the bar. done is capped at total, so a report past the end cannot go beyond the
    // bar.
    if (total <= 0) {
        m_bar->setRange(0, 0);
    } else {
        m_bar->setRange(0, int(Steps));
        m_bar->setValue(int(std::min(done, total) * Steps / total));
    }
}

void BackgroundTask::finish()
{
    // finished is emitted from the thread itself, so wait makes sure it has fully ended before
    // deletion.
    m_thread->wait();
    delete std::exchange(m_thread, nullptr);
    m_bar->hide();
    m_cancelButton->hide();
    // Read after the thread has ended: a Cancel clicked after the work returned still reports
    // stopped.
    const bool stopped = m_control.m_stop.load();
    emit runningChanged(false);
    // m_done is moved out before the call, and m_thread is already null. A done that starts new
    // work therefore sets a fresh callback, and this one never runs twice.
    if (auto done = std::exchange(m_done, {}))
        done(stopped);
}
