#include "engine/line_codes.h"
#include "engine/paylines.h"
#include "engine/symbols.h"
#include "engine/vantry_fields.h"
#include "recorded_spin.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace {

using engine::Symbol;
using engine_test::recordedSpin;

constexpr std::array<Symbol, 10> LineSymbols{
    Symbol::Kookaburra, Symbol::Cockatoo, Symbol::OperaHouse, Symbol::Kangaroo, Symbol::Koala,
    Symbol::Echidna,    Symbol::King,     Symbol::Queen,      Symbol::Jack,     Symbol::Nine};

unsigned reelSet(const std::vector<int>& reels)
{
    unsigned set = 0;
    for (int reel : reels)
        set |= 1u << (reel - 1);
    return set;
}

// Each of the 31 code values names exactly its set of reels; every other value names none.
TEST(LineCodeValues, NameOneSetOfReels)
{
    struct Case {
        int code;
        std::vector<int> reels;
    };
    const std::vector<Case> cases{
        {6, {3}},
        {7, {2}},
        {8, {1}},
        {10, {4}},
        {13, {2, 3}},
        {14, {1, 3}},
        {15, {1, 2}},
        {16, {3, 4}},
        {17, {2, 4}},
        {18, {1, 4}},
        {20, {5}},
        {21, {1, 2, 3}},
        {23, {2, 3, 4}},
        {24, {1, 3, 4}},
        {25, {1, 2, 4}},
        {26, {3, 5}},
        {27, {2, 5}},
        {28, {1, 5}},
        {30, {4, 5}},
        {31, {1, 2, 3, 4}},
        {33, {2, 3, 5}},
        {34, {1, 3, 5}},
        {35, {1, 2, 5}},
        {36, {3, 4, 5}},
        {37, {2, 4, 5}},
        {38, {1, 4, 5}},
        {41, {1, 2, 3, 5}},
        {43, {2, 3, 4, 5}},
        {44, {1, 3, 4, 5}},
        {45, {1, 2, 4, 5}},
        {51, {1, 2, 3, 4, 5}},
    };
    std::vector<bool> named(52, false);
    for (const Case& c : cases) {
        EXPECT_EQ(engine::reelsOfCode(c.code), reelSet(c.reels)) << "code " << c.code;
        named[static_cast<std::size_t>(c.code)] = true;
    }
    for (int code = -1; code <= 60; ++code) {
        if (code < 0 || code > 51 || !named[static_cast<std::size_t>(code)]) {
            EXPECT_EQ(engine::reelsOfCode(code), 0u) << "code " << code;
        }
    }
}

// Jack in the middle rows of reels 1 to 3, a Map in reel 4's middle row and a King in reel 5's.
class WorkedExample : public ::testing::Test {
protected:
    engine::VantryFields f = recordedSpin({5, 5, 5, 10, 2});
};

// The worked example's codes on payline 1: Jack 31, King 30, the other eight 10, a wild of weight 10.
TEST_F(WorkedExample, PaylineOneCodes)
{
    ASSERT_EQ(engine::rowsShown(4, 10)[engine::Middle], Symbol::Map);
    for (Symbol s : LineSymbols) {
        const int expected = s == Symbol::Jack ? 31 : s == Symbol::King ? 30 : 10;
        EXPECT_EQ(engine::lineCodes(f, s)(1), expected) << engine::symbolName(s);
    }
    EXPECT_EQ(engine::reelsOfCode(f.JackCode(1)), reelSet({1, 2, 3, 4}));
    EXPECT_EQ(engine::reelsOfCode(f.KingCode(1)), reelSet({4, 5}));
    EXPECT_EQ(f.WildLine(1), 10);
    EXPECT_EQ(f.WildCell(4), 11);
    EXPECT_EQ(f.ScatterCount, 1);
}

// Every payline through reel 4's middle row carries the Map's 10 in all ten codes and in its WildLine; no
// other does.
TEST_F(WorkedExample, MapReachesEveryPaylineThroughItsCell)
{
    const std::vector<int> through{1, 4, 5, 10, 11, 12, 13, 14, 16};
    for (int payline = 1; payline <= engine::PaylineCount; ++payline) {
        const bool wild = std::find(through.begin(), through.end(), payline) != through.end();
        EXPECT_EQ(f.WildLine(payline), wild ? 10 : 0) << "payline " << payline;
        if (!wild)
            continue;
        for (Symbol s : LineSymbols) {
            const unsigned reels = engine::reelsOfCode(engine::lineCodes(f, s)(payline));
            EXPECT_NE(reels & reelSet({4}), 0u) << "payline " << payline << " " << engine::symbolName(s);
        }
    }
}

// A spin with no Map and no Rock leaves the wild and scatter fields at 0.
TEST(RecordReelRows, NoWildNoScatter)
{
    const auto f = recordedSpin({2, 3, 2, 1, 1});
    EXPECT_EQ(f.WildLine, engine::PaylineArray{});
    EXPECT_EQ(f.WildCell, engine::ReelArray{});
    EXPECT_EQ(f.ScatterCell, engine::ReelArray{});
    EXPECT_EQ(f.ScatterCount, 0);
}

// Maps on reels 2 and 4 of a payline put 7 + 10 in all its codes; its WildLine holds reel 4's weight,
// recorded last.
TEST(RecordReelRows, MapsOnReelsTwoAndFour)
{
    // Middle rows: reel 2 at stop 1 and reel 4 at stop 10 show the Map; reels 1, 3 and 5 show no Map.
    const auto f = recordedSpin({2, 1, 2, 10, 1});
    for (Symbol s : LineSymbols) {
        const unsigned reels = engine::reelsOfCode(engine::lineCodes(f, s)(1));
        EXPECT_EQ(reels & reelSet({2, 4}), reelSet({2, 4})) << engine::symbolName(s);
    }
    // Reels 1, 3 and 5 show King, Queen and Kangaroo on payline 1; the other symbols have the Maps' 17 alone.
    EXPECT_EQ(f.KookaburraCode(1), 17);
    EXPECT_EQ(f.KingCode(1), 8 + 7 + 10);
    EXPECT_EQ(f.QueenCode(1), 7 + 6 + 10);
    EXPECT_EQ(f.KangarooCode(1), 7 + 10 + 20);
    EXPECT_EQ(f.WildLine(1), 10);
    EXPECT_EQ(f.WildCell(2), 5);
    EXPECT_EQ(f.WildCell(4), 11);
    EXPECT_EQ(f.ScatterCount, 2);
}

// Three Maps count 3 scatters and set their cells; a Rock on every reel counts 5.
TEST(RecordReelRows, ScatterCounts)
{
    const auto maps = recordedSpin({2, 2, 11, 11, 1});
    EXPECT_EQ(maps.ScatterCount, 3);
    EXPECT_EQ(maps.WildCell(2), 6);
    EXPECT_EQ(maps.WildCell(3), 7);
    EXPECT_EQ(maps.WildCell(4), 12);
    EXPECT_EQ(maps.ScatterCell, engine::ReelArray{});

    const auto rocks = recordedSpin({1, 7, 1, 5, 7});
    EXPECT_EQ(rocks.ScatterCount, 5);
    const std::array<int, 5> cells{1, 4, 7, 10, 15};
    for (int reel = 1; reel <= engine::ReelCount; ++reel)
        EXPECT_EQ(rocks.ScatterCell(reel), cells[static_cast<std::size_t>(reel - 1)]) << "reel " << reel;
    EXPECT_EQ(rocks.WildCell, engine::ReelArray{});
}

// A Rock adds to no code: the paylines through reel 1's Rock have no code holding reel 1.
TEST(RecordReelRows, RockAddsToNoCode)
{
    const auto f = recordedSpin({1, 3, 2, 1, 1});
    ASSERT_EQ(engine::rowsShown(1, 1)[engine::Top], Symbol::Rock);
    for (int payline : engine::rowLines(1, engine::Top)) {
        for (Symbol s : LineSymbols)
            EXPECT_EQ(engine::reelsOfCode(engine::lineCodes(f, s)(payline)) & 1u, 0u)
                << "payline " << payline;
    }
}

// A symbol that no reel shows on a payline, with no Map there, has code 0; codes sum the weights of the reels
// showing it.
TEST(RecordReelRows, CodesSumTheWeightsOfTheReelsShowingTheSymbol)
{
    // Middle rows: Kangaroo, Queen, Queen, OperaHouse, Kangaroo (stops 4, 3, 2, 1, 1).
    const auto f = recordedSpin({4, 3, 2, 1, 1});
    EXPECT_EQ(f.KangarooCode(1), 8 + 20);
    EXPECT_EQ(f.QueenCode(1), 7 + 6);
    EXPECT_EQ(f.OperaHouseCode(1), 10);
    EXPECT_EQ(f.KookaburraCode(1), 0);
    EXPECT_EQ(f.JackCode(1), 0);
}

// On any stops, the codes recorded a block of paylines at a time are those of the plain rule, payline by
// payline: the sum of the weights of the reels showing the symbol or a Map on the payline's row.
TEST(RecordReelRows, MatchesThePlainRuleOnAnyStops)
{
    std::mt19937 random(20261214);
    std::uniform_int_distribution<int> anyStop(1, 22);
    for (int round = 0; round < 5000; ++round) {
        engine_test::Stops stops{};
        for (int& stop : stops)
            stop = anyStop(random);
        const engine::VantryFields f = recordedSpin(stops);
        for (int payline = 1; payline <= 20; ++payline) {
            for (Symbol symbol : LineSymbols) {
                int code = 0;
                int wild = 0;
                for (int reel = 1; reel <= 5; ++reel) {
                    const Symbol shown = engine::rowsShown(
                        reel, stops[static_cast<std::size_t>(reel - 1)])[static_cast<std::size_t>(
                        engine::paylineRow(payline, reel))];
                    if (shown == symbol || shown == Symbol::Map)
                        code += engine::reelWeight(reel);
                    if (shown == Symbol::Map)
                        wild = engine::reelWeight(reel);
                }
                ASSERT_EQ(engine::lineCodes(f, symbol)(payline), code) << "payline " << payline;
                ASSERT_EQ(f.WildLine(payline), wild) << "payline " << payline;
            }
        }
    }
}

// The spin's record is cleared for all twenty paylines, so nothing of the previous spin is left.
TEST(ClearSpinRecord, LeavesNothingOfThePreviousSpin)
{
    auto f = recordedSpin({21, 1, 9, 10, 3});
    engine::clearSpinRecord(f);
    for (Symbol s : LineSymbols)
        EXPECT_EQ(engine::lineCodes(f, s), engine::PaylineArray{}) << engine::symbolName(s);
    EXPECT_EQ(f.WildLine, engine::PaylineArray{});
    EXPECT_EQ(f.WildCell, engine::ReelArray{});
    EXPECT_EQ(f.ScatterCell, engine::ReelArray{});
    EXPECT_EQ(f.ScatterCount, 0);
}

// Each line symbol has its own code array; the Map and the Rock have none.
TEST(LineCodeArrays, OnePerLineSymbol)
{
    engine::VantryFields f;
    EXPECT_EQ(&engine::lineCodes(f, Symbol::Jack), &f.JackCode);
    EXPECT_EQ(&engine::lineCodes(f, Symbol::King), &f.KingCode);
    EXPECT_EQ(&engine::lineCodes(f, Symbol::Nine), &f.NineCode);
    EXPECT_EQ(&engine::lineCodes(f, Symbol::OperaHouse), &f.OperaHouseCode);
    EXPECT_EQ(&engine::lineCodes(f, Symbol::Koala), &f.KoalaCode);
    EXPECT_EQ(&engine::lineCodes(f, Symbol::Queen), &f.QueenCode);
    EXPECT_EQ(&engine::lineCodes(f, Symbol::Kangaroo), &f.KangarooCode);
    EXPECT_EQ(&engine::lineCodes(f, Symbol::Kookaburra), &f.KookaburraCode);
    EXPECT_EQ(&engine::lineCodes(f, Symbol::Echidna), &f.EchidnaCode);
    EXPECT_EQ(&engine::lineCodes(f, Symbol::Cockatoo), &f.CockatooCode);
}

// The Map and the Rock have no line codes, and reels and stops outside 1..5 and 1..22 record nothing:
// asking for them ends the program.
TEST(LineCodesDeathTest, NoSuchArrayOrReelEndsTheProgram)
{
    engine::VantryFields f;
    EXPECT_DEATH((void)engine::lineCodes(f, Symbol::Map), "line symbol 10 outside 0..9");
    EXPECT_DEATH((void)engine::lineCodes(std::as_const(f), Symbol::Rock), "line symbol 11 outside 0..9");
    EXPECT_DEATH(engine::RecordReelRows(f, 0, 1), "reel 0 outside 1..5");
    EXPECT_DEATH(engine::RecordReelRows(f, 1, 23), "stop 23 outside 1..22");
}

} // namespace
