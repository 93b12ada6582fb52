#pragma once

#include <QObject>
#include <QTimer>

#include <functional>

namespace platform {

/// A window's interval timer: while enabled it runs its tick handler on the
/// event thread once per interval. Enabling starts the interval afresh (also
/// when it already runs); disabling, even inside a handler, stops further ticks.
/// A timer created without a handler ticks without effect.
class IntervalTimer : public QObject {
    Q_OBJECT
public:
    IntervalTimer(QObject* parent, int intervalMs, std::function<void()> tick);

    void setEnabled(bool enabled);
    bool isEnabled() const { return m_timer.isActive(); }
    int interval() const { return m_timer.interval(); }

private:
    QTimer m_timer;
    std::function<void()> m_tick;
};

} // namespace platform
