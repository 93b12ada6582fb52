#pragma once

// Reel stops with known outcomes, worked out from the reel strips.

#include <array>

namespace stops {

/// No line symbol of reel 1 on reel 2, no wild, no scatter: wins nothing.
inline constexpr std::array<int, 5> NoWin{2, 10, 2, 1, 1};
/// A pair of Nines on the bottom rows of reels 1 and 2: paylines 3 and 7 pay 2 x the bet each.
inline constexpr std::array<int, 5> NinePairs{2, 3, 2, 1, 1};
/// Rocks in the top rows of reels 1, 3 and 5 and no line win: three scatters.
inline constexpr std::array<int, 5> ThreeRocks{1, 5, 1, 1, 9};
/// Paying runs through the Map of reel 2 in cell 5, no Rock: pays 16, multiplied in a series.
inline constexpr std::array<int, 5> WildOnPaidRuns{2, 1, 2, 1, 1};

} // namespace stops
