#pragma once

#include <QObject>

#include <functional>

namespace platform {

class TimerClock;

/// A window's interval timer: while enabled it runs its tick handler on the
/// event thread once per interval, as its clock calls it. Enabling starts the
/// interval afresh (also when it already runs); disabling, even inside a
/// handler, stops further ticks. A timer created without a handler ticks
/// without effect.
class IntervalTimer : public QObject {
    Q_OBJECT
public:
    IntervalTimer(QObject* parent, TimerClock& clock, int intervalMs, std::function<void()> tick);
    ~IntervalTimer() override;

    void setEnabled(bool enabled);
    bool isEnabled() const { return m_enabled; }
    int interval() const { return m_intervalMs; }

    /// Runs the handler once; called by the clock, once per interval while enabled.
    void tick();

private:
    TimerClock& m_clock;
    int m_intervalMs;
    bool m_enabled = false;
    std::function<void()> m_tick;
};

} // namespace platform
