#pragma once

// Reel stops with known outcomes at 1 coin on 20 paylines, the same the window's tests play, and the draws
// that steer a spin's other choices.

#include "recorded_spin.h"
#include "scripted_random.h"

namespace engine_test::stops {

/// No line symbol of reel 1 on reel 2, no wild, no scatter: wins nothing.
inline constexpr Stops NoWin{2, 10, 2, 1, 1};
/// A pair of Nines on the bottom rows of reels 1 and 2: paylines 3 and 7 pay 2 x the bet each.
inline constexpr Stops NinePairs{2, 3, 2, 1, 1};
/// Rocks in the top rows of reels 1, 3 and 5 and no line win: three scatters, pays 100.
inline constexpr Stops ThreeRocks{1, 5, 1, 1, 9};
/// Four scatters (Rocks on reels 1, 3 and 5, the Map of reel 2 in cell 5), no line win: pays 200.
inline constexpr Stops FourScatters{1, 1, 1, 1, 7};
/// Paying runs through the Map of reel 2 in cell 5, no Rock: pays 16.
inline constexpr Stops WildOnPaidRuns{2, 1, 2, 1, 1};
/// Two pairs of Nines (pay 4) and the Map of reel 4 in cell 10, beyond the pairs.
inline constexpr Stops WildBeyondPaidRuns{2, 3, 2, 9, 1};
/// The Map of reel 4 in cell 10 and no win.
inline constexpr Stops WildWithoutAWin{2, 6, 2, 9, 1};
/// A Rock in cell 1 and the Map in cell 5, no line win: the scatter pay of 20.
inline constexpr Stops RockAndMap{1, 1, 2, 1, 1};

} // namespace engine_test::stops

namespace engine_test::draws {

/// The one-in-four acceptance: r = 1 keeps every spin.
inline const double Keep = ScriptedRandom::forWhole(1, 4);
/// The multiplier: x = 1 of 25 is x10, x = 6 is x3.
inline const double Times10 = ScriptedRandom::forWhole(1, 25);
inline const double Times3 = ScriptedRandom::forWhole(6, 25);
/// The music of an award, one of two.
inline const double FirstMusic = ScriptedRandom::forWhole(1, 2);
inline const double SecondMusic = ScriptedRandom::forWhole(2, 2);

} // namespace engine_test::draws
