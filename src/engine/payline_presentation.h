#pragma once

#include <array>

namespace engine {

struct VantryFields;

/// What one tick of the winning-payline presentation draws.
struct PresentationTick {
    bool stop = false; ///< no winning payline among those played: timer off, nothing drawn
    int payline = 0;   ///< payline drawn (segments, colour, badge)
    bool lit = false;  ///< segments shown and badge hidden on a lit tick
    /// Cell boxes of the paid run: cell and whether it is shown (count of them in `cellCount`).
    std::array<int, 5> cells{};
    std::array<bool, 5> cellVisible{};
    int cellCount = 0;
};

/// Advances `CurLine`, `LineTick` and `FlashPhase` by one tick and says what
/// to draw; reads `NumLines`, `WinLine`, `WinCount` and `WildCell`.
PresentationTick advancePresentation(VantryFields& f);

} // namespace engine
