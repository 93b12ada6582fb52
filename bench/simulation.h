#pragma once

#include "engine/player_record.h"

#include <cstdint>
#include <vector>

namespace simulation {

struct Options {
    std::int16_t lines = 20; ///< paylines played, 1..20
    std::int16_t bet = 1;    ///< bet per line, one of the six bet buttons' bets
    std::int64_t paidSpins = 10'000'000;
    std::uint64_t seed = 20'261'214; ///< any fixed seed repeats its run
};

/// Coins won and wagered over a run of paid spins, their series included.
struct Totals {
    std::int64_t won = 0;
    std::int64_t wagered = 0;
};

/// What a run played, counted spin by spin as the simulator saw it.
struct Ledger {
    Totals coins;
    std::int64_t paidSpins = 0;
    std::int64_t keptSpins = 0; ///< paid and free spins that the payout control kept
    std::int64_t redraws = 0;   ///< voided spins, each drawn again
    std::int64_t series = 0;    ///< free-spin series triggered by a paid spin
    std::int64_t inserted = 0;  ///< coins put in whenever the credit was short of a stake
};

struct Figures {
    Ledger ledger;
    /// The player's record at the end: it started empty, `total` and `wager` at 0.
    engine::PlayerRecord record;
    /// The run cut into equal consecutive batches of paid spins.
    std::vector<Totals> batches;
    double returnRatio = 0; ///< total won over total wagered
    double returnLow = 0;   ///< 95% interval of the return, from the batch means
    double returnHigh = 0;
};

/// The fewest paid spins a run may have: one per batch.
inline constexpr std::int64_t Batches = 100;

/// Plays `options.paidSpins` paid spins for one player through the engine's
/// spin, as the window plays them: every free-spin series plays to its end
/// and is taken at once, nothing is gambled, and coins are put in whenever
/// the credit falls short of the stake. Throws `std::invalid_argument` for
/// lines, a bet or a number of spins the machine cannot play.
Figures simulate(const Options& options);

} // namespace simulation
