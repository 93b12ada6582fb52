#pragma once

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

/// One spin from the reset of the reels to the hand-over: each reel's stop
/// drawn and recorded, each procedure calling the next and the last the
/// evaluation; the payout control keeps the spin or voids it and draws
/// again; a kept spin stops the reels and hands over to the presentation,
/// the free-spin series or the credit.
class SpinChain {
public:
    /// The collaborators a spin hands over to.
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

    SpinChain(engine::VantryFields& fields, engine::PlayerRecord& record, platform::Services services,
              Collaborators collaborators)
        : m_fields(fields), m_record(record), m_services(services), m_with(collaborators)
    {
    }

    void SpinReel1();
    void SpinReel2();
    void SpinReel3();
    void SpinReel4();
    void SpinReel5();
    void SpinResult();

private:
    void StartOfSpinReset();
    void DrawReel(int reel);
    bool PayoutControl();
    void VoidAndRedraw();
    void HandOver();

    engine::VantryFields& m_fields;
    engine::PlayerRecord& m_record;
    platform::Services m_services;
    Collaborators m_with;
};
