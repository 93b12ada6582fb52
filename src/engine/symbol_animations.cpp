#include "symbol_animations.h"

#include "checked_arithmetic.h"
#include "indexed_array.h"
#include "symbols.h"
#include "vantry_fields.h"

#include <algorithm>
#include <array>

namespace engine {

namespace {

constexpr int CellsPerReel = 3;

/// Whether `cell` is one of reel `reel`'s three cells.
constexpr bool isCellOfReel(int reel, int cell)
{
    return cell > CellsPerReel * (reel - 1) && cell <= CellsPerReel * reel;
}

/// The cells recorded for reels first..last that lie on their own reel.
AnimatedCells cellsOnTheirReels(const ReelArray& cellOfReel, int first, int last)
{
    AnimatedCells cells;
    for (int reel = first; reel <= last; ++reel) {
        if (isCellOfReel(reel, cellOfReel(reel)))
            cells.add(cellOfReel(reel));
    }
    return cells;
}

/// Wilds stand on reels 2, 3 and 4 only.
AnimatedCells wildCells(const VantryFields& f)
{
    return cellsOnTheirReels(f.WildCell, 2, 4);
}

/// Adds 1 to an animation frame; past `last` it starts again from 1.
std::int16_t advanceLoop(std::int16_t& frame, int last)
{
    checkedAdd(frame, 1);
    if (frame > last)
        frame = 1;
    return frame;
}

/// Badge images per multiplier.
constexpr int BadgeImages = 4;

struct MultiplierBadge {
    std::int16_t multiplier;
    std::int16_t lastFrame; ///< last of its four images in `ImageList2`
};

constexpr std::array<MultiplierBadge, 4> MultiplierBadges{{{2, 12}, {3, 16}, {5, 20}, {10, 24}}};

} // namespace

ScatterAnimationTick advanceScatterAnimation(VantryFields& f)
{
    ScatterAnimationTick tick;
    tick.frame = advanceLoop(f.ScatterFrame, ScatterAnimationFrames);
    tick.cells = cellsOnTheirReels(f.ScatterCell, 1, ReelCount);
    return tick;
}

WildAnimationTick advanceWildAnimation(VantryFields& f)
{
    WildAnimationTick tick;
    if (f.ScatterCount < 2) {
        tick.frame = advanceLoop(f.WildFrame, WildAnimationFrames);
        if (f.FreeSpinsAwarded < 1)
            tick.cells = wildCells(f);
        return tick;
    }
    if (f.FreeSpinsPlayed <= 1) {
        tick.frame = advanceLoop(f.WildFrame, WildAnimationFrames);
        tick.cells = wildCells(f);
        tick.showCells = true;
    }
    return tick;
}

std::int16_t badgeLastFrame(std::int16_t multiplier)
{
    const auto badge =
        std::find_if(MultiplierBadges.begin(), MultiplierBadges.end(),
                     [multiplier](const MultiplierBadge& b) { return b.multiplier == multiplier; });
    return badge == MultiplierBadges.end() ? 0 : badge->lastFrame;
}

FreeSpinWildTick advanceFreeSpinWild(VantryFields& f)
{
    FreeSpinWildTick tick;
    if (f.SpinWin < 1 || f.FreeSpinMultiplier == 1)
        return tick;
    // A multiplier outside the badge table leaves the last badge frame as it was.
    if (const std::int16_t last = badgeLastFrame(f.FreeSpinMultiplier))
        f.BadgeLastFrame = last;
    checkedAdd(f.BadgeFrame, 1);
    if (f.BadgeFrame > f.BadgeLastFrame)
        f.BadgeFrame = static_cast<std::int16_t>(f.BadgeLastFrame - (BadgeImages - 1));
    tick.drawn = true;
    tick.badgeFrame = f.BadgeFrame;
    tick.wildFrame = advanceLoop(f.FreeWildFrame, WildAnimationFrames);
    tick.cells = wildCells(f);
    return tick;
}

} // namespace engine
