/*
 * Drives the progress display of one long run at a time. begin() resets the cancel flag and
 * position, shows the bar and Cancel and disables the controls. advance() records the position
 * and, once per time slice, moves the bar, handles events and says whether to stop. end() undoes
 * begin(); RunProgressScope pairs the two.
 */
#include "gui/kit/run_progress.h"

#include <QAction>
#include <QCoreApplication>
#include <QProgressBar>
#include <QPushButton>
#include <QWidget>

#include <algorithm>
#include <limits>

RunProgress::RunProgress(QProgressBar *bar, QPushButton *cancelButton,
                         std::function<bool()> stopRequested)
    : m_bar(bar)
    , m_cancelButton(cancelButton)
    , m_stopRequested(std::move(stopRequested))
{
}

void RunProgress::begin(qint64 maximum, const QList<QObject *> &held)
{
    m_running = true;
    m_cancelRequested = false;
    m_done = 0;
    m_held = held;
    // The bar takes an int: a maximum of 5,000,000,000 becomes 2,147,483,647, and a negative one
    // becomes 0.
    m_bar->setRange(0, int(std::clamp<qint64>(maximum, 0, std::numeric_limits<int>::max())));
    m_bar->setValue(0);
    m_bar->show();
    m_cancelButton->show();
    enableControls(false);
    m_sinceEvents.start();
}

bool RunProgress::advance(qint64 done)
{
    // The largest position reported so far is kept, so a smaller report never moves the bar back.
    m_done = std::max(m_done, done);
    if (m_slice.count() > 0 && m_sinceEvents.elapsed() < m_slice.count())
        return false;
    return handleEvents();
}

bool RunProgress::handleEvents()
{
    m_bar->setValue(int(std::clamp<qint64>(m_done, 0, m_bar->maximum())));
    if (m_observer)
        m_observer(m_done);
    QCoreApplication::processEvents();
    m_sinceEvents.restart();
    // Tested after processEvents, so a Cancel click handled just now stops the run at once.
    return m_cancelRequested || m_stopRequested();
}

void RunProgress::end()
{
    m_bar->hide();
    m_cancelButton->hide();
    enableControls(true);
    m_held.clear();
    m_bar->setRange(0, 1);
    m_bar->setValue(0);
    m_running = false;
}

void RunProgress::enableControls(bool enabled)
{
    for (const QList<QObject *> *controls : {&m_startControls, &m_held}) {
        for (QObject *control : *controls) {
            if (auto *widget = qobject_cast<QWidget *>(control))
                widget->setEnabled(enabled);
            else if (auto *action = qobject_cast<QAction *>(control))
                action->setEnabled(enabled);
        }
    }
}
