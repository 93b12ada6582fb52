#pragma once

#include <cstdint>
#include <optional>

namespace engine {

struct VantryFields;
struct PlayerRecord;
class RandomSource;

/// A gamble still open when the game closes: what DOUBLE UP took from the
/// credit for it (a collect counts only the gain on it). The amount at risk
/// is `AtRisk`.
struct OpenGamble {
    std::int32_t staked = 0;
};

/// The rest of a series cut short by closing the game, played by the rules
/// alone: each remaining free spin is played as the auto-play plays it (reel
/// draws, payout control, multiplier, retriggers, series accounting), with
/// nothing shown and its draws taken from `random`; then the series is banked
/// as TAKE WIN banks it. So a series costs its one stake and counts as one
/// game however it ends, and every free spin earned is paid. A series already
/// complete is only banked. Returns the amount banked; outside a series
/// nothing changes and nothing is drawn.
std::int32_t PlayOutFreeSpinSeries(VantryFields& f, PlayerRecord& p, RandomSource& random);

/// What closing settles before the record is saved, whichever way the game
/// closes: an open gamble's amount at risk goes back to the credit as its
/// collect returns it, and a series is played out and banked. A settled
/// series leaves nothing to settle again; the gamble is the caller's to close.
void SettleUnfinishedPlay(VantryFields& f, PlayerRecord& p, std::optional<OpenGamble> gamble,
                          RandomSource& random);

} // namespace engine
