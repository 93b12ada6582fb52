#pragma once

#include "engine/spin_effects.h"
#include "platform/services.h"

class Displays;
class FreeSpinSeries;
class PaylinePresentation;
class ReelStopAnimator;
class ReelWindows;
class SoundBank;
class SpinControls;
class SymbolAnimations;
class WinCountUp;
namespace engine {
struct PlayerRecord;
struct VantryFields;
} // namespace engine

/// What the window shows and plays around the engine's spin: the screen part
/// of each reset of the reels, the reel stops of the kept spin, and the
/// hand-over to the presentation, the free-spin series or the credit labels.
/// The rules of the spin are the engine's; these hooks only show them.
class SpinScreen final : public engine::SpinEffects {
public:
    /// The collaborators a spin is shown with.
    struct Collaborators {
        SoundBank& sounds;
        Displays& displays;
        ReelWindows& reels;
        SpinControls& controls;
        ReelStopAnimator& reelStops;
        PaylinePresentation& paylines;
        SymbolAnimations& animations;
        WinCountUp& countUp;
        FreeSpinSeries& freeSpins;
    };

    SpinScreen(const engine::VantryFields& fields, const engine::PlayerRecord& record,
               platform::EventPump& events, Collaborators collaborators)
        : m_fields(fields), m_record(record), m_events(events), m_with(collaborators)
    {
    }

    void spinReset() override;
    void spinKept() override;
    void freeSpinsWon(int music) override;
    void winPresented() override;
    void seriesSpinAccounted(bool lastSpin) override;
    void baseGameSpinCredited() override;

private:
    const engine::VantryFields& m_fields;
    const engine::PlayerRecord& m_record;
    platform::EventPump& m_events;
    Collaborators m_with;
};
