#include "engine/free_spin_series.h"
#include "engine/player_record.h"
#include "engine/spin_evaluation.h"
#include "engine/vantry_fields.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace {

// Three, four and five scatters award 11, 21 and 31 spins; fewer (or a count no screen shows) award none.
TEST(FreeSpinAward, ByScatterCount)
{
    const std::vector<std::pair<std::int16_t, std::int16_t>> cases{{-1, 0}, {0, 0},  {1, 0},  {2, 0},
                                                                   {3, 11}, {4, 21}, {5, 31}, {6, 0}};
    for (const auto& [scatters, award] : cases)
        EXPECT_EQ(engine::freeSpinAward(scatters), award) << scatters << " scatters";
}

/// A series at 1 coin on 20 paylines, with the counters and the credit as a test sets them.
class Series : public ::testing::Test {
protected:
    Series()
    {
        f.BetPerLine = 1;
        f.NumLines = 20;
        p.bank = 1000;
    }
    /// One spin of the series as the evaluation and the accounting see it.
    bool playSpin(std::int32_t win)
    {
        f.SpinWin = win;
        engine::CountSpinStatistics(f, p);
        return engine::AccountSeriesSpin(f, p);
    }
    std::int16_t remaining() const
    {
        return static_cast<std::int16_t>(f.FreeSpinsAwarded - f.FreeSpinsPlayed);
    }

    engine::VantryFields f;
    engine::PlayerRecord p;
};

// A trigger from the base game and ten free spins cost one stake and one game; only the eleventh spin is the
// last.
TEST_F(Series, ElevenSpinsCostOneStake)
{
    f.ScatterCount = 3;
    engine::AwardFreeSpins(f);
    ASSERT_EQ(f.FreeSpinsAwarded, 11);
    std::int32_t won = 0;
    for (int spin = 1; spin <= 11; ++spin) {
        const bool last = playSpin(spin * 10);
        won += spin * 10;
        EXPECT_EQ(last, spin == 11) << "spin " << spin;
        EXPECT_EQ(remaining(), 11 - spin);
    }
    EXPECT_EQ(f.FreeSpinWin, won);
    EXPECT_EQ(p.bank, 1000 - 20);
    EXPECT_EQ(p.wager, 20);
    EXPECT_EQ(p.games, 1);
    EXPECT_EQ(p.total, won);
}

// A retrigger with four scatters when three spins remained leaves 3 + 21 - 1 after its accounting.
TEST_F(Series, RetriggerAddsToWhatRemains)
{
    f.FreeSpinsAwarded = 11;
    f.FreeSpinsPlayed = 8;
    f.ScatterCount = 4;
    engine::AwardFreeSpins(f);
    EXPECT_FALSE(playSpin(0));
    EXPECT_EQ(remaining(), 23);
}

// A retrigger on the series' last spin keeps the series running.
TEST_F(Series, RetriggerOnTheLastSpinKeepsTheSeriesRunning)
{
    f.FreeSpinsAwarded = 11;
    f.FreeSpinsPlayed = 10;
    f.ScatterCount = 3;
    engine::AwardFreeSpins(f);
    EXPECT_FALSE(playSpin(0));
    EXPECT_EQ(remaining(), 11);
    EXPECT_EQ(p.bank, 1000) << "the stake is given back";
}

// An award that would pass 16 bits is skipped, never wrapped.
TEST_F(Series, AwardPastSixteenBitsIsSkipped)
{
    f.FreeSpinsAwarded = std::numeric_limits<std::int16_t>::max() - 10;
    f.ScatterCount = 3;
    engine::AwardFreeSpins(f);
    EXPECT_EQ(f.FreeSpinsAwarded, std::numeric_limits<std::int16_t>::max() - 10);
}

// TAKE WIN banks the series total, keeps it for DOUBLE UP and ends the series.
TEST_F(Series, TakeWinBanksTheTotal)
{
    f.FreeSpinsAwarded = 11;
    f.FreeSpinsPlayed = 11;
    f.FreeSpinWin = 480;
    f.WinShown = 7;
    f.WinStep = 2;
    f.KeyGuard = 1;
    EXPECT_EQ(engine::BankFreeSpinSeries(f, p), 480);
    EXPECT_EQ(p.bank, 1480);
    EXPECT_EQ(f.TakenWin, 480);
    EXPECT_EQ(f.FreeSpinWin, 0);
    EXPECT_EQ(f.FreeSpinsAwarded, 0);
    EXPECT_EQ(f.FreeSpinsPlayed, 0);
    EXPECT_EQ(f.WinShown, 0);
    EXPECT_EQ(f.WinStep, 0);
    EXPECT_EQ(f.KeyGuard, 0);
}

} // namespace
