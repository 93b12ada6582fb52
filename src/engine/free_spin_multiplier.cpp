/*
 * Decides the multiplier a free spin's win is multiplied by. MultiplyFreeSpinWin draws x for the
 * spins after the trigger. ApplyFreeSpinMultiplier takes the multiplier and badge frame for x from
 * MultiplierTable. multiplierStands then uses ScatterCount, the wild cells and each payline's run
 * to decide whether that multiplier is kept or reset to 1. The payline walk runs on the shared
 * field CurLine, which it leaves one past the last line walked.
 */
#include "free_spin_multiplier.h"

#include "checked_arithmetic.h"
#include "paylines.h"
#include "random_source.h"
#include "reel_data.h"
#include "symbols.h"
#include "vantry_fields.h"

#include <algorithm>
#include <array>

namespace engine {

namespace {

struct MultiplierRow {
    int lastDraw; ///< largest draw of the row
    MultiplierDraw draw;
};

/// `MultiplierTable`, rows in rising order of the draw 1..25.
constexpr std::array<MultiplierRow, 4> MultiplierTable{{
    {1, {10, 25}},
    {5, {5, 21}},
    {14, {3, 17}},
    {25, {2, 13}},
}};
// This makes every draw from 1 to 25 find a row.
static_assert(MultiplierTable.back().lastDraw == MultiplierDraws);

/// The run lengths that pay on a payline.
constexpr bool isPayingRun(int winCount)
{
    return winCount >= 2 && winCount <= 5;
}

/// A `Map` stands for the run's symbol on reels 2 to 4 only (reel 1 never
/// shows one, reel 5 lies beyond the wild's reach).
constexpr int LastWildReel = 4;

bool wildOnCountedRun(const VantryFields& f, int payline)
{
    // A run of 3 checks reels 2 and 3, while a run of 5 still stops at reel 4.
    const int lastReel = std::min<int>(f.WinCount(payline), LastWildReel);
    for (int reel = 2; reel <= lastReel; ++reel) {
        if (f.WildCell(reel) == paylineCell(payline, reel))
            return true;
    }
    return false;
}

bool anyWildOnScreen(const VantryFields& f)
{
    for (int reel = 1; reel <= ReelCount; ++reel) {
        if (f.WildCell(reel) > 0)
            return true;
    }
    return false;
}

} // namespace

MultiplierDraw multiplierOfDraw(int x)
{
    const auto row = std::find_if(MultiplierTable.begin(), MultiplierTable.end(),
                                  [x](const MultiplierRow& r) { return x <= r.lastDraw; });
    // A draw below 1 meets the first row, and one above 25 finds no row and takes the last.
    return row == MultiplierTable.end() ? MultiplierTable.back().draw : row->draw;
}

bool multiplierStands(VantryFields& f)
{
    const bool twoOrMoreScatters = f.ScatterCount > 1;
    bool stands = twoOrMoreScatters && anyWildOnScreen(f);
    const int lines = std::clamp<int>(f.NumLines, 0, PaylineCount);
    for (f.CurLine = 1; f.CurLine <= lines; ++f.CurLine) {
        if (isPayingRun(f.WinCount(f.CurLine)) && (twoOrMoreScatters || wildOnCountedRun(f, f.CurLine)))
            stands = true;
    }
    return stands;
}

void ApplyFreeSpinMultiplier(VantryFields& f, int x)
{
    const MultiplierDraw draw = multiplierOfDraw(x);
    f.FreeSpinMultiplier = draw.multiplier;
    f.BadgeFrame = draw.badgeFrame;
    if (!multiplierStands(f))
        f.FreeSpinMultiplier = 1;
}

void MultiplyFreeSpinWin(VantryFields& f, RandomSource& random)
{
    if (f.FreeSpinsPlayed <= 0)
        return;
    ApplyFreeSpinMultiplier(f, drawWhole(MultiplierDraws, random.reseedAndDraw()));
    // With a draw of 7 (x3), a 40-coin SpinWin becomes 120; if the multiplier did not stand it
    // stays 40.
    checkedAssign(f.SpinWin, std::int64_t{f.SpinWin} * f.FreeSpinMultiplier);
}

} // namespace engine
