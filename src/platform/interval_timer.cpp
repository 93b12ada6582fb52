#include "interval_timer.h"

namespace platform {

IntervalTimer::IntervalTimer(QObject* parent, int intervalMs, std::function<void()> tick)
    : QObject(parent), m_tick(std::move(tick))
{
    m_timer.setInterval(intervalMs);
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, [this] {
        if (m_tick)
            m_tick();
    });
}

void IntervalTimer::setEnabled(bool enabled)
{
    if (enabled)
        m_timer.start();
    else
        m_timer.stop();
}

} // namespace platform
