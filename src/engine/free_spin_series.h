#pragma once

#include <cstdint>

namespace engine {

struct VantryFields;
struct PlayerRecord;

/// `FreeSpinAward`: the spins a spin with `scatterCount` scatters adds to
/// `FreeSpinsAwarded`: 11, 21 or 31 for 3, 4 or 5 scatters (the triggering
/// spin counts as the series' first of them); 0 for fewer.
std::int16_t freeSpinAward(std::int16_t scatterCount);

/// Adds the `FreeSpinAward` of this spin's `ScatterCount` to
/// `FreeSpinsAwarded`, on a trigger from the base game and on a retrigger
/// alike (skipped if the sum would leave 16 bits).
void AwardFreeSpins(VantryFields& f);

/// The series accounting of one spin: counts it in `FreeSpinsPlayed` and its
/// win in `FreeSpinWin`. Every spin but the series' last gets its stake back
/// (`wager`, `games` and `bank` undo the stake counted by the evaluation), so
/// a whole series costs one stake and counts as one game. Returns true for the
/// series' last spin. Statements that would leave their width are skipped.
bool AccountSeriesSpin(VantryFields& f, PlayerRecord& p);

/// TAKE WIN: ends the series (both counters and the count-up state to 0, the
/// space-bar guard too), adds `FreeSpinWin` to `bank`, keeps it in `TakenWin`
/// for DOUBLE UP and clears it. Returns the amount banked.
std::int32_t BankFreeSpinSeries(VantryFields& f, PlayerRecord& p);

} // namespace engine
