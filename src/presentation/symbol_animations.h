#pragma once

class QObject;
class ReelWindows;
class SpinControls;
namespace engine {
struct VantryFields;
} // namespace engine
namespace platform {
class IntervalTimer;
class TimerClock;
} // namespace platform

/// The special symbols come alive in their cells: the Rocks, the wild Map of
/// the base game, and in a series the Map with the multiplier's badge.
class SymbolAnimations {
public:
    SymbolAnimations(engine::VantryFields& fields, ReelWindows& reels, SpinControls& controls,
                     platform::TimerClock& timers, QObject& timerOwner);

    void Timer2_Timer();
    void Timer4_Timer();
    void timerwild_Timer();

    void startScatter();
    /// Starts the wild animations the paylines call for; `CurLine` is the
    /// loop counter and ends past the last payline.
    void startWildAnimations();
    /// Whether payline `line` calls for the series' wild animation.
    bool freeSpinWildDue(int line) const;
    void startFreeSpinWild();
    void stopFreeSpinWild();

private:
    engine::VantryFields& m_fields;
    ReelWindows& m_reels;
    platform::IntervalTimer* Timer2 = nullptr;
    platform::IntervalTimer* Timer4 = nullptr;
    platform::IntervalTimer* timerwild = nullptr;
};
