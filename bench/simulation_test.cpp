/*
 * Runs short seeded simulations at three pairs of lines and bet, and checks that a seed repeats a
 * run exactly and that the ledger, the player's record and the batches all agree. Each `ShortRun`
 * parameter pair goes through `shortRun` into `simulate`. A last test checks that options the
 * machine cannot play are refused.
 */
#include "simulation.h"

#include <gtest/gtest.h>

#include <numeric>
#include <tuple>
#include <utility>

namespace {

// 5000 paid spins clear the 100-batch minimum and give each batch 50 of them. The fixed seed 7
// makes every run of the same pair identical.
simulation::Options shortRun(std::int16_t lines, std::int16_t bet)
{
    simulation::Options options;
    options.lines = lines;
    options.bet = bet;
    options.paidSpins = 5000;
    options.seed = 7;
    return options;
}

class ShortRun : public ::testing::TestWithParam<std::pair<std::int16_t, std::int16_t>> {
protected:
    simulation::Options options() const { return shortRun(GetParam().first, GetParam().second); }
};

// A seed decides the whole run: the same seed plays the same spins and gives the same figures.
TEST_P(ShortRun, SameSeedSameFigures)
{
    const simulation::Figures first = simulation::simulate(options());
    const simulation::Figures second = simulation::simulate(options());
    EXPECT_EQ(first.ledger.coins.won, second.ledger.coins.won);
    EXPECT_EQ(first.ledger.coins.wagered, second.ledger.coins.wagered);
    EXPECT_EQ(first.ledger.keptSpins, second.ledger.keptSpins);
    EXPECT_EQ(first.ledger.redraws, second.ledger.redraws);
    EXPECT_EQ(first.ledger.series, second.ledger.series);
    // The record is compared as a whole, so it must match field for field.
    EXPECT_EQ(first.record, second.record);
    EXPECT_EQ(first.returnRatio, second.returnRatio);
    EXPECT_EQ(first.returnLow, second.returnLow);
    EXPECT_EQ(first.returnHigh, second.returnHigh);

    simulation::Options otherSeed = options();
    ++otherSeed.seed;
    // Only the record is required to differ for the next seed, since any one total could match by
    // chance.
    EXPECT_NE(simulation::simulate(otherSeed).record, first.record);
}

// Every coin is accounted for: the player's record, kept by the engine, agrees with the sums of the spins
// the simulator played, and so do its batches.
TEST_P(ShortRun, LedgerAddsUp)
{
    const simulation::Options o = options();
    const simulation::Figures figures = simulation::simulate(o);
    const simulation::Ledger& ledger = figures.ledger;
    const engine::PlayerRecord& record = figures.record;

    EXPECT_EQ(ledger.paidSpins, o.paidSpins);
    // With 20 lines at bet 1 this is 5000 × 20 × 1 = 100000 coins; free spins add nothing to it.
    EXPECT_EQ(ledger.coins.wagered, o.paidSpins * o.lines * o.bet);
    EXPECT_EQ(record.wager, ledger.coins.wagered) << "a series costs one stake";
    EXPECT_EQ(record.games, ledger.paidSpins) << "a series counts as one game";
    EXPECT_EQ(record.total, ledger.coins.won);
    EXPECT_EQ(record.amountinvested, ledger.inserted);
    // The record starts at 0, so its bank is the coins put in, plus the coins won, minus the
    // stakes.
    EXPECT_EQ(record.bank, ledger.inserted + ledger.coins.won - ledger.coins.wagered);
    // Each series is required to add at least ten kept free spins to the paid spins.
    EXPECT_GE(ledger.keptSpins, ledger.paidSpins + 10 * ledger.series);

    // The batch totals are summed so they can be compared with the run's own totals.
    const simulation::Totals batches =
        std::accumulate(figures.batches.begin(), figures.batches.end(), simulation::Totals{},
                        [](simulation::Totals sum, const simulation::Totals& batch) {
                            return simulation::Totals{sum.won + batch.won, sum.wagered + batch.wagered};
                        });
    EXPECT_EQ(figures.batches.size(), static_cast<std::size_t>(simulation::Batches));
    EXPECT_EQ(batches.won, ledger.coins.won);
    EXPECT_EQ(batches.wagered, ledger.coins.wagered);
    // The half-width is a square root times a positive constant, so the interval always contains
    // the return.
    EXPECT_LE(figures.returnLow, figures.returnRatio);
    EXPECT_GE(figures.returnHigh, figures.returnRatio);
}

INSTANTIATE_TEST_SUITE_P(LinesAndBets, ShortRun,
                         ::testing::Values(std::pair<std::int16_t, std::int16_t>{20, 1},
                                           std::pair<std::int16_t, std::int16_t>{1, 1},
                                           std::pair<std::int16_t, std::int16_t>{10, 20}));

// Lines, bets and run lengths the machine cannot play are refused.
TEST(Simulate, RefusesWhatTheMachineCannotPlay)
{
    // 0 and 21 lines fall outside 1..20, bet 4 has no bet button, and 99 spins is fewer than one
    // per batch.
    for (const auto& [lines, bet, spins] :
         {std::tuple{0, 1, 1000}, std::tuple{21, 1, 1000}, std::tuple{20, 4, 1000}, std::tuple{20, 1, 99}}) {
        simulation::Options options;
        options.lines = static_cast<std::int16_t>(lines);
        options.bet = static_cast<std::int16_t>(bet);
        options.paidSpins = spins;
        EXPECT_THROW(simulation::simulate(options), std::invalid_argument)
            << lines << " lines, bet " << bet << ", " << spins << " spins";
    }
}

} // namespace
