#pragma once

#include <cstdint>

namespace engine {

struct VantryFields;
struct PlayerRecord;

enum class CountUpBranch { BaseGame, Series };

/// Step of the next count-up tick for the amount shown so far.
std::int16_t countUpStep(CountUpBranch branch, std::int32_t winShown);

/// What one count-up tick shows.
struct CountUpTick {
    bool complete = false;       ///< the count reached the win this tick
    std::int32_t shown = 0;      ///< amount for `LABWIN` / `lblwin`
    std::int32_t currentWin = 0; ///< series only: amount for `Lblcurrentwin`
};

/// One tick of the count-up on the fields (`WinShown`, `WinStep`), in the
/// branch that `FreeSpinsAwarded` selects; on completion `WinShown` is 0 (and,
/// in a series, `WinStep` too).
CountUpTick advanceCountUp(VantryFields& f, const PlayerRecord& p);

} // namespace engine
