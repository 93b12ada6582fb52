#include "known_spins.h"
#include "scripted_random.h"

#include "engine/closing_settlement.h"
#include "engine/free_spin_series.h"
#include "engine/player_record.h"
#include "engine/spin_effects.h"
#include "engine/spin_round.h"
#include "engine/vantry_fields.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <ostream>
#include <vector>

namespace {

using engine_test::ScriptedRandom;
using engine_test::Stops;
using namespace engine_test::draws;
namespace stops = engine_test::stops;

/// One free spin as a script: its reels, its multiplier draw, and whether it awards spins (and so draws
/// a music). The payout control draws its one-in-four on every spin at this player's low return.
struct FreeSpin {
    Stops reels;
    double multiplier = Times10;
    bool award = false;
};

std::vector<FreeSpin> repeated(const FreeSpin& spin, int count)
{
    return std::vector<FreeSpin>(static_cast<std::size_t>(count), spin);
}

std::vector<FreeSpin> operator+(std::vector<FreeSpin> first, const std::vector<FreeSpin>& second)
{
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

void pushDraws(ScriptedRandom& random, const std::vector<FreeSpin>& spins)
{
    for (const FreeSpin& spin : spins) {
        random.pushStops(spin.reels);
        random.push({spin.multiplier, Keep});
        if (spin.award)
            random.push({FirstMusic});
    }
}

const FreeSpin Blank{stops::NoWin};

/// A machine at 1 coin on 20 paylines whose player has a low return (1000 won of 100000 wagered), so the
/// payout control keeps every spin on its one-in-four draw.
struct Machine {
    Machine()
    {
        f.NumLines = 20;
        p.bank = 10000;
        p.total = 1000;
        p.wager = 100000;
    }
    /// A paid press with three Rocks, kept: a series of 11 with the trigger's 100 in it.
    void trigger()
    {
        random.pushStops(stops::ThreeRocks);
        random.push({Keep, FirstMusic});
        ASSERT_TRUE(engine::StartPaidPress(f, p, 1));
        engine::PlaySpin(f, p, random, unseen);
        ASSERT_EQ(f.FreeSpinsAwarded, 11);
    }
    /// Free spins as the auto-play presses them, one spin per script entry.
    void play(const std::vector<FreeSpin>& spins)
    {
        for (const FreeSpin& spin : spins) {
            pushDraws(random, std::vector{spin});
            engine::PlaySpin(f, p, random, unseen);
        }
    }

    engine::VantryFields f;
    engine::PlayerRecord p;
    ScriptedRandom random;
    engine::SpinEffects unseen;
};

struct PlayOutCase {
    const char* what;
    /// The free spins played before the game closes.
    std::vector<FreeSpin> played;
    /// The free spins the series still holds, as closing plays them.
    std::vector<FreeSpin> rest;
    /// Every win of the series, the trigger's 100 included.
    std::int32_t seriesWin;
};

void PrintTo(const PlayOutCase& c, std::ostream* os)
{
    *os << c.what;
}

class PlayOut : public ::testing::TestWithParam<PlayOutCase> {};

// The series closed at any point costs one stake and one game in all, as one played to TAKE WIN does, and
// pays every spin it still held: the same draws played spin by spin to TAKE WIN leave the same record.
TEST_P(PlayOut, CostsOneStakeAndPaysEverySpin)
{
    const PlayOutCase& c = GetParam();
    Machine closed;
    const engine::PlayerRecord before = closed.p;
    closed.trigger();
    closed.play(c.played);
    Machine takenWin = closed;

    pushDraws(closed.random, c.rest);
    EXPECT_EQ(engine::PlayOutFreeSpinSeries(closed.f, closed.p, closed.random), c.seriesWin);
    EXPECT_EQ(closed.random.remaining(), 0u) << "every spin the series held, and no more";

    takenWin.play(c.rest);
    ASSERT_EQ(takenWin.f.FreeSpinsPlayed, takenWin.f.FreeSpinsAwarded) << "the script ends the series";
    EXPECT_EQ(engine::BankFreeSpinSeries(takenWin.f, takenWin.p), c.seriesWin);
    EXPECT_EQ(closed.p, takenWin.p);

    EXPECT_EQ(closed.p.games, before.games + 1);
    EXPECT_EQ(closed.p.wager, before.wager + 20);
    EXPECT_EQ(closed.p.bank, before.bank - 20 + c.seriesWin);
    EXPECT_EQ(closed.p.total, before.total + c.seriesWin);
    EXPECT_EQ(closed.f.FreeSpinsAwarded, 0);
    EXPECT_EQ(closed.f.FreeSpinsPlayed, 0);
    EXPECT_EQ(closed.f.FreeSpinWin, 0);
    EXPECT_EQ(closed.f.TakenWin, c.seriesWin);
}

INSTANTIATE_TEST_SUITE_P(
    Series, PlayOut,
    ::testing::Values(
        PlayOutCase{"right after the trigger, nothing more won", {}, repeated(Blank, 10), 100},
        PlayOutCase{"between free spins, with wins before and after",
                    {{stops::NinePairs}, {stops::WildOnPaidRuns, Times3}},
                    std::vector<FreeSpin>{{stops::RockAndMap, Times3}, {stops::NinePairs}} +
                        repeated(Blank, 6),
                    100 + 4 + 48 + 60 + 4},
        PlayOutCase{"a retrigger among the rest adds its spins to what is played",
                    {Blank},
                    std::vector<FreeSpin>{{stops::FourScatters, Times10, true}} + repeated(Blank, 29),
                    100 + 2000},
        PlayOutCase{"a retrigger on the last spin plays on", repeated(Blank, 9),
                    std::vector<FreeSpin>{{stops::ThreeRocks, Times10, true}} + repeated(Blank, 10) +
                        std::vector<FreeSpin>{{stops::NinePairs}},
                    100 + 100 + 4},
        PlayOutCase{"complete and waiting for TAKE WIN: only banked", repeated(Blank, 10), {}, 100}));

// Outside a series there is nothing to play out: nothing is drawn and nothing changes.
TEST(PlayOutOutsideASeries, ChangesNothing)
{
    Machine machine;
    machine.f.BetPerLine = 1;
    machine.f.FreeSpinWin = 50;
    const engine::PlayerRecord before = machine.p;
    EXPECT_EQ(engine::PlayOutFreeSpinSeries(machine.f, machine.p, machine.random), 0);
    EXPECT_EQ(machine.p, before);
    EXPECT_EQ(machine.f.FreeSpinWin, 50);
    EXPECT_EQ(machine.f.TakenWin, 0);
}

struct GambleCase {
    const char* what;
    std::int32_t bank, total, atRisk;
    std::optional<engine::OpenGamble> gamble;
    std::int32_t bankAfter, totalAfter;
};

void PrintTo(const GambleCase& c, std::ostream* os)
{
    *os << c.what;
}

class SettleGamble : public ::testing::TestWithParam<GambleCase> {};

constexpr std::int32_t Max32 = std::numeric_limits<std::int32_t>::max();

// An open gamble's amount at risk goes back to the credit as its collect returns it, the total raised by
// the gain on the stake only; a closed one returns nothing. Sums past 32 bits are skipped.
TEST_P(SettleGamble, ReturnsTheAmountAtRisk)
{
    const GambleCase& c = GetParam();
    Machine machine;
    machine.p.bank = c.bank;
    machine.p.total = c.total;
    machine.f.AtRisk = c.atRisk;
    engine::SettleUnfinishedPlay(machine.f, machine.p, c.gamble, machine.random);
    EXPECT_EQ(machine.p.bank, c.bankAfter);
    EXPECT_EQ(machine.p.total, c.totalAfter);
    EXPECT_EQ(machine.p.wager, 100000);
    EXPECT_EQ(machine.p.games, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Gambles, SettleGamble,
    ::testing::Values(GambleCase{"just opened", 850, 1150, 150, engine::OpenGamble{150}, 1000, 1150},
                      GambleCase{"after a won colour bet", 850, 1150, 300, engine::OpenGamble{150}, 1150,
                                 1300},
                      GambleCase{"none open", 850, 1150, 300, std::nullopt, 850, 1150},
                      GambleCase{"a return past 32 bits is skipped", Max32 - 100, 1150, 200,
                                 engine::OpenGamble{200}, Max32 - 100, 1150},
                      GambleCase{"a total past 32 bits keeps its value", 850, Max32 - 100, 400,
                                 engine::OpenGamble{100}, 1250, Max32 - 100}));

// The exit menu settles before its own save and again before the closing's: the second settling finds
// nothing left to play or bank.
TEST(SettleTwice, SecondFindsNothing)
{
    Machine machine;
    machine.trigger();
    pushDraws(machine.random, repeated(Blank, 10));
    engine::SettleUnfinishedPlay(machine.f, machine.p, std::nullopt, machine.random);
    const engine::PlayerRecord settled = machine.p;
    engine::SettleUnfinishedPlay(machine.f, machine.p, std::nullopt, machine.random);
    EXPECT_EQ(machine.p, settled);
    EXPECT_EQ(machine.p.bank, 10000 - 20 + 100);
}

} // namespace
