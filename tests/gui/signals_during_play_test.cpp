// A termination signal at any stage of a spin, a gamble or a free-spin series: the record saved is the one
// the player sees once the running handler has ended, with an open gamble's stake back in the credit and a
// series played out and banked at its one stake. DOUBLE UP on a banked series counts only its gain in the
// total.

#include "play_moments.h"
#include "program_closing.h"
#include "series_script.h"

#include <algorithm>
#include <csignal>
#include <optional>
#include <ostream>

namespace {

enum class Stage { ReelStop, AwardPause, GambleLossPause, CountUp, OpenGamble, BetweenFreeSpins };

struct SignalCase {
    const char* name;
    Stage stage;
};
void PrintTo(const SignalCase& printed, std::ostream* out)
{
    *out << printed.name;
}

class SignalsDuringPlayTest : public PlayMomentsFixture, public ::testing::WithParamInterface<SignalCase> {
protected:
    /// The record the game must save: what the player sees between handlers, settled. A running series is
    /// played out on the draws `scriptRestOfSeries` gives it, which win nothing: its winnings so far are
    /// banked, and its one stake, given back so far, is kept.
    struct Expected {
        std::int32_t bank, total, wager, games;
    };
    Expected settled()
    {
        Expected expected{mod.bank, mod.total, mod.wager, mod.games};
        if (shown(pictureBox("pandouble")))
            expected.bank += fields().AtRisk;
        if (fields().FreeSpinsAwarded > 0)
            expected.bank += fields().FreeSpinWin;
        if (fields().FreeSpinsPlayed < fields().FreeSpinsAwarded) {
            const std::int16_t stake = fields().stake();
            expected.bank -= stake;
            expected.wager += stake;
            expected.games += 1;
        }
        return expected;
    }

    /// The draws of the series' remaining free spins, each winning nothing, for closing to play out.
    void scriptRestOfSeries()
    {
        const int rest = std::max(0, fields().FreeSpinsAwarded - fields().FreeSpinsPlayed);
        fakes.random.push(series_script::drawsOf(series_script::repeated(series_script::Blank, rest)));
    }

    /// Runs the stage; the signal is raised inside it, or between handlers for the stages that are.
    void runStage(Stage stage)
    {
        const auto raise = [] { std::raise(SIGTERM); };
        switch (stage) {
        case Stage::ReelStop:
            runWith(Moment::BaseReelStop, raise);
            return;
        case Stage::AwardPause:
            fakes.events.onSleep = [&](int ms) {
                if (ms == 1000)
                    raise();
            };
            spin(1, stops::ThreeRocks);
            fakes.events.onSleep = nullptr;
            return;
        case Stage::GambleLossPause:
            runWith(Moment::GambleLossPause, raise);
            return;
        case Stage::CountUp:
            spin(1, stops::NinePairs);
            ASSERT_TRUE(timer("Timerwincounter")->isEnabled());
            raise();
            return;
        case Stage::OpenGamble:
            spin(1, stops::NinePairs);
            click(pictureButton("doublebutton"));
            ASSERT_GT(fields().AtRisk, 0);
            raise();
            return;
        case Stage::BetweenFreeSpins:
            spin(1, stops::ThreeRocks);
            autoPlay(stops::NinePairs);
            ASSERT_GT(fields().FreeSpinWin, 0);
            raise();
            return;
        }
    }
};

TEST_P(SignalsDuringPlayTest, SavesTheSettledRecordOfTheHandlersEnd)
{
    const ProgramClosing closing(*window);
    runStage(GetParam().stage);
    EXPECT_EQ(fakes.settings.sectionWrites, 0) << "saved inside a handler";
    const Expected expected = settled();
    scriptRestOfSeries();
    ASSERT_TRUE(QTest::qWaitFor([&] { return fakes.programEnd.ends > 0; }));
    EXPECT_EQ(fakes.random.remaining(), 0u) << "every free spin left was played";
    EXPECT_EQ(fakes.settings.sectionWrites, 1);
    EXPECT_EQ(fakes.settings.value("player1", "bank"), QString::number(expected.bank));
    EXPECT_EQ(fakes.settings.value("player1", "total"), QString::number(expected.total));
    EXPECT_EQ(fakes.settings.value("player1", "wager"), QString::number(expected.wager));
    EXPECT_EQ(fakes.settings.value("player1", "games"), QString::number(expected.games));
}

const SignalCase signalCases[] = {
    {"ReelStop", Stage::ReelStop},
    {"AwardPause", Stage::AwardPause},
    {"GambleLossPause", Stage::GambleLossPause},
    {"CountUp", Stage::CountUp},
    {"OpenGamble", Stage::OpenGamble},
    {"BetweenFreeSpins", Stage::BetweenFreeSpins},
};
INSTANTIATE_TEST_SUITE_P(Stages, SignalsDuringPlayTest, ::testing::ValuesIn(signalCases),
                         [](const ::testing::TestParamInfo<SignalCase>& tested) {
                             return std::string(tested.param.name);
                         });

class BankedSeriesGambleTest : public PlayMomentsFixture {};

TEST_F(BankedSeriesGambleTest, CollectCountsOnlyTheGainOnTheBankedSeries)
{
    // A series with a winning last spin, banked by TAKE WIN, doubled once on red and collected: the total
    // gains exactly the amount DOUBLE UP staked.
    runWith(Moment::LastFreeSpin, [] {});
    ASSERT_GT(fields().SpinWin, 0);
    click(pictureButton("takewin"));
    const std::int32_t banked = fields().TakenWin;
    ASSERT_GT(banked, fields().SpinWin);
    const std::int32_t total = mod.total;
    const std::int32_t bank = mod.bank;
    click(pictureButton("doublebutton"));
    fakes.random.push({testing_support::ScriptedRandom::forWhole(1, 4)}); // red wins
    click(pictureButton("betred"));
    click(pictureButton("cancelbet"));
    EXPECT_EQ(mod.bank, bank + banked);
    EXPECT_EQ(mod.total, total + banked);
}

} // namespace
