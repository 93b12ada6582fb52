#pragma once

#include <array>
#include <cstdint>

namespace engine {

struct VantryFields;

/// The cell boxes (1..15) that one animation tick draws into, reel by reel.
class AnimatedCells {
public:
    void add(int cell) { m_cells[static_cast<std::size_t>(m_count++)] = cell; }
    const int* begin() const { return m_cells.data(); }
    const int* end() const { return m_cells.data() + m_count; }

private:
    std::array<int, 5> m_cells{};
    int m_count = 0;
};

/// Pictures in `ImageList1` and `ImageList2` that the animations cycle through.
inline constexpr int ScatterAnimationFrames = 12;
inline constexpr int WildAnimationFrames = 8;

/// One tick of `Timer2`: the scatter picture (`ImageList1` 1..12) for the
/// cells of the reels' `Rock`s, each box then shown.
struct ScatterAnimationTick {
    std::int16_t frame = 0;
    AnimatedCells cells;
};

/// Advances `ScatterFrame` (1..12, wrapping to 1) and lists every reel's
/// `ScatterCell` that is one of that reel's own cells.
ScatterAnimationTick advanceScatterAnimation(VantryFields& f);

/// One tick of `Timer4`: the wild picture (`ImageList2` 1..8) for the cells
/// of the `Map`s, and whether the boxes are made visible.
struct WildAnimationTick {
    std::int16_t frame = 0;
    AnimatedCells cells;
    bool showCells = false;
};

/// The base-game wild animation. A lone wild (`ScatterCount` below 2)
/// advances `WildFrame` and is drawn in the base game only, into boxes left
/// as they are (the payline presentation shows the paid run's boxes). With
/// two or more specials the wilds are drawn and shown while `FreeSpinsPlayed`
/// is 1 or less; later in a series the tick does nothing.
WildAnimationTick advanceWildAnimation(VantryFields& f);

/// One tick of `timerwild`: the wild frame with the multiplier's badge drawn
/// over it, for the cells of the `Map`s; nothing when `drawn` is false.
struct FreeSpinWildTick {
    bool drawn = false;
    std::int16_t wildFrame = 0;
    std::int16_t badgeFrame = 0;
    AnimatedCells cells;
};

/// The last badge image in `ImageList2` of the multiplier: 12, 16, 20 and 24
/// for x2, x3, x5 and x10; 0 for any other multiplier.
std::int16_t badgeLastFrame(std::int16_t multiplier);

/// The free-spin wild: nothing unless the spin won (`SpinWin` 1 or more) with
/// a multiplier other than 1. Then `BadgeLastFrame` follows the multiplier,
/// `BadgeFrame` cycles through its four badge images (past the last it goes
/// back to the first) and `FreeWildFrame` through the eight wild frames.
FreeSpinWildTick advanceFreeSpinWild(VantryFields& f);

} // namespace engine
