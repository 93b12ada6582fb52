#include "scripted_random.h"

#include "engine/free_spin_multiplier.h"
#include "engine/paylines.h"
#include "engine/vantry_fields.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace {

// Each draw 1..25 gives its row's multiplier and badge start; the rows have 1, 4, 9 and 11 draws.
TEST(MultiplierTable, RowsAndChances)
{
    const std::vector<std::pair<int, engine::MultiplierDraw>> edges{
        {1, {10, 25}}, {2, {5, 21}}, {5, {5, 21}}, {6, {3, 17}}, {14, {3, 17}}, {15, {2, 13}}, {25, {2, 13}}};
    for (const auto& [x, expected] : edges)
        EXPECT_EQ(engine::multiplierOfDraw(x), expected) << "draw " << x;

    std::map<int, int> draws;
    for (int x = 1; x <= 25; ++x)
        ++draws[engine::multiplierOfDraw(x).multiplier];
    EXPECT_EQ(draws, (std::map<int, int>{{2, 11}, {3, 9}, {5, 4}, {10, 1}}));
}

/// A free spin's evaluation on 20 paylines, with paying runs, wilds and scatters placed by the test.
class MultiplierStand : public ::testing::Test {
protected:
    MultiplierStand() { f.NumLines = 20; }
    void pays(int payline, int run) { f.WinCount(payline) = static_cast<std::int16_t>(run); }
    /// The `Map` of `reel` on `payline`'s cell.
    void wildOn(int payline, int reel)
    {
        f.WildCell(reel) = static_cast<std::int16_t>(engine::paylineCell(payline, reel));
    }
    /// `freespinbusiness` with the draw of x3.
    std::int16_t multiplier()
    {
        engine::ApplyFreeSpinMultiplier(f, 6);
        return f.FreeSpinMultiplier;
    }

    engine::VantryFields f;
};

// A payline win with no Map on it and at most one scatter is not multiplied.
TEST_F(MultiplierStand, PayWithoutWildOrScattersIsNotMultiplied)
{
    pays(3, 3);
    wildOn(1, 2); // on the screen, but off payline 3's cells
    f.ScatterCount = 1;
    EXPECT_EQ(multiplier(), 1);
    EXPECT_EQ(f.BadgeFrame, 17) << "the badge start is kept either way";
}

// A Map on one of the counted reels (2 up to the smaller of the run and 4) makes the multiplier stand; beyond
// them it does not.
TEST_F(MultiplierStand, WildCountsOnlyOnTheCountedRun)
{
    struct Case {
        int run;
        int wildReel;
        bool stands;
    };
    const std::vector<Case> cases{{2, 2, true}, {2, 3, false}, {3, 2, true}, {3, 3, true},  {3, 4, false},
                                  {4, 4, true}, {5, 2, true},  {5, 4, true}, {2, 4, false}, {4, 3, true}};
    for (const Case& c : cases) {
        f = {};
        f.NumLines = 20;
        pays(9, c.run);
        wildOn(9, c.wildReel);
        EXPECT_EQ(multiplier(), c.stands ? 3 : 1) << "run " << c.run << ", wild on reel " << c.wildReel;
    }
}

// Two or more scatters carry the multiplier with a paying payline or any Map, but not alone.
TEST_F(MultiplierStand, ScattersNeedAPayOrAWild)
{
    f.ScatterCount = 2;
    EXPECT_EQ(multiplier(), 1) << "two Rocks and nothing else";
    f.WildCell(3) = 7;
    EXPECT_EQ(multiplier(), 3) << "a Rock and a Map";
    f.WildCell(3) = 0;
    pays(14, 3);
    EXPECT_EQ(multiplier(), 3) << "two Rocks and a paying payline";
}

// Only the paylines played are walked, and the walk leaves `CurLine` one past them.
TEST_F(MultiplierStand, WalksThePlayedPaylines)
{
    f.NumLines = 10;
    f.ScatterCount = 2;
    pays(12, 5);
    EXPECT_EQ(multiplier(), 1);
    EXPECT_EQ(f.CurLine, 11);
    pays(10, 3);
    EXPECT_EQ(multiplier(), 3);
}

struct MultiplyCase {
    const char* what;
    std::int16_t freeSpinsPlayed;
    std::int32_t spinWin;
    std::int16_t multiplier; ///< `FreeSpinMultiplier` afterwards
    std::int32_t multipliedWin;
    bool draws;
};

void PrintTo(const MultiplyCase& c, std::ostream* os)
{
    *os << c.what;
}

class MultiplyFreeSpinWin : public ::testing::TestWithParam<MultiplyCase> {};

// Only the spins of a series after the triggering one draw the multiplier, and the whole win is multiplied
// where it stands; a product beyond 32 bits leaves the win as it was.
TEST_P(MultiplyFreeSpinWin, DrawsAndMultipliesOnlyWithinTheSeries)
{
    const MultiplyCase& c = GetParam();
    engine::VantryFields f;
    f.NumLines = 20;
    f.FreeSpinMultiplier = 1;
    f.FreeSpinsPlayed = c.freeSpinsPlayed;
    f.SpinWin = c.spinWin;
    f.WinCount(4) = 3;
    f.WildCell(2) = static_cast<std::int16_t>(engine::paylineCell(4, 2)); // a Map on the paid run
    engine_test::ScriptedRandom random;
    random.push({engine_test::ScriptedRandom::forWhole(2, 25)}); // x5
    engine::MultiplyFreeSpinWin(f, random);
    EXPECT_EQ(f.FreeSpinMultiplier, c.multiplier);
    EXPECT_EQ(f.SpinWin, c.multipliedWin);
    EXPECT_EQ(random.remaining(), c.draws ? 0u : 1u);
}

INSTANTIATE_TEST_SUITE_P(Spins, MultiplyFreeSpinWin,
                         ::testing::Values(MultiplyCase{"a base-game or triggering spin", 0, 300, 1, 300,
                                                        false},
                                           MultiplyCase{"the first free spin", 1, 300, 5, 1500, true},
                                           MultiplyCase{"a later free spin", 40, 7, 5, 35, true},
                                           MultiplyCase{"a product beyond 32 bits is skipped", 2, 500'000'000,
                                                        5, 500'000'000, true}));

} // namespace
