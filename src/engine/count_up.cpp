#include "count_up.h"

#include "checked_arithmetic.h"
#include "player_record.h"
#include "vantry_fields.h"

#include <algorithm>
#include <array>
#include <limits>

namespace engine {

namespace {

struct CountUpBracket {
    std::int32_t upTo;     ///< largest amount shown of the bracket
    std::int16_t baseGame; ///< step in the base game
    std::int16_t series;   ///< step in a free-spin series
};

/// `CountUpStepTable`, brackets in rising order from 1. The series column
/// slows after 200 and speeds up again after 450.
constexpr std::array<CountUpBracket, 18> CountUpStepTable{{
    {5, 1, 1},
    {10, 2, 2},
    {15, 4, 2},
    {20, 8, 2},
    {30, 10, 3},
    {40, 10, 3},
    {50, 10, 3},
    {100, 10, 4},
    {120, 12, 4},
    {150, 14, 4},
    {200, 16, 8},
    {300, 20, 5},
    {450, 25, 5},
    {600, 30, 10},
    {700, 35, 15},
    {1000, 50, 20},
    {1500, 150, 30},
    {std::numeric_limits<std::int32_t>::max(), 500, 100},
}};

std::int16_t stepOf(const CountUpBracket& bracket, CountUpBranch branch)
{
    return branch == CountUpBranch::BaseGame ? bracket.baseGame : bracket.series;
}

} // namespace

std::int16_t countUpStep(CountUpBranch branch, std::int32_t winShown)
{
    if (winShown <= 0)
        return 0;
    const auto bracket = std::find_if(CountUpStepTable.begin(), CountUpStepTable.end(),
                                      [winShown](const CountUpBracket& b) { return winShown <= b.upTo; });
    return stepOf(*bracket, branch);
}

CountUpTick advanceCountUp(VantryFields& f, const PlayerRecord& p)
{
    CountUpTick tick;
    if (f.FreeSpinsAwarded < 1) {
        // Base game: with the counter off the whole win shows at once.
        if (p.winroll == 0)
            f.WinShown = f.SpinWin;
        checkedAdd(f.WinShown, f.WinStep);
        f.WinStep = countUpStep(CountUpBranch::BaseGame, f.WinShown);
        if (f.WinShown < f.SpinWin) {
            tick.shown = f.WinShown;
            return tick;
        }
        tick.complete = true;
        tick.shown = f.SpinWin;
        f.WinShown = 0;
        return tick;
    }
    // Series: the step is added before the counter-off shortcut.
    checkedAdd(f.WinShown, f.WinStep);
    if (p.winroll == 0)
        f.WinShown = f.SpinWin;
    f.WinStep = countUpStep(CountUpBranch::Series, f.WinShown);
    if (f.WinShown < f.SpinWin) {
        // The series total before this spin plus this spin's part counted so far.
        checkedAssign(tick.shown, std::int64_t{f.FreeSpinWin} - f.SpinWin + f.WinShown);
        tick.currentWin = f.WinShown;
        return tick;
    }
    tick.complete = true;
    tick.shown = f.FreeSpinWin;
    tick.currentWin = f.SpinWin;
    f.WinShown = 0;
    f.WinStep = 0;
    return tick;
}

} // namespace engine
