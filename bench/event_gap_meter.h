#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <algorithm>

// The longest time the window went without handling its events while it ran: a 1 ms timer
// notes the time between its ticks.
class EventGapMeter
{
public:
    EventGapMeter()
    {
        m_timer.setInterval(1);
        m_timer.setTimerType(Qt::PreciseTimer);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            m_longest = std::max(m_longest, m_sinceTick.nsecsElapsed());
            m_sinceTick.restart();
        });
    }

    void start()
    {
        m_timer.start();
        m_sinceTick.start();
    }
    void stop()
    {
        QCoreApplication::processEvents(); // the tick that ends the last gap
        m_timer.stop();
    }
    double longestMilliseconds() const { return double(m_longest) / 1e6; }

private:
    QTimer m_timer;
    QElapsedTimer m_sinceTick;
    qint64 m_longest = 0;
};
