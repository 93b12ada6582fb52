#pragma once

#include <cstdint>

namespace engine {

struct VantryFields;
struct PlayerRecord;

/// Step 1 of a spin's evaluation: reel-speed guard (0 becomes 1), clears of
/// the series win and multiplier outside a series, `SpinWin`, `AtRisk` and
/// all twenty `WinLine`.
void BeginEvaluation(VantryFields& f, PlayerRecord& p);

/// Adds the scatter pay (1, 5, 10, 20 x the stake for 2..5 scatters) to `SpinWin`.
void ScatterPay(VantryFields& f);

/// Adds the line pays of paylines 1..`NumLines` to `SpinWin`, setting
/// `WinLine` and `WinCount` of each paying payline. `CurLine` is the loop
/// counter and ends at `NumLines` + 1.
void LinePays(VantryFields& f);

/// Step 4: `WinStep` = 1 when the spin won.
void StartCountUpStep(VantryFields& f);

/// Step 6: counts the win and stake into the statistics and takes the stake
/// from the credit. Each statement that would leave 32 bits is skipped.
void CountSpinStatistics(VantryFields& f, PlayerRecord& p);

} // namespace engine
