#pragma once

#include "platform/services.h"

#include <cstdint>

class Displays;
class PaylinePresentation;
class QObject;
class SoundBank;
class SpinControls;
class SymbolAnimations;
class WinCountUp;
namespace engine {
struct PlayerRecord;
struct VantryFields;
} // namespace engine
namespace platform {
class CabinetSurface;
class IntervalTimer;
class PictureButton;
} // namespace platform

/// Free spins on screen: the award after a spin with three or more scatters,
/// the figures of every spin of the series, the auto-play that presses the
/// bet button four seconds after each count-up, and TAKE WIN, which banks the
/// series and gives the player the controls back. The award, the multiplier
/// and the accounting are the engine's spin rules.
class FreeSpinSeries {
public:
    struct Presentation {
        PaylinePresentation& paylines;
        SymbolAnimations& animations;
        WinCountUp& countUp;
    };

    FreeSpinSeries(engine::VantryFields& fields, engine::PlayerRecord& record, platform::Services services,
                   SoundBank& sounds, Displays& displays, SpinControls& controls, Presentation presentation,
                   platform::CabinetSurface& surface, QObject& timerOwner);

    /// The award's sound, pause, hidden controls and animations, and the
    /// series' music `music` (1 or 2) when the award opens the series. The
    /// counters still hold what they had before this award.
    void FreeSpinTrigger(int music);
    /// The spins left and the series' win after a spin was accounted to it;
    /// `lastSpin` offers TAKE WIN.
    void showSeriesSpin(bool lastSpin);
    void Timerrespin_Timer();
    void takewin_Click();

    /// The game is closing and plays the rest of the series out unseen:
    /// nothing of it is shown and nothing plays on by itself any more.
    void stopOnClosing();

    /// The count-up of a free spin has ended: the next one plays itself.
    void countUpEnded();
    void stopAutoPlay();

private:
    /// The bet button of `BetPerLine`, found into `PlayIndex`; none while no
    /// bet has had a button.
    platform::PictureButton* BetButtonOfBet();

    engine::VantryFields& m_fields;
    engine::PlayerRecord& m_record;
    platform::Services m_services;
    SoundBank& m_sounds;
    Displays& m_displays;
    SpinControls& m_controls;
    Presentation m_presentation;
    platform::PictureButton* takewin = nullptr;
    platform::IntervalTimer* Timerrespin = nullptr;
    /// Index of the bet button last found, kept from call to call: a bet that
    /// no button has leaves it as it was.
    std::int16_t PlayIndex = 0;
};
