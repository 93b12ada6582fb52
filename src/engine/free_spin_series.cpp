/*
 * Tracks a free-spin series from award to banking. AwardFreeSpins adds spins by scatter count, and
 * AccountSeriesSpin counts each spin and its win and refunds every stake but the last.
 * BankFreeSpinSeries resets the series fields and credits FreeSpinWin to bank.
 */
#include "free_spin_series.h"

#include "checked_arithmetic.h"
#include "player_record.h"
#include "vantry_fields.h"

#include <array>

namespace engine {

namespace {

/// `FreeSpinAward` by `ScatterCount` 0..5.
constexpr std::array<std::int16_t, 6> FreeSpinAward{0, 0, 0, 11, 21, 31};

} // namespace

std::int16_t freeSpinAward(std::int16_t scatterCount)
{
    if (scatterCount < 0 || scatterCount >= std::int16_t(FreeSpinAward.size()))
        return 0;
    return FreeSpinAward[static_cast<std::size_t>(scatterCount)];
}

void AwardFreeSpins(VantryFields& f)
{
    checkedAdd(f.FreeSpinsAwarded, freeSpinAward(f.ScatterCount));
}

bool AccountSeriesSpin(VantryFields& f, PlayerRecord& p)
{
    checkedAdd(f.FreeSpinsPlayed, 1);
    checkedAdd(f.FreeSpinWin, f.SpinWin);
    // With 11 spins awarded, spins 1 to 10 are refunded and the 11th returns true.
    if (f.FreeSpinsPlayed == f.FreeSpinsAwarded)
        return true;
    const std::int16_t stake = f.stake();
    checkedAdd(p.wager, -std::int64_t{stake});
    checkedAdd(p.games, -1);
    checkedAdd(p.bank, stake);
    return false;
}

std::int32_t BankFreeSpinSeries(VantryFields& f, PlayerRecord& p)
{
    f.KeyGuard = 0;
    f.FreeSpinsPlayed = 0;
    f.FreeSpinsAwarded = 0;
    f.WinShown = 0;
    f.WinStep = 0;
    const std::int32_t banked = f.FreeSpinWin;
    checkedAdd(p.bank, banked);
    f.TakenWin = banked;
    f.FreeSpinWin = 0;
    return banked;
}

} // namespace engine
