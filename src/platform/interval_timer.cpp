#include "interval_timer.h"

#include "handler_scope.h"
#include "services.h"

namespace platform {

IntervalTimer::IntervalTimer(QObject* parent, TimerClock& clock, int intervalMs, std::function<void()> tick)
    : QObject(parent), m_clock(clock), m_intervalMs(intervalMs), m_tick(std::move(tick))
{
}

IntervalTimer::~IntervalTimer()
{
    if (m_enabled)
        m_clock.disarm(*this);
}

void IntervalTimer::setEnabled(bool enabled)
{
    m_enabled = enabled;
    if (enabled)
        m_clock.arm(*this);
    else
        m_clock.disarm(*this);
}

void IntervalTimer::tick()
{
    // A tick is a handler: input and close requests wait for its end.
    const HandlerScope::Running running;
    if (m_tick)
        m_tick();
}

} // namespace platform
