#include "closing_settlement.h"

#include "free_spin_series.h"
#include "gamble_rules.h"
#include "spin_effects.h"
#include "spin_round.h"
#include "vantry_fields.h"

namespace engine {

std::int32_t PlayOutFreeSpinSeries(VantryFields& f, PlayerRecord& p, RandomSource& random)
{
    if (f.FreeSpinsAwarded <= 0)
        return 0;
    // A free spin is a whole spin at the series' bet: the press adds nothing to it.
    SpinEffects unseen;
    while (f.FreeSpinsPlayed < f.FreeSpinsAwarded)
        PlaySpin(f, p, random, unseen);
    return BankFreeSpinSeries(f, p);
}

void SettleUnfinishedPlay(VantryFields& f, PlayerRecord& p, std::optional<OpenGamble> gamble,
                          RandomSource& random)
{
    if (gamble)
        CollectAtRisk(p, f.AtRisk, gamble->staked);
    PlayOutFreeSpinSeries(f, p, random);
}

} // namespace engine
