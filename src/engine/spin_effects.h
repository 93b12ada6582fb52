#pragma once

namespace engine {

/// What the window shows and plays around the rules of one spin, called by
/// `PlaySpin` at the points where the window does it. Each hook sees the
/// fields as the rules have left them at that point; none changes a rule's
/// outcome. The defaults do nothing, as a spin played without a screen needs.
class SpinEffects {
public:
    virtual ~SpinEffects() = default;

    /// Before each drawing of the five reels, the first and every redraw of a
    /// voided spin: the screen part of the start-of-spin reset, with its
    /// event-pump points. The spin record is already cleared.
    virtual void spinReset() {}

    /// The payout control kept the spin: the credit labels in the base game,
    /// one event-pump pass, the reel-stop animation with its sounds, and the
    /// scatter animation when two or more scatters show.
    virtual void spinKept() {}

    /// The kept spin shows three or more scatters: the award's sound, pause,
    /// hidden controls, animation timers and music `music` (1 or 2, drawn on
    /// every award; a retrigger plays none). The counters still hold what
    /// they had before this award, which is added right after.
    virtual void freeSpinsWon(int music) { static_cast<void>(music); }

    /// A kept spin without an award: its presentation timers, and outside a
    /// series its win sound and an event-pump pass.
    virtual void winPresented() {}

    /// The spin was accounted to its series; `lastSpin` when the series is
    /// complete and waits for TAKE WIN.
    virtual void seriesSpinAccounted(bool lastSpin) { static_cast<void>(lastSpin); }

    /// A base-game spin's win has gone into the credit: "No Win" or the
    /// count-up, and DOUBLE UP for a win.
    virtual void baseGameSpinCredited() {}
};

} // namespace engine
