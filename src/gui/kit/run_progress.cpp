#include "gui/kit/run_progress.h"

#include <QCoreApplication>
#include <QProgressBar>
#include <QPushButton>

#include <algorithm>
#include <limits>

RunProgress::RunProgress(QProgressBar *bar, QPushButton *cancelButton, QWidget *startControl,
                         std::function<bool()> stopRequested)
    : m_bar(bar)
    , m_cancelButton(cancelButton)
    , m_startControl(startControl)
    , m_stopRequested(std::move(stopRequested))
{
}

void RunProgress::begin(qint64 maximum)
{
    m_running = true;
    m_done = 0;
    m_bar->setRange(0, int(std::clamp<qint64>(maximum, 0, std::numeric_limits<int>::max())));
    m_bar->setValue(0);
    m_bar->show();
    m_cancelButton->show();
    m_startControl->setEnabled(false);
    m_sinceEvents.start();
}

bool RunProgress::advance(qint64 done)
{
    m_done = done;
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
    return m_stopRequested();
}

void RunProgress::end()
{
    m_bar->hide();
    m_cancelButton->hide();
    m_startControl->setEnabled(true);
    m_bar->setRange(0, 1);
    m_bar->setValue(0);
    m_running = false;
}
