#include "engine/line_codes.h"
#include "engine/pay_table.h"
#include "engine/player_record.h"
#include "engine/spin_evaluation.h"
#include "engine/vantry_fields.h"
#include "recorded_spin.h"

#include <gtest/gtest.h>

#include <limits>
#include <random>
#include <utility>
#include <vector>

namespace {

using engine::Symbol;
using engine_test::recordedSpin;
using engine_test::Stops;

/// A spin drawn at `stops` and evaluated through its scatter and line pays.
engine::VantryFields evaluatedSpin(const Stops& stops, int numLines, int betPerLine)
{
    engine::VantryFields f = recordedSpin(stops);
    f.NumLines = static_cast<std::int16_t>(numLines);
    f.BetPerLine = static_cast<std::int16_t>(betPerLine);
    engine::PlayerRecord player;
    engine::BeginEvaluation(f, player);
    engine::ScatterPay(f);
    engine::LinePays(f);
    return f;
}

struct CodeOnPayline {
    Symbol symbol;
    int payline;
    int code;
};

struct PaidSpinCase {
    const char* grid;
    Stops stops;
    int numLines;
    int betPerLine;
    CodeOnPayline code; ///< the code that makes the case
    std::int32_t spinWin;
    std::vector<std::pair<int, int>> paid; ///< paying paylines and their run lengths
};

class PaidSpin : public ::testing::TestWithParam<PaidSpinCase> {};

// A drawn grid pays its scatters and exactly the runs its codes name, on the paylines played.
TEST_P(PaidSpin, PaysTheRunsOfItsCodes)
{
    const PaidSpinCase& c = GetParam();
    const engine::VantryFields f = evaluatedSpin(c.stops, c.numLines, c.betPerLine);
    ASSERT_EQ(engine::lineCodes(f, c.code.symbol)(c.code.payline), c.code.code) << c.grid;
    EXPECT_EQ(f.SpinWin, c.spinWin) << c.grid;
    engine::PaylineArray winLine;
    engine::PaylineArray winCount;
    for (const auto& [payline, run] : c.paid) {
        winLine(payline) = static_cast<std::int16_t>(payline);
        winCount(payline) = static_cast<std::int16_t>(run);
    }
    EXPECT_EQ(f.WinLine, winLine) << c.grid;
    EXPECT_EQ(f.WinCount, winCount) << c.grid;
    EXPECT_EQ(f.CurLine, c.numLines + 1);
}

INSTANTIATE_TEST_SUITE_P(
    DrawnGrids, PaidSpin,
    ::testing::Values(
        PaidSpinCase{"two Rocks and no line win pay the stake",
                     {11, 9, 18, 3, 10},
                     20,
                     1,
                     {Symbol::Jack, 1, 0},
                     20,
                     {}},
        PaidSpinCase{
            "a Jack on reels 1 and 2 pays nothing", {17, 12, 3, 12, 19}, 20, 1, {Symbol::Jack, 4, 15}, 0, {}},
        PaidSpinCase{"a Nine on reels 1 and 2 pays 2",
                     {11, 14, 3, 13, 16},
                     20,
                     1,
                     {Symbol::Nine, 18, 15},
                     2,
                     {{18, 2}}},
        PaidSpinCase{"a Nine on reels 1, 2 and 4 pays the pair",
                     {22, 16, 18, 20, 3},
                     20,
                     1,
                     {Symbol::Nine, 19, 25},
                     2,
                     {{19, 2}}},
        PaidSpinCase{"a Koala on reels 1, 2, 3 and 5 pays 3 of a kind",
                     {7, 10, 7, 4, 10},
                     20,
                     1,
                     {Symbol::Koala, 2, 41},
                     20,
                     {{2, 3}}},
        // 4 scatters 200, the King's 5 on payline 4 175, a Kookaburra's 4 on payline 11 600.
        PaidSpinCase{"a King with Maps on reels 2 to 4 pays 5 of a kind",
                     {21, 1, 9, 10, 3},
                     20,
                     1,
                     {Symbol::King, 4, 51},
                     975,
                     {{4, 5}, {11, 4}}},
        PaidSpinCase{"pays scale with the bet per line and the lines played",
                     {21, 1, 9, 10, 3},
                     5,
                     3,
                     {Symbol::King, 4, 51},
                     675,
                     {{4, 5}}},
        PaidSpinCase{"a Rock under Maps on payline 1 leaves it unpaid",
                     {11, 1, 10, 10, 1},
                     20,
                     1,
                     {Symbol::Queen, 1, 23},
                     434,
                     {{2, 2}, {4, 5}, {6, 3}, {12, 5}, {13, 4}, {14, 2}}},
        PaidSpinCase{"five of a kind on payline 12 with 10 lines played pays nothing",
                     {8, 15, 11, 4, 11},
                     10,
                     1,
                     {Symbol::Nine, 12, 51},
                     2,
                     {{4, 2}}},
        PaidSpinCase{"the same five of a kind with 20 lines played",
                     {8, 15, 11, 4, 11},
                     20,
                     1,
                     {Symbol::Nine, 12, 51},
                     202,
                     {{4, 2}, {12, 5}, {14, 5}}}));

// Five Rocks and Maps at 20 lines of 20 coins pay 20 x 400 before any line pay.
TEST(ScatterPay, PaysTheStakeTimesTheScatterFactor)
{
    engine::VantryFields f = recordedSpin({1, 1, 9, 5, 7});
    f.NumLines = 20;
    f.BetPerLine = 20;
    ASSERT_EQ(f.ScatterCount, 5);
    engine::ScatterPay(f);
    EXPECT_EQ(f.SpinWin, 8000);
    EXPECT_EQ(f.WinLine, engine::PaylineArray{});

    const std::array<int, 6> factors{0, 0, 1, 5, 10, 20};
    for (int count = 0; count <= 5; ++count) {
        f.SpinWin = 0;
        f.ScatterCount = static_cast<std::int16_t>(count);
        f.NumLines = 5;
        f.BetPerLine = 3;
        engine::ScatterPay(f);
        EXPECT_EQ(f.SpinWin, 15 * factors[static_cast<std::size_t>(count)]) << count << " scatters";
    }
}

/// Fields of one played payline with codes set by hand, for the order of the evaluation.
class HandSetCodes : public ::testing::Test {
protected:
    HandSetCodes()
    {
        f.NumLines = 5;
        f.BetPerLine = 1;
    }
    engine::VantryFields f;
};

// A Nine pair read after a longer run on the same payline is not paid and leaves the run's count.
TEST_F(HandSetCodes, NinePairNeverReplacesALongerRun)
{
    f.KoalaCode(3) = 31;
    f.NineCode(3) = 15;
    engine::LinePays(f);
    EXPECT_EQ(f.SpinWin, 40);
    EXPECT_EQ(f.WinCount(3), 4);
}

// A Nine pair read before a run of a symbol later in the order is paid, and the later run sets the count.
TEST_F(HandSetCodes, LaterRunAddsToANinePair)
{
    f.NineCode(3) = 15;
    f.JackCode(3) = 21;
    engine::LinePays(f);
    EXPECT_EQ(f.SpinWin, 2 + 5);
    EXPECT_EQ(f.WinCount(3), 3);
    EXPECT_EQ(f.WinLine(3), 3);
}

// A count left on the payline before the evaluation also blocks a Nine pair.
TEST_F(HandSetCodes, NinePairBlockedByALeftCount)
{
    f.NineCode(2) = 35;
    f.WinCount(2) = 3;
    engine::LinePays(f);
    EXPECT_EQ(f.SpinWin, 0);
    EXPECT_EQ(f.WinLine(2), 0);
}

// The loop counter ends one past the last payline played, for every number of lines.
TEST_F(HandSetCodes, CurLineEndsPastTheLinesPlayed)
{
    for (int lines : {1, 5, 10, 15, 20}) {
        f.NumLines = static_cast<std::int16_t>(lines);
        engine::LinePays(f);
        EXPECT_EQ(f.CurLine, lines + 1);
    }
}

// On any codes at all, out-of-range ones included, the evaluation pays what the pay table and the
// run lengths say, symbol by symbol in evaluation order.
TEST(LinePays, MatchesThePlainRuleOnArbitraryCodes)
{
    std::mt19937 random(20240611);
    std::uniform_int_distribution<int> anyCode(-40, 80);
    std::uniform_int_distribution<int> pick(0, 9);
    constexpr std::array<int, 8> payingCodes{15, 21, 25, 31, 35, 41, 45, 51};
    for (int round = 0; round < 2000; ++round) {
        engine::VantryFields f;
        f.NumLines =
            static_cast<std::int16_t>(std::array{1, 5, 10, 15, 20}[static_cast<std::size_t>(round % 5)]);
        f.BetPerLine = static_cast<std::int16_t>(1 + round % 20);
        for (Symbol s : engine::EvaluationOrder) {
            for (int payline = 1; payline <= 20; ++payline) {
                const int code = pick(random) == 0 ? payingCodes[static_cast<std::size_t>(pick(random) % 8)]
                                                   : anyCode(random);
                engine::lineCodes(f, s)(payline) = static_cast<std::int16_t>(code);
            }
        }
        for (int payline = 1; payline <= 20; ++payline)
            f.WinCount(payline) = static_cast<std::int16_t>(pick(random) == 0 ? 3 : 0);

        engine::VantryFields expected = f;
        for (int payline = 1; payline <= expected.NumLines; ++payline) {
            for (Symbol s : engine::EvaluationOrder) {
                const int run = engine::paidRunLength(s, engine::lineCodes(expected, s)(payline));
                if (run == 0 || (run == 2 && expected.WinCount(payline) > 2))
                    continue;
                expected.SpinWin += expected.BetPerLine * engine::payTableEntry(s, run);
                expected.WinLine(payline) = static_cast<std::int16_t>(payline);
                expected.WinCount(payline) = static_cast<std::int16_t>(run);
            }
        }
        expected.CurLine = static_cast<std::int16_t>(expected.NumLines + 1);

        engine::LinePays(f);
        ASSERT_EQ(f.SpinWin, expected.SpinWin) << "round " << round;
        ASSERT_EQ(f.WinLine, expected.WinLine) << "round " << round;
        ASSERT_EQ(f.WinCount, expected.WinCount) << "round " << round;
        ASSERT_EQ(f.CurLine, expected.CurLine);
    }
}

// The pay table: runs of 3 to 5 for every line symbol, a pair for the Nine only.
TEST(PayTable, EntriesAndPaidRuns)
{
    EXPECT_EQ(engine::payTableEntry(Symbol::Kookaburra, 5), 1500);
    EXPECT_EQ(engine::payTableEntry(Symbol::Kangaroo, 4), 75);
    EXPECT_EQ(engine::payTableEntry(Symbol::Echidna, 4), 50);
    EXPECT_EQ(engine::payTableEntry(Symbol::King, 5), 175);
    EXPECT_EQ(engine::payTableEntry(Symbol::Jack, 3), 5);
    EXPECT_EQ(engine::payTableEntry(Symbol::Nine, 2), 2);
    EXPECT_EQ(engine::payTableEntry(Symbol::Jack, 2), 0);
    EXPECT_EQ(engine::payTableEntry(Symbol::Map, 5), 0);
    EXPECT_EQ(engine::payTableEntry(Symbol::Koala, 6), 0);

    struct Case {
        int code;
        int runForJack;
        int runForNine;
    };
    const std::vector<Case> cases{{21, 3, 3}, {41, 3, 3}, {31, 4, 4}, {51, 5, 5}, {15, 0, 2},
                                  {25, 0, 2}, {35, 0, 2}, {45, 0, 2}, {8, 0, 0},  {23, 0, 0},
                                  {43, 0, 0}, {0, 0, 0},  {-21, 0, 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(engine::paidRunLength(Symbol::Jack, c.code), c.runForJack) << "code " << c.code;
        EXPECT_EQ(engine::paidRunLength(Symbol::Nine, c.code), c.runForNine) << "code " << c.code;
    }
}

// The start of an evaluation clears the spin's win, the stake at risk and all twenty WinLine, and
// outside a series the series win and multiplier; the reel speed 0 becomes 1.
TEST(BeginEvaluation, ClearsTheSpinsResult)
{
    struct Case {
        std::int16_t reelspeed;
        std::int16_t freeSpinsAwarded;
        std::int16_t reelspeedAfter;
        std::int32_t freeSpinWinAfter;
        std::int16_t multiplierAfter;
    };
    const std::vector<Case> cases{
        {0, 0, 1, 0, 1}, {4, 0, 4, 0, 1}, {-1, 0, -1, 0, 1}, {0, 1, 1, 700, 5}, {10, 8, 10, 700, 5}};
    for (const Case& c : cases) {
        engine::VantryFields f;
        f.NumLines = 1;
        f.FreeSpinsAwarded = c.freeSpinsAwarded;
        f.FreeSpinWin = 700;
        f.FreeSpinMultiplier = 5;
        f.SpinWin = 90;
        f.AtRisk = 40;
        for (int payline = 1; payline <= 20; ++payline)
            f.WinLine(payline) = static_cast<std::int16_t>(payline);
        engine::PlayerRecord player;
        player.reelspeed = c.reelspeed;
        engine::BeginEvaluation(f, player);
        EXPECT_EQ(player.reelspeed, c.reelspeedAfter);
        EXPECT_EQ(f.FreeSpinWin, c.freeSpinWinAfter);
        EXPECT_EQ(f.FreeSpinMultiplier, c.multiplierAfter);
        EXPECT_EQ(f.SpinWin, 0);
        EXPECT_EQ(f.AtRisk, 0);
        EXPECT_EQ(f.WinLine, engine::PaylineArray{});
    }
}

// The count-up starts with a step of 1 only after a win; otherwise the step is left as it was.
TEST(StartCountUpStep, OnlyAfterAWin)
{
    engine::VantryFields f;
    f.SpinWin = 1;
    engine::StartCountUpStep(f);
    EXPECT_EQ(f.WinStep, 1);
    f.SpinWin = 0;
    f.WinStep = 0;
    engine::StartCountUpStep(f);
    EXPECT_EQ(f.WinStep, 0);
}

// The statistics count the win, the stake and the spin, and the stake leaves the credit; a statement
// that would leave 32 bits is skipped while the others still apply.
TEST(CountSpinStatistics, CountsAndSkipsOverflows)
{
    constexpr std::int32_t Max = std::numeric_limits<std::int32_t>::max();
    constexpr std::int32_t Min = std::numeric_limits<std::int32_t>::min();
    struct Case {
        const char* what;
        engine::PlayerRecord before;
        engine::PlayerRecord after;
    };
    auto record = [](std::int32_t total, std::int32_t wager, std::int32_t games, std::int32_t bank) {
        engine::PlayerRecord p;
        p.total = total;
        p.wager = wager;
        p.games = games;
        p.bank = bank;
        return p;
    };
    const std::vector<Case> cases{
        {"plain spin", record(100, 200, 3, 500), record(130, 250, 4, 450)},
        {"total at the top", record(Max - 29, 0, 0, 0), record(Max - 29, 50, 1, -50)},
        {"total reaching the top", record(Max - 30, 0, 0, 0), record(Max, 50, 1, -50)},
        {"wager at the top", record(0, Max - 49, 0, 0), record(30, Max - 49, 1, -50)},
        {"games at the top", record(0, 0, Max, 0), record(30, 50, Max, -50)},
        {"credit at the bottom", record(0, 0, 0, Min + 49), record(30, 50, 1, Min + 49)},
    };
    for (const Case& c : cases) {
        engine::VantryFields f;
        f.SpinWin = 30;
        f.NumLines = 10;
        f.BetPerLine = 5;
        engine::PlayerRecord player = c.before;
        engine::CountSpinStatistics(f, player);
        EXPECT_EQ(player, c.after) << c.what;
    }
}

} // namespace
