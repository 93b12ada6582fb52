#pragma once

#include "platform/services.h"

namespace platform {

/// Sleeps block the user-interface thread; the pump runs paints and timer
/// ticks but leaves user input queued until the running handler returns.
class QtEventPump final : public EventPump {
public:
    void sleep(int milliseconds) override;
    void letQueuedEventsRun() override;
    void letQueuedInputRun() override;
};

} // namespace platform
