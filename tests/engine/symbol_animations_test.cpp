#include "engine/symbol_animations.h"
#include "engine/vantry_fields.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

std::vector<int> cellsOf(const engine::AnimatedCells& cells)
{
    return {cells.begin(), cells.end()};
}

// The scatter frame runs 2..12 after a paid spin's reset to 1, then wraps to 1; only cells on their own reel
// are drawn.
TEST(ScatterAnimation, FramesAndCells)
{
    engine::VantryFields f;
    f.ScatterFrame = 1;
    f.ScatterCell(1) = 2;
    f.ScatterCell(2) = 2; // not one of reel 2's cells
    f.ScatterCell(5) = 14;
    std::vector<int> frames;
    for (int tick = 0; tick < 13; ++tick) {
        const auto shown = engine::advanceScatterAnimation(f);
        frames.push_back(shown.frame);
        EXPECT_EQ(cellsOf(shown.cells), (std::vector<int>{2, 14}));
    }
    EXPECT_EQ(frames, (std::vector<int>{2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 1, 2}));
}

/// Wilds on reels 2 and 4, the frame counters as a paid spin leaves them.
class WildAnimation : public ::testing::Test {
protected:
    WildAnimation()
    {
        f.WildCell(2) = 5;
        f.WildCell(4) = 10;
    }
    engine::VantryFields f;
};

// A lone wild of the base game is drawn into boxes left as they are; the frames run 1..8 and wrap.
TEST_F(WildAnimation, LoneWildInTheBaseGame)
{
    f.ScatterCount = 1;
    std::vector<int> frames;
    for (int tick = 0; tick < 9; ++tick) {
        const auto shown = engine::advanceWildAnimation(f);
        frames.push_back(shown.frame);
        EXPECT_EQ(cellsOf(shown.cells), (std::vector<int>{5, 10}));
        EXPECT_FALSE(shown.showCells);
    }
    EXPECT_EQ(frames, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 1}));
}

// With two or more specials the wilds are drawn and shown up to the series' first spin, later the tick does
// nothing; a lone wild in a series is counted but not drawn.
TEST_F(WildAnimation, SpecialsAndSeries)
{
    struct Case {
        std::int16_t scatters, awarded, played;
        bool drawn, shown, advances;
    };
    const std::vector<Case> cases{
        {2, 0, 0, true, true, true},
        {3, 11, 1, true, true, true},
        {3, 11, 2, false, false, false},
        {1, 11, 3, false, false, true},
    };
    for (const Case& c : cases) {
        f.ScatterCount = c.scatters;
        f.FreeSpinsAwarded = c.awarded;
        f.FreeSpinsPlayed = c.played;
        f.WildFrame = 4;
        const auto shown = engine::advanceWildAnimation(f);
        EXPECT_EQ(!cellsOf(shown.cells).empty(), c.drawn) << c.scatters << " specials, spin " << c.played;
        EXPECT_EQ(shown.showCells, c.shown) << c.scatters << " specials, spin " << c.played;
        EXPECT_EQ(f.WildFrame, c.advances ? 5 : 4) << c.scatters << " specials, spin " << c.played;
    }
}

// Each multiplier's badge starts on its first image after the draw and cycles through its four images, over
// the wild frames.
TEST(FreeSpinWild, BadgeCyclesOverTheWild)
{
    struct Case {
        std::int16_t multiplier, badgeStart;
        std::vector<int> badges;
    };
    const std::vector<Case> cases{{2, 13, {9, 10, 11, 12, 9}},
                                  {3, 17, {13, 14, 15, 16, 13}},
                                  {5, 21, {17, 18, 19, 20, 17}},
                                  {10, 25, {21, 22, 23, 24, 21}}};
    for (const Case& c : cases) {
        engine::VantryFields f;
        f.SpinWin = 40;
        f.FreeSpinMultiplier = c.multiplier;
        f.BadgeFrame = c.badgeStart;
        f.FreeWildFrame = 6;
        f.WildCell(3) = 8;
        std::vector<int> badges, wilds;
        for (std::size_t tick = 0; tick < c.badges.size(); ++tick) {
            const auto shown = engine::advanceFreeSpinWild(f);
            ASSERT_TRUE(shown.drawn);
            EXPECT_EQ(cellsOf(shown.cells), std::vector<int>{8});
            badges.push_back(shown.badgeFrame);
            wilds.push_back(shown.wildFrame);
        }
        EXPECT_EQ(badges, c.badges) << "x" << c.multiplier;
        EXPECT_EQ(wilds, (std::vector<int>{7, 8, 1, 2, 3})) << "x" << c.multiplier;
        EXPECT_EQ(f.BadgeLastFrame, c.badges[3]);
    }
}

// A spin without a win, or with the multiplier set back to 1, draws nothing and leaves the frames alone.
TEST(FreeSpinWild, NothingWithoutAMultipliedWin)
{
    for (const auto& [win, multiplier] :
         std::vector<std::pair<std::int32_t, std::int16_t>>{{0, 3}, {40, 1}}) {
        engine::VantryFields f;
        f.SpinWin = win;
        f.FreeSpinMultiplier = multiplier;
        f.BadgeFrame = 17;
        f.FreeWildFrame = 2;
        f.WildCell(2) = 5;
        EXPECT_FALSE(engine::advanceFreeSpinWild(f).drawn);
        EXPECT_EQ(f.BadgeFrame, 17);
        EXPECT_EQ(f.FreeWildFrame, 2);
    }
}

} // namespace
