/*
 * Tests the payout control's decision table and the undoing of a voided spin. Each DecisionCase
 * sets a player's lifetime total and wager plus the spin's scatter count and win, runs
 * PayoutControl with a random source that counts its calls, and checks both the decision and
 * whether exactly one draw was taken. The VoidSpin test runs BeginEvaluation and
 * CountSpinStatistics first, then requires VoidSpin to bring the player record back equal to its
 * earlier copy and to clear the spin's result fields.
 */
#include "engine/payout_control.h"
#include "engine/player_record.h"
#include "engine/spin_evaluation.h"
#include "engine/vantry_fields.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

using engine::PayoutDecision;

/// u values that draw r = 1..4.
double drawing(int r)
{
    // Puts u in the middle of r's quarter of 0..1, away from 0.25, 0.5 and 0.75: r = 1 gives
    // 0.125, r = 4 gives 0.875.
    return (r - 0.5) / 4;
}

struct DecisionCase {
    const char* what;
    // The cases' ratio is total / wager as a percentage: 49 / 50 is exactly 98, 981 / 1000 is
    // 98.1.
    std::int32_t total;
    std::int32_t wager;
    std::int16_t scatterCount;
    std::int32_t spinWin;
    std::optional<int> r; ///< the draw, or none when the decision must not draw
    PayoutDecision decision;
};

class PayoutDecisionTable : public ::testing::TestWithParam<DecisionCase> {};

// The control decides in its fixed order and draws only when its fourth test is reached.
TEST_P(PayoutDecisionTable, DecidesAndDrawsOnlyWhenNeeded)
{
    const DecisionCase& c = GetParam();
    engine::VantryFields f;
    f.NumLines = 20;
    f.BetPerLine = 1; // stake 20
    f.ScatterCount = c.scatterCount;
    f.SpinWin = c.spinWin;
    engine::PlayerRecord player;
    player.total = c.total;
    player.wager = c.wager;
    // Counting the calls shows whether the control drew at all; value_or(1) keeps the source
    // usable in cases that expect no draw, so an unexpected draw shows only as draws == 1.
    int draws = 0;
    const auto decision = engine::PayoutControl(f, player, [&] {
        ++draws;
        return drawing(c.r.value_or(1));
    });
    EXPECT_EQ(decision, c.decision) << c.what;
    EXPECT_EQ(draws, c.r ? 1 : 0) << c.what;
}

// With a stake of 20 coins, spin wins of 40 and 41 sit on either side of twice the stake; a case
// with no r is decided before the fourth test.
INSTANTIATE_TEST_SUITE_P(
    Decisions, PayoutDecisionTable,
    ::testing::Values(
        DecisionCase{"no win ever: accepted without a draw", 0, 500, 5, 0, std::nullopt,
                     PayoutDecision::Accept},
        DecisionCase{"nothing wagered: accepted without a draw", 800, 0, 5, 800, std::nullopt,
                     PayoutDecision::Accept},
        DecisionCase{"ratio above 98 with 3 scatters: voided without a draw", 99, 100, 3, 0, std::nullopt,
                     PayoutDecision::Void},
        DecisionCase{"ratio above 98 with 4 scatters", 500, 100, 4, 0, std::nullopt, PayoutDecision::Void},
        DecisionCase{"ratio above 98 with 5 scatters", 981, 1000, 5, 0, std::nullopt, PayoutDecision::Void},
        DecisionCase{"ratio exactly 98 with 3 scatters goes to the draw: r = 1 accepts", 49, 50, 3, 100, 1,
                     PayoutDecision::Accept},
        DecisionCase{"ratio exactly 98 with 3 scatters goes to the draw: r = 2 voids", 49, 50, 3, 0, 2,
                     PayoutDecision::Void},
        DecisionCase{"ratio above 98 with 2 scatters and a small win", 200, 100, 2, 20, 3,
                     PayoutDecision::Accept},
        DecisionCase{"exactly twice the stake with 2 scatters", 40, 100, 2, 40, 4, PayoutDecision::Accept},
        DecisionCase{"one coin more than twice the stake, r = 2", 41, 100, 0, 41, 2, PayoutDecision::Void},
        DecisionCase{"one coin more than twice the stake, r = 1", 41, 100, 0, 41, 1, PayoutDecision::Accept},
        DecisionCase{"3 scatters below the ratio, r = 4", 50, 100, 3, 40, 4, PayoutDecision::Void},
        DecisionCase{"3 scatters below the ratio, r = 1", 50, 100, 3, 40, 1, PayoutDecision::Accept},
        DecisionCase{"no win at all, r = 3", 10, 100, 0, 0, 3, PayoutDecision::Accept}));

// A voided spin's statistics and credit come back exactly as before it, and its result is cleared.
TEST(VoidSpin, RestoresTheRecordExactly)
{
    // Fields get distinctive values so any field the spin leaves changed shows in the final
    // equality.
    engine::PlayerRecord before;
    before.reelspeed = 2;
    before.total = 12345;
    before.wager = 67890;
    before.games = 321;
    before.bank = -15;
    before.currentplayer = "Ann";

    engine::VantryFields f;
    f.NumLines = 15;
    f.BetPerLine = 3;
    f.ScatterCount = 4;
    f.FreeSpinMultiplier = 5;
    engine::PlayerRecord player = before;
    // BeginEvaluation runs before the win and run counts are filled in, matching the order in
    // which they are counted afterwards.
    engine::BeginEvaluation(f, player);
    f.SpinWin = 995;
    for (int payline = 1; payline <= 20; ++payline)
        f.WinCount(payline) = 3;
    engine::CountSpinStatistics(f, player);
    // Confirms counting really changed the record; without it the restore check could pass with
    // VoidSpin doing nothing.
    ASSERT_NE(player, before);

    engine::VoidSpin(f, player);
    EXPECT_EQ(player, before);
    EXPECT_EQ(f.SpinWin, 0);
    EXPECT_EQ(f.ScatterCount, 0);
    // The multiplier returns to 1, not 0, while the win, scatters and every run count go to zero.
    EXPECT_EQ(f.FreeSpinMultiplier, 1);
    EXPECT_EQ(f.WinCount, engine::PaylineArray{});
}

} // namespace
