#include "gui/kit/run_progress.h"

#include <QAction>
#include <QCoreApplication>
#include <QProgressBar>
#include <QPushButton>
#include <QWidget>

#include <algorithm>
#include <limits>

namespace {
// Reading the clock at every word would cost more than counting it; look every so often.
constexpr qint64 StepsPerClockCheck = 256;
} // namespace

RunProgress::RunProgress(QProgressBar *bar, QPushButton *cancelButton,
                         QList<QObject *> startControls, std::function<bool()> stopRequested)
    : m_bar(bar)
    , m_cancelButton(cancelButton)
    , m_startControls(std::move(startControls))
    , m_stopRequested(std::move(stopRequested))
{
}

void RunProgress::begin(qint64 maximum, const QList<QObject *> &held)
{
    m_running = true;
    m_steps = 0;
    m_nextClockCheck = 0;
    m_held = held;
    m_bar->setRange(0, int(std::clamp<qint64>(maximum, 0, std::numeric_limits<int>::max())));
    m_bar->setValue(0);
    m_bar->show();
    m_cancelButton->show();
    enableControls(false);
    m_sinceEvents.start();
}

bool RunProgress::step()
{
    ++m_steps;
    if (m_slice.count() > 0) {
        if (m_steps < m_nextClockCheck)
            return false;
        m_nextClockCheck = m_steps + StepsPerClockCheck;
        if (m_sinceEvents.elapsed() < m_slice.count())
            return false;
    }
    return handleEvents();
}

bool RunProgress::advanceTo(qint64 done)
{
    m_steps = std::max(m_steps, done);
    if (m_slice.count() > 0 && m_sinceEvents.elapsed() < m_slice.count())
        return false;
    return handleEvents();
}

bool RunProgress::handleEvents()
{
    m_bar->setValue(int(std::min<qint64>(m_steps, m_bar->maximum())));
    if (m_observer)
        m_observer(m_steps);
    QCoreApplication::processEvents();
    m_sinceEvents.restart();
    return m_stopRequested();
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
