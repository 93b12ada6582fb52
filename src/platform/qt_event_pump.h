#pragma once

#include "platform/services.h"

#include <QElapsedTimer>

namespace platform {

/// Sleeps block the user-interface thread for the player's input and the
/// timers, and end at once when the game is asked to end; the pump runs
/// paints and timer ticks, and hands the player's input to
/// `InputBetweenHandlers`, which holds or drops it while the handler that
/// pumps runs.
class QtEventPump final : public EventPump {
public:
    QtEventPump() { m_clock.start(); }

    void sleep(int milliseconds) override;
    std::int64_t elapsedMicroseconds() override { return m_clock.nsecsElapsed() / 1000; }
    void letQueuedEventsRun() override;

private:
    QElapsedTimer m_clock;
};

} // namespace platform
