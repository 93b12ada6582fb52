#include "engine/payline_presentation.h"
#include "engine/paylines.h"
#include "engine/vantry_fields.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

/// A presentation as the hand-over starts it: 20 paylines played, the
/// cursor past them and the blink phase left above 1 by the reset.
class Presentation : public ::testing::Test {
protected:
    Presentation()
    {
        f.NumLines = 20;
        f.CurLine = 21;
        f.FlashPhase = 21;
    }
    void win(int payline, int run)
    {
        f.WinLine(payline) = static_cast<std::int16_t>(payline);
        f.WinCount(payline) = static_cast<std::int16_t>(run);
    }
    struct Shown {
        int payline;
        bool lit;
        friend bool operator==(const Shown&, const Shown&) = default;
    };
    std::vector<Shown> ticks(int count)
    {
        std::vector<Shown> shown;
        for (int i = 0; i < count; ++i) {
            const auto tick = engine::advancePresentation(f);
            EXPECT_FALSE(tick.stop);
            shown.push_back({tick.payline, tick.lit});
        }
        return shown;
    }
    /// Nine ticks of `payline`, lit on the odd ticks or on the even ones.
    static std::vector<Shown> cycle(int payline, bool litOnOdd)
    {
        std::vector<Shown> shown;
        for (int tick = 1; tick <= 9; ++tick)
            shown.push_back({payline, tick < 9 && (tick % 2 == 1) == litOnOdd});
        return shown;
    }
    static std::vector<Shown> join(std::initializer_list<std::vector<Shown>> parts)
    {
        std::vector<Shown> all;
        for (const auto& part : parts)
            all.insert(all.end(), part.begin(), part.end());
        return all;
    }

    engine::VantryFields f;
};

// Paylines 3 and 17: payline 3 lit on ticks 2, 4, 6, 8, then 17 and 3 again lit on 1, 3, 5, 7.
TEST_F(Presentation, TwoPaylinesInTurn)
{
    win(3, 3);
    win(17, 4);
    EXPECT_EQ(ticks(27), join({cycle(3, false), cycle(17, true), cycle(3, true)}));
}

// A single payline is shown again and again: its first cycle starts dark, later cycles start lit.
TEST_F(Presentation, SinglePaylineOverTwoCycles)
{
    win(9, 5);
    EXPECT_EQ(ticks(18), join({cycle(9, false), cycle(9, true)}));
}

// A Nine pair shows only its cells on reels 1 and 2, blinking with the segments.
TEST_F(Presentation, NinePairShowsTwoCells)
{
    win(14, 2);
    for (int i = 0; i < 4; ++i) {
        const auto tick = engine::advancePresentation(f);
        ASSERT_EQ(tick.cellCount, 2);
        EXPECT_EQ(tick.cells[0], engine::paylineCell(14, 1));
        EXPECT_EQ(tick.cells[1], engine::paylineCell(14, 2));
        EXPECT_EQ(tick.cellVisible[0], tick.lit);
        EXPECT_EQ(tick.cellVisible[1], tick.lit);
    }
}

// A run cell holding the wild stays visible on dark ticks; a wild in another cell of the reel does not count.
TEST_F(Presentation, WildOnTheRunStaysVisible)
{
    win(1, 4);         // cells 2, 5, 8, 11
    f.WildCell(3) = 8; // on the run
    f.WildCell(2) = 6; // on reel 2 but off payline 1
    bool sawDark = false;
    for (int i = 0; i < 9; ++i) {
        const auto tick = engine::advancePresentation(f);
        ASSERT_EQ(tick.cellCount, 4);
        EXPECT_EQ(tick.cells, (std::array<int, 5>{2, 5, 8, 11, 0}));
        EXPECT_EQ(tick.cellVisible[0], tick.lit);
        EXPECT_EQ(tick.cellVisible[1], tick.lit);
        EXPECT_TRUE(tick.cellVisible[2]);
        EXPECT_EQ(tick.cellVisible[3], tick.lit);
        sawDark = sawDark || !tick.lit;
    }
    EXPECT_TRUE(sawDark);
}

// Fewer lines played mid-presentation: paylines above them are no longer shown, and none left stops it.
TEST_F(Presentation, FewerLinesPlayed)
{
    win(2, 3);
    win(12, 3);
    ticks(12); // into payline 12
    f.NumLines = 5;
    for (const Shown& shown : ticks(12))
        EXPECT_EQ(shown.payline, 2);

    f.NumLines = 1;
    const engine::VantryFields before = f;
    const auto tick = engine::advancePresentation(f);
    EXPECT_TRUE(tick.stop);
    EXPECT_EQ(f.CurLine, before.CurLine);
    EXPECT_EQ(f.LineTick, before.LineTick);
    EXPECT_EQ(f.FlashPhase, before.FlashPhase);
}

// A blink phase above 1 at the start of a tick gives a dark tick.
TEST_F(Presentation, PhaseAboveOneIsDark)
{
    win(6, 3);
    ticks(3);
    f.FlashPhase = 7;
    const auto tick = engine::advancePresentation(f);
    EXPECT_FALSE(tick.lit);
    EXPECT_EQ(f.FlashPhase, 0);
}

// With no winning payline among those played, the tick stops the presentation and changes nothing.
TEST_F(Presentation, NoWinningPaylineStops)
{
    win(20, 3);
    f.NumLines = 15;
    const engine::VantryFields before = f;
    const auto tick = engine::advancePresentation(f);
    EXPECT_TRUE(tick.stop);
    EXPECT_EQ(tick.payline, 0);
    EXPECT_EQ(f.CurLine, before.CurLine);
    EXPECT_EQ(f.LineTick, before.LineTick);
    EXPECT_EQ(f.FlashPhase, before.FlashPhase);
}

// A payline without a run length of 2 to 5 is drawn without touching any cell box.
TEST_F(Presentation, NoRunNoCells)
{
    f.WinLine(7) = 7;
    const auto tick = engine::advancePresentation(f);
    EXPECT_EQ(tick.payline, 7);
    EXPECT_EQ(tick.cellCount, 0);
}

} // namespace
