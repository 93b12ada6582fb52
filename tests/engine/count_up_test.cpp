#include "engine/count_up.h"
#include "engine/player_record.h"
#include "engine/vantry_fields.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using engine::CountUpBranch;

/// A count-up as the timer runs it: the fields at the start of a count, a
/// player record, and every tick until the count completes.
class CountUp : public ::testing::Test {
protected:
    /// Starts counting a base-game win of `spinWin`.
    void start(std::int32_t spinWin, std::int16_t winroll = 1)
    {
        f.SpinWin = spinWin;
        f.WinShown = 0;
        f.WinStep = spinWin > 0 ? 1 : 0;
        player.winroll = winroll;
    }
    /// Starts counting a series spin's win after a series total of `totalBefore`.
    void startSeries(std::int32_t totalBefore, std::int32_t spinWin, std::int16_t winroll = 1)
    {
        start(spinWin, winroll);
        f.FreeSpinsAwarded = 10;
        f.FreeSpinWin = totalBefore + spinWin;
    }
    /// Ticks until complete (at most 1000 ticks); every tick's result in order.
    std::vector<engine::CountUpTick> run()
    {
        std::vector<engine::CountUpTick> ticks;
        do
            ticks.push_back(engine::advanceCountUp(f, player));
        while (!ticks.back().complete && ticks.size() < 1000);
        return ticks;
    }
    static std::vector<std::int32_t> shown(const std::vector<engine::CountUpTick>& ticks)
    {
        std::vector<std::int32_t> amounts;
        for (const auto& tick : ticks)
            amounts.push_back(tick.shown);
        return amounts;
    }

    engine::VantryFields f;
    engine::PlayerRecord player;
};

// A base-game win of 25 shows 1 to 6, 8, 10, 12, 16, 24 and completes on tick 12 with 25.
TEST_F(CountUp, BaseGameWinOfTwentyFive)
{
    start(25);
    const auto ticks = run();
    EXPECT_EQ(shown(ticks), (std::vector<std::int32_t>{1, 2, 3, 4, 5, 6, 8, 10, 12, 16, 24, 25}));
    EXPECT_TRUE(ticks.back().complete);
    EXPECT_EQ(f.WinShown, 0);
}

// Larger base-game wins complete on the ticks that the step brackets give.
TEST_F(CountUp, BaseGameCompletionTicks)
{
    struct Case {
        std::int32_t win;
        std::size_t ticks;
        std::vector<std::int32_t> lastShown; ///< amounts of the ticks before the completing one
    };
    const std::vector<Case> cases{
        {200, 26, {}}, {1000, 51, {}}, {1500, 55, {1009, 1159, 1309, 1459}}, {2000, 56, {1459, 1609}}};
    for (const Case& c : cases) {
        start(c.win);
        const auto amounts = shown(run());
        EXPECT_EQ(amounts.size(), c.ticks) << "win " << c.win;
        EXPECT_EQ(amounts.back(), c.win);
        if (!c.lastShown.empty()) {
            const std::vector<std::int32_t> tail(amounts.end() - 1 - static_cast<long>(c.lastShown.size()),
                                                 amounts.end() - 1);
            EXPECT_EQ(tail, c.lastShown) << "win " << c.win;
        }
    }
}

// With the counter off the first tick shows the whole win; the base game sets the amount before adding the
// step.
TEST_F(CountUp, BaseGameCounterOff)
{
    start(5, 0);
    const auto ticks = run();
    ASSERT_EQ(ticks.size(), 1u);
    EXPECT_EQ(ticks[0].shown, 5);
    EXPECT_EQ(f.WinShown, 0);
    EXPECT_EQ(f.WinStep, 2); // chosen for 5 + 1, not for 5
}

// A series spin of 25 after a series total of 100 counts 101..106 then by 2 to 122, and completes on tick 15.
TEST_F(CountUp, SeriesWinOfTwentyFiveFromOneHundred)
{
    startSeries(100, 25);
    const auto ticks = run();
    std::vector<std::int32_t> expectedShown{101, 102, 103, 104, 105, 106};
    for (std::int32_t amount = 108; amount <= 122; amount += 2)
        expectedShown.push_back(amount);
    expectedShown.push_back(125);
    EXPECT_EQ(shown(ticks), expectedShown);
    ASSERT_EQ(ticks.size(), 15u);
    for (std::size_t i = 0; i + 1 < ticks.size(); ++i)
        EXPECT_EQ(ticks[i].currentWin, ticks[i].shown - 100);
    EXPECT_EQ(ticks.back().currentWin, 25);
    EXPECT_EQ(f.WinShown, 0);
    EXPECT_EQ(f.WinStep, 0);
}

// A series spin of 300 from a total of 0 completes on tick 75: by 8 from 152 to 208, then by 5.
TEST_F(CountUp, SeriesSpeedsUpAndSlowsDown)
{
    startSeries(0, 300);
    const auto amounts = shown(run());
    ASSERT_EQ(amounts.size(), 75u);
    for (std::size_t i = 1; i + 1 < amounts.size(); ++i) {
        const std::int32_t from = amounts[i - 1];
        if (from >= 152 && from < 208) {
            EXPECT_EQ(amounts[i] - from, 8) << "after " << from;
        }
        if (from >= 208) {
            EXPECT_EQ(amounts[i] - from, 5) << "after " << from;
        }
    }
    EXPECT_NE(std::find(amounts.begin(), amounts.end(), 152), amounts.end());
    EXPECT_NE(std::find(amounts.begin(), amounts.end(), 208), amounts.end());
}

// A free spin that won nothing completes on its first tick with the series total and 0 for the spin.
TEST_F(CountUp, SeriesSpinWithoutAWin)
{
    startSeries(340, 0);
    const auto ticks = run();
    ASSERT_EQ(ticks.size(), 1u);
    EXPECT_EQ(ticks[0].shown, 340);
    EXPECT_EQ(ticks[0].currentWin, 0);
}

// With the counter off a series spin completes at once too.
TEST_F(CountUp, SeriesCounterOff)
{
    startSeries(60, 450, 0);
    const auto ticks = run();
    ASSERT_EQ(ticks.size(), 1u);
    EXPECT_EQ(ticks[0].shown, 510);
    EXPECT_EQ(ticks[0].currentWin, 450);
}

// Both columns of the step table at every bracket boundary.
TEST(CountUpStepTable, BothColumns)
{
    struct Case {
        std::int32_t shown;
        std::int16_t baseGame;
        std::int16_t series;
    };
    const std::vector<Case> cases{
        {-3, 0, 0},       {0, 0, 0},
        {1, 1, 1},        {5, 1, 1},
        {6, 2, 2},        {10, 2, 2},
        {11, 4, 2},       {15, 4, 2},
        {16, 8, 2},       {20, 8, 2},
        {21, 10, 3},      {50, 10, 3},
        {51, 10, 4},      {100, 10, 4},
        {101, 12, 4},     {120, 12, 4},
        {121, 14, 4},     {150, 14, 4},
        {151, 16, 8},     {200, 16, 8},
        {201, 20, 5},     {300, 20, 5},
        {301, 25, 5},     {450, 25, 5},
        {451, 30, 10},    {600, 30, 10},
        {601, 35, 15},    {700, 35, 15},
        {701, 50, 20},    {1000, 50, 20},
        {1001, 150, 30},  {1500, 150, 30},
        {1501, 500, 100}, {2000000000, 500, 100},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(engine::countUpStep(CountUpBranch::BaseGame, c.shown), c.baseGame) << c.shown;
        EXPECT_EQ(engine::countUpStep(CountUpBranch::Series, c.shown), c.series) << c.shown;
    }
}

} // namespace
