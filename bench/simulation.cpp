#include "simulation.h"

#include "seeded_random.h"

#include "engine/bet_buttons.h"
#include "engine/checked_arithmetic.h"
#include "engine/free_spin_series.h"
#include "engine/paylines.h"
#include "engine/spin_effects.h"
#include "engine/spin_round.h"
#include "engine/vantry_fields.h"

#include <cmath>
#include <stdexcept>

namespace simulation {

namespace {

/// Student's t for 95% on both sides with 99 degrees of freedom (100 batches).
constexpr double StudentT99 = 1.984;

/// Coins put in at a time when the credit is short: a hundred stakes.
constexpr std::int32_t StakesPerInsertion = 100;

/// Nothing is shown or played; each drawing of the reels is counted, so the
/// redraws are the drawings beyond one per kept spin.
class CountedDrawings final : public engine::SpinEffects {
public:
    void spinReset() override { ++drawings; }
    std::int64_t drawings = 0;
};

void requirePlayable(const Options& options)
{
    if (options.lines < 1 || options.lines > engine::PaylineCount)
        throw std::invalid_argument("lines must be 1 to 20");
    if (engine::betButtonOfBet(options.bet) == 0)
        throw std::invalid_argument("the bet per line must be 1, 2, 3, 5, 10 or 20");
    if (options.paidSpins < Batches)
        throw std::invalid_argument("at least 100 paid spins, one per batch");
}

/// The return and its 95% interval from the batch means.
void estimateReturn(Figures& figures)
{
    const Totals& all = figures.ledger.coins;
    figures.returnRatio = static_cast<double>(all.won) / static_cast<double>(all.wagered);
    double sumOfSquares = 0;
    for (const Totals& batch : figures.batches) {
        const double deviation =
            static_cast<double>(batch.won) / static_cast<double>(batch.wagered) - figures.returnRatio;
        sumOfSquares += deviation * deviation;
    }
    const auto count = static_cast<double>(figures.batches.size());
    const double halfWidth = StudentT99 * std::sqrt(sumOfSquares / (count - 1) / count);
    figures.returnLow = figures.returnRatio - halfWidth;
    figures.returnHigh = figures.returnRatio + halfWidth;
}

} // namespace

Figures simulate(const Options& options)
{
    requirePlayable(options);
    SeededRandom random(options.seed);
    CountedDrawings effects;
    engine::VantryFields f;
    f.NumLines = options.lines;
    const auto betButton = static_cast<std::int16_t>(engine::betButtonOfBet(options.bet));
    const std::int32_t stake = options.lines * options.bet;

    Figures figures;
    figures.batches.resize(static_cast<std::size_t>(Batches));
    Ledger& ledger = figures.ledger;
    engine::PlayerRecord& player = figures.record;

    // Plays one spin and counts its win into the run and its batch.
    const auto playSpin = [&](Totals& batch) {
        engine::PlaySpin(f, player, random, effects);
        ++ledger.keptSpins;
        ledger.coins.won += f.SpinWin;
        batch.won += f.SpinWin;
    };

    for (std::int64_t paid = 0; paid < options.paidSpins; ++paid) {
        Totals& batch = figures.batches[static_cast<std::size_t>(paid * Batches / options.paidSpins)];
        if (player.bank < stake) {
            const std::int32_t coins = StakesPerInsertion * stake;
            engine::checkedAdd(player.bank, coins);
            engine::checkedAdd(player.amountinvested, coins);
            ledger.inserted += coins;
        }
        if (!engine::StartPaidPress(f, player, betButton))
            throw std::logic_error("the credit was topped up for this stake");
        ++ledger.paidSpins;
        ledger.coins.wagered += stake;
        batch.wagered += stake;
        playSpin(batch);
        if (f.FreeSpinsAwarded > 0) {
            ++ledger.series;
            while (f.FreeSpinsPlayed < f.FreeSpinsAwarded)
                playSpin(batch);
            engine::BankFreeSpinSeries(f, player);
        }
    }
    ledger.redraws = effects.drawings - ledger.keptSpins;
    estimateReturn(figures);
    return figures;
}

} // namespace simulation
