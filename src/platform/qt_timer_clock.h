#pragma once

#include "platform/services.h"

namespace platform {

/// The game's clock: each interval timer runs on a precise Qt timer of its own.
class QtTimerClock final : public TimerClock {
public:
    void arm(IntervalTimer& timer) override;
    void disarm(IntervalTimer& timer) override;
};

} // namespace platform
