#pragma once

#include "platform/services.h"

class QObject;
class ReelWindows;
class SpinControls;
namespace engine {
struct VantryFields;
} // namespace engine
namespace platform {
class IntervalTimer;
} // namespace platform

/// The winning paylines shown one after another: segments in the payline's
/// colour, its badge blinking against them, the paid run's cells with them.
class PaylinePresentation {
public:
    PaylinePresentation(engine::VantryFields& fields, ReelWindows& reels, SpinControls& controls,
                        platform::Services services, QObject& timerOwner);

    void Timer1_Timer();
    void start();

private:
    engine::VantryFields& m_fields;
    ReelWindows& m_reels;
    platform::Services m_services;
    platform::IntervalTimer* Timer1 = nullptr;
};
