#pragma once

#include <cstdint>

namespace engine {

struct VantryFields;
class RandomSource;

/// The multiplier is drawn as x = 1 + floor(25 u): `MultiplierTable` has 25 draws.
inline constexpr int MultiplierDraws = 25;

/// A free spin's multiplier and the start of its badge animation in
/// `ImageList2`: one above the multiplier's last badge image.
struct MultiplierDraw {
    std::int16_t multiplier = 1;
    std::int16_t badgeFrame = 0;
    friend bool operator==(const MultiplierDraw&, const MultiplierDraw&) = default;
};

/// `MultiplierTable` for the draw x of 1..25: 1 gives x10 (badge from 25),
/// 2..5 x5 (21), 6..14 x3 (17), 15..25 x2 (13). A draw outside 1..25 takes
/// the nearest end of the table.
MultiplierDraw multiplierOfDraw(int x);

/// Whether a drawn multiplier stands on this spin's evaluation: a `Map` lies
/// on the counted run of a paying payline (reels 2 up to the smaller of the
/// run and 4), or two or more scatters show together with a paying payline
/// or any `Map`. Paylines 1..`NumLines` are walked with `CurLine`, which ends
/// at `NumLines` + 1.
bool multiplierStands(VantryFields& f);

/// `freespinbusiness` for the draw x (1..25): `FreeSpinMultiplier` and
/// `BadgeFrame` from the table, then the multiplier back to 1 unless it
/// stands; `BadgeFrame` keeps the table's value either way.
void ApplyFreeSpinMultiplier(VantryFields& f, int x);

/// Step 5 of a spin's evaluation: on every spin of a series after the
/// triggering one (`FreeSpinsPlayed` > 0) draws x from `random`, applies
/// `freespinbusiness` and multiplies `SpinWin` by `FreeSpinMultiplier`
/// (skipped should the product leave 32 bits). Base-game spins and the
/// triggering spin are left alone and draw nothing.
void MultiplyFreeSpinWin(VantryFields& f, RandomSource& random);

} // namespace engine
