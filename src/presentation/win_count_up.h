#pragma once

#include "platform/services.h"

#include <functional>

class Displays;
class QObject;
namespace engine {
struct PlayerRecord;
struct VantryFields;
} // namespace engine
namespace platform {
class IntervalTimer;
} // namespace platform

/// The win counted up on the WIN display, ten ticks a second.
class WinCountUp {
public:
    /// `seriesCountEnded` runs when the count-up of a free spin has ended.
    WinCountUp(engine::VantryFields& fields, engine::PlayerRecord& record, Displays& displays,
               platform::Services services, QObject& timerOwner, std::function<void()> seriesCountEnded);

    void Timerwincounter_Timer();
    void start();
    void stop();

private:
    engine::VantryFields& m_fields;
    engine::PlayerRecord& m_record;
    Displays& m_displays;
    platform::Services m_services;
    std::function<void()> m_seriesCountEnded;
    platform::IntervalTimer* Timerwincounter = nullptr;
};
