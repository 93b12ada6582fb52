#include "qt_timer_clock.h"

#include "interval_timer.h"

#include <QTimer>

namespace platform {

namespace {

// The Qt timer is the interval timer's child, made on its first arming, so it
// lives exactly as long as the timer it runs.
QTimer* qtTimerOf(IntervalTimer& timer)
{
    return timer.findChild<QTimer*>(QString(), Qt::FindDirectChildrenOnly);
}

} // namespace

void QtTimerClock::arm(IntervalTimer& timer)
{
    QTimer* qtTimer = qtTimerOf(timer);
    if (!qtTimer) {
        qtTimer = new QTimer(&timer);
        qtTimer->setTimerType(Qt::PreciseTimer);
        qtTimer->setInterval(timer.interval());
        QObject::connect(qtTimer, &QTimer::timeout, &timer, &IntervalTimer::tick);
    }
    qtTimer->start();
}

void QtTimerClock::disarm(IntervalTimer& timer)
{
    if (QTimer* qtTimer = qtTimerOf(timer))
        qtTimer->stop();
}

} // namespace platform
