#include "known_spins.h"
#include "scripted_random.h"

#include "engine/player_record.h"
#include "engine/spin_effects.h"
#include "engine/spin_round.h"
#include "engine/vantry_fields.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using engine_test::ScriptedRandom;
using engine_test::Stops;

using namespace engine_test::draws;
namespace stops = engine_test::stops;

/// Records the window's hooks in order, with what each can see of the counters.
class RecordedEffects final : public engine::SpinEffects {
public:
    explicit RecordedEffects(const engine::VantryFields& f) : m_f(f) {}
    void spinReset() override { calls.push_back("reset"); }
    void spinKept() override { calls.push_back("kept"); }
    void freeSpinsWon(int music) override
    {
        calls.push_back("won music " + std::to_string(music) + " after " +
                        std::to_string(m_f.FreeSpinsAwarded) + " awarded");
    }
    void winPresented() override { calls.push_back("presented"); }
    void seriesSpinAccounted(bool lastSpin) override
    {
        calls.push_back(lastSpin ? "accounted last" : "accounted");
    }
    void baseGameSpinCredited() override { calls.push_back("credited"); }
    std::vector<std::string> calls;

private:
    const engine::VantryFields& m_f;
};

/// The player record before a press.
struct Record {
    std::int32_t bank = 10000;
    std::int32_t total = 0;
    std::int32_t wager = 0;
    std::int32_t games = 0;
};

/// A machine at 20 paylines with a player record, pressed as the window presses it.
class SpinRound : public ::testing::Test {
protected:
    SpinRound() { f.NumLines = 20; }

    void setRecord(const Record& r)
    {
        p.bank = r.bank;
        p.total = r.total;
        p.wager = r.wager;
        p.games = r.games;
    }
    /// A paid press of bet button `button`; the draws must be scripted first.
    void press(int button = 1)
    {
        ASSERT_TRUE(engine::StartPaidPress(f, p, static_cast<std::int16_t>(button)));
        engine::PlaySpin(f, p, random, effects);
    }
    /// One free spin of the series, as the auto-play presses it.
    void freeSpin(const Stops& reels, std::initializer_list<double> draws = {Times10, Keep})
    {
        random.pushStops(reels);
        random.push(draws);
        engine::PlaySpin(f, p, random, effects);
    }
    /// A paid spin with three Rocks that the payout control keeps: a series of 11.
    void trigger()
    {
        random.pushStops(stops::ThreeRocks);
        random.push({Keep, FirstMusic});
        press();
        ASSERT_EQ(f.FreeSpinsAwarded, 11);
    }
    int remaining() const { return f.FreeSpinsAwarded - f.FreeSpinsPlayed; }

    engine::VantryFields f;
    engine::PlayerRecord p;
    ScriptedRandom random;
    RecordedEffects effects{f};
};

struct PressCase {
    const char* what;
    std::int32_t bank;
    std::int16_t betBefore;
    std::int16_t button;
    bool passes;
    std::int16_t betAfter;
};

class PaidPress : public SpinRound, public ::testing::WithParamInterface<PressCase> {};

// The press resets the last spin's animation state and amounts, chooses the bet and tests the credit.
TEST_P(PaidPress, ChoosesTheBetAndTestsTheCredit)
{
    const PressCase& c = GetParam();
    p.bank = c.bank;
    f.BetPerLine = c.betBefore;
    f.ScatterFrame = 7;
    f.BadgeLastFrame = f.FreeWildFrame = f.WildFrame = f.BadgeFrame = f.CurLine = 9;
    f.TakenWin = f.AtRisk = f.FreeSpinWin = f.WinShown = 480;

    EXPECT_EQ(engine::StartPaidPress(f, p, c.button), c.passes) << c.what;
    EXPECT_EQ(f.BetPerLine, c.betAfter) << c.what;
    EXPECT_EQ(f.ScatterFrame, 1);
    for (const std::int16_t frame : {f.BadgeLastFrame, f.FreeWildFrame, f.WildFrame, f.BadgeFrame, f.CurLine})
        EXPECT_EQ(frame, 0);
    for (const std::int32_t amount : {f.TakenWin, f.AtRisk, f.FreeSpinWin, f.WinShown})
        EXPECT_EQ(amount, 0);
    EXPECT_EQ(p.bank, c.bank) << "nothing is charged by the press itself";
}

INSTANTIATE_TEST_SUITE_P(
    Presses, PaidPress,
    ::testing::Values(PressCase{"a stake equal to the credit passes", 20, 5, 1, true, 1},
                      PressCase{"one coin short is refused", 19, 5, 1, false, 1},
                      PressCase{"a refused press still chooses its bet", 100, 1, 5, false, 10},
                      PressCase{"the largest stake", 400, 1, 6, true, 20},
                      PressCase{"an index of no button keeps the bet", 60, 3, 7, true, 3}));

struct SpinCase {
    const char* what;
    Record before;
    std::vector<double> draws;
    std::int32_t spinWin;
    Record after;
    std::int16_t freeSpinsAwarded;
    std::int32_t freeSpinWin;
    std::vector<std::string> effects;
};

void PrintTo(const SpinCase& c, std::ostream* os)
{
    *os << c.what;
}

/// The draws of a spin's reels at `reels`.
std::vector<double> drawsOf(const Stops& reels)
{
    std::vector<double> draws;
    for (int stop : reels)
        draws.push_back(ScriptedRandom::forWhole(stop, 22));
    return draws;
}

std::vector<double> operator+(std::vector<double> first, const std::vector<double>& second)
{
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

class PressedSpin : public SpinRound, public ::testing::WithParamInterface<SpinCase> {};

// A paid press at 1 coin on 20 paylines ends as the window's spin does, takes exactly the draws it should,
// and calls the window's effects in the window's order.
TEST_P(PressedSpin, EndsAsTheWindowsSpin)
{
    const SpinCase& c = GetParam();
    setRecord(c.before);
    for (double u : c.draws)
        random.push({u});
    press();

    EXPECT_EQ(f.SpinWin, c.spinWin);
    EXPECT_EQ(p.bank, c.after.bank);
    EXPECT_EQ(p.total, c.after.total);
    EXPECT_EQ(p.wager, c.after.wager);
    EXPECT_EQ(p.games, c.after.games);
    EXPECT_EQ(f.FreeSpinsAwarded, c.freeSpinsAwarded);
    EXPECT_EQ(f.FreeSpinWin, c.freeSpinWin);
    EXPECT_EQ(random.remaining(), 0u);
    EXPECT_EQ(effects.calls, c.effects);
    EXPECT_EQ(f.CurLine, 21);
    EXPECT_EQ(f.FlashPhase, 21);
}

const std::vector<std::string> CreditedSpin{"reset", "kept", "presented", "credited"};
const std::vector<std::string> AwardingSpin{"reset", "kept", "won music 1 after 0 awarded", "accounted"};

INSTANTIATE_TEST_SUITE_P(
    Spins, PressedSpin,
    ::testing::Values(SpinCase{"a first spin that wins nothing is kept without a draw",
                               {20, 0, 0, 0},
                               drawsOf(stops::NoWin),
                               0,
                               {0, 0, 20, 1},
                               0,
                               0,
                               CreditedSpin},
                      SpinCase{"a small win is credited after the one-in-four draw",
                               {10000, 1000, 100000, 7},
                               drawsOf(stops::NinePairs) + std::vector{ScriptedRandom::forWhole(3, 4)},
                               4,
                               {9984, 1004, 100020, 8},
                               0,
                               0,
                               CreditedSpin},
                      SpinCase{"above 98% three Rocks are voided without a draw and redrawn",
                               {5000, 9900, 10000, 50},
                               drawsOf(stops::ThreeRocks) + drawsOf(stops::NinePairs) + std::vector{Keep},
                               4,
                               {4984, 9904, 10020, 51},
                               0,
                               0,
                               {"reset", "reset", "kept", "presented", "credited"}},
                      SpinCase{
                          "below 98% the draw keeps three Rocks: a series of 11 with the stake given back",
                          {10000, 1000, 100000, 0},
                          drawsOf(stops::ThreeRocks) + std::vector{Keep, FirstMusic},
                          100,
                          {10000, 1100, 100000, 0},
                          11,
                          100,
                          AwardingSpin},
                      SpinCase{"the second music is drawn from two",
                               {10000, 1000, 100000, 0},
                               drawsOf(stops::ThreeRocks) + std::vector{Keep, SecondMusic},
                               100,
                               {10000, 1100, 100000, 0},
                               11,
                               100,
                               {"reset", "kept", "won music 2 after 0 awarded", "accounted"}},
                      SpinCase{"below 98% the draw voids three Rocks: no award",
                               {10000, 1000, 100000, 0},
                               drawsOf(stops::ThreeRocks) + std::vector{ScriptedRandom::forWhole(2, 4)} +
                                   drawsOf(stops::NoWin) + std::vector{Keep},
                               0,
                               {9980, 1000, 100020, 1},
                               0,
                               0,
                               {"reset", "reset", "kept", "presented", "credited"}}));

// After a void only the redraw's reels are recorded and paid.
TEST_F(SpinRound, RedrawHoldsOnlyTheNewReels)
{
    setRecord({5000, 9900, 10000, 50});
    random.pushStops(stops::ThreeRocks);
    random.pushStops(stops::NinePairs);
    random.push({Keep});
    press();
    EXPECT_EQ(f.ScatterCount, 0);
    for (int reel = 1; reel <= 5; ++reel)
        EXPECT_EQ(f.ScatterCell(reel), 0) << "reel " << reel;
    EXPECT_EQ(f.Reel1Stop, 2);
    EXPECT_EQ(f.Reel1Target, -3000);
    EXPECT_EQ(f.WinCount(3), 2);
    EXPECT_EQ(f.WinCount(7), 2);
    EXPECT_EQ(f.WinLine(7), 7);
}

/// A series triggered at 1 coin on 20 paylines by a player with a low return (1000 won of 100000 wagered),
/// as the window's free-spin tests play it.
class SpinRoundSeries : public SpinRound {
protected:
    void SetUp() override
    {
        setRecord({10000, 1000, 100000, 0});
        trigger();
        effects.calls.clear();
    }
    void losingSpins(int count)
    {
        for (int i = 0; i < count; ++i)
            freeSpin(stops::NoWin);
    }
};

// Eleven spins cost one stake and one game, count every win in `total`, and only the last waits for TAKE WIN.
TEST_F(SpinRoundSeries, ElevenSpinsCostOneStake)
{
    losingSpins(10);
    EXPECT_EQ(f.FreeSpinsPlayed, 11);
    EXPECT_EQ(remaining(), 0);
    EXPECT_EQ(effects.calls.back(), "accounted last");
    EXPECT_EQ(std::count(effects.calls.begin(), effects.calls.end(), "accounted"), 9);
    EXPECT_EQ(p.bank, 10000 - 20);
    EXPECT_EQ(p.wager, 100000 + 20);
    EXPECT_EQ(p.games, 1);
    EXPECT_EQ(p.total, 1000 + 100);
    EXPECT_EQ(f.FreeSpinWin, 100);
    EXPECT_EQ(random.remaining(), 0u);
}

// Four scatters with three spins left leave 3 + 21 - 1; the retrigger's win is multiplied, its music drawn.
TEST_F(SpinRoundSeries, RetriggerAddsToWhatRemains)
{
    losingSpins(7);
    ASSERT_EQ(remaining(), 3);
    effects.calls.clear();
    freeSpin(stops::FourScatters, {Times10, Keep, FirstMusic});
    EXPECT_EQ(remaining(), 23);
    EXPECT_EQ(f.SpinWin, 2000) << "four scatters with a Map: 200 x 10";
    EXPECT_EQ(f.FreeSpinWin, 2100);
    EXPECT_EQ(effects.calls,
              (std::vector<std::string>{"reset", "kept", "won music 1 after 11 awarded", "accounted"}));
    EXPECT_EQ(random.remaining(), 0u);
}

// Three Rocks on the eleventh spin add eleven more instead of ending the series.
TEST_F(SpinRoundSeries, RetriggerOnTheLastSpinKeepsTheSeriesRunning)
{
    losingSpins(9);
    ASSERT_EQ(remaining(), 1);
    freeSpin(stops::ThreeRocks, {Times10, Keep, FirstMusic});
    EXPECT_EQ(remaining(), 11);
    EXPECT_EQ(effects.calls.back(), "accounted");
    EXPECT_EQ(p.bank, 10000) << "the stake is still given back";
}

// A voided free spin counts nothing; its redraw, with a multiplier of its own, is the spin of the series.
TEST_F(SpinRoundSeries, VoidedFreeSpinIsRedrawn)
{
    p.total = 200000; // above 98%: three or more scatters are voided without the one-in-four draw
    random.pushStops(stops::FourScatters);
    random.push({Times10});
    freeSpin(stops::WildOnPaidRuns, {Times3, Keep});
    EXPECT_EQ(f.FreeSpinsPlayed, 2);
    EXPECT_EQ(f.FreeSpinMultiplier, 3);
    EXPECT_EQ(f.SpinWin, 48);
    EXPECT_EQ(f.FreeSpinWin, 148);
    EXPECT_EQ(p.total, 200000 + 48);
    EXPECT_EQ(effects.calls, (std::vector<std::string>{"reset", "reset", "kept", "presented", "accounted"}));
    EXPECT_EQ(random.remaining(), 0u);
}

struct MultiplierCase {
    const char* what;
    Stops reels;
    double draw;
    std::int16_t multiplier;
    std::int32_t spinWin;
    std::int16_t badgeFrame;
};

void PrintTo(const MultiplierCase& c, std::ostream* os)
{
    *os << c.what;
}

class SpinRoundMultiplier : public SpinRoundSeries, public ::testing::WithParamInterface<MultiplierCase> {};

// Every free spin draws the multiplier; it multiplies the whole win only where it stands, and the badge
// frame is set either way.
TEST_P(SpinRoundMultiplier, MultipliesTheWholeWinWhereItStands)
{
    const MultiplierCase& c = GetParam();
    freeSpin(c.reels, {c.draw, Keep});
    EXPECT_EQ(f.FreeSpinMultiplier, c.multiplier);
    EXPECT_EQ(f.SpinWin, c.spinWin);
    EXPECT_EQ(f.BadgeFrame, c.badgeFrame);
    EXPECT_EQ(f.FreeSpinWin, 100 + c.spinWin);
    EXPECT_EQ(p.total, 1000 + 100 + c.spinWin);
    EXPECT_EQ(random.remaining(), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Draws, SpinRoundMultiplier,
    ::testing::Values(MultiplierCase{"a Map on the paid runs: x3", stops::WildOnPaidRuns, Times3, 3, 48, 17},
                      MultiplierCase{"a Map beyond the paid pairs: not multiplied", stops::WildBeyondPaidRuns,
                                     Times3, 1, 4, 17},
                      MultiplierCase{"a Map without a win", stops::WildWithoutAWin, Times3, 1, 0, 17},
                      MultiplierCase{"pairs without a Map, x10 drawn", stops::NinePairs, Times10, 1, 4, 25},
                      MultiplierCase{"a Rock and a Map multiply the scatter pay", stops::RockAndMap, Times3,
                                     3, 60, 17}));

} // namespace
