/*
 * Decides whether an evaluated spin stands, and when it does not, takes the spin's effect back out
 * of the player record and fields.
 */
#include "payout_control.h"

#include "checked_arithmetic.h"
#include "player_record.h"
#include "symbols.h"
#include "vantry_fields.h"

namespace engine {

namespace {

constexpr double RatioThreshold = 98.0;
constexpr int ScatterThreshold = 3;

} // namespace

PayoutDecision PayoutControl(const VantryFields& f, const PlayerRecord& p,
                             const std::function<double()>& draw)
{
    // With nothing won or wagered in all there is no ratio to test, so the spin is kept.
    if (p.total == 0 || p.wager == 0)
        return PayoutDecision::Accept;
    const double ratio = static_cast<double>(p.total) / static_cast<double>(p.wager) * 100.0;
    // For example, 99 won on 100 wagered gives 99 percent, above 98, so three or more scatters
    // void the spin.
    if (ratio > RatioThreshold && f.ScatterCount >= ScatterThreshold)
        return PayoutDecision::Void;
    // Reached only when the ratio test did not void, so `draw` runs at most once. A draw of 1 out
    // of 1..4 keeps the spin whatever it won.
    if (drawWhole(4, draw()) == 1)
        return PayoutDecision::Accept;
    if (f.SpinWin > 2 * std::int64_t{f.stake()})
        return PayoutDecision::Void;
    if (f.ScatterCount >= ScatterThreshold)
        return PayoutDecision::Void;
    return PayoutDecision::Accept;
}

void VoidSpin(VantryFields& f, PlayerRecord& p)
{
    const std::int16_t stake = f.stake();
    checkedAdd(p.wager, -std::int64_t{stake});
    checkedAdd(p.total, -std::int64_t{f.SpinWin});
    checkedAdd(p.bank, stake);
    checkedAdd(p.games, -1);
    f.SpinWin = 0;
    f.ScatterCount = 0;
    f.FreeSpinMultiplier = 1;
    f.WinCount.fill(0);
}

} // namespace engine
