#pragma once

#include <cstdint>

namespace engine {

struct VantryFields;
struct PlayerRecord;
class RandomSource;
class SpinEffects;

/// The steps of a bet-button press outside a free-spin series, before its
/// controls are locked: the last spin's animation state and amounts are
/// reset, the button's bet per line is chosen (an unknown index keeps the
/// bet), and the credit is tested. Returns false when the stake is more than
/// the credit: no spin may start, nothing is charged, and the bet and the
/// resets stay. A stake equal to the credit passes.
bool StartPaidPress(VantryFields& f, const PlayerRecord& p, std::int16_t betButton);

/// One whole spin, paid or free, as a press runs it once it has passed the
/// credit test: the reel draws from `random`, line codes, evaluation,
/// multiplier within a series, statistics and stake, and the payout control,
/// whose every void is undone and redrawn until a spin is kept; then for the
/// kept spin the free-spin award with its music draw, the series accounting
/// or, in the base game, the credit of the win. `effects` shows and plays the
/// spin at the window's points. The draws are, per drawing of the reels: the
/// five stops, the multiplier (series spins after the triggering one), the
/// payout control's one-in-four when it needs it; after the kept spin, the
/// music of an award.
void PlaySpin(VantryFields& f, PlayerRecord& p, RandomSource& random, SpinEffects& effects);

} // namespace engine
