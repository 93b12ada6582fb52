// The record saved when the X connection breaks: the one closing would save from the state the game was
// last in between handlers, settled by the rules alone. A spin or a bet cut off halfway counts for
// nothing, a series is played out and banked, an open gamble's amount at risk comes back; the window
// itself is left as it was.

#include "cabinet_fixture.h"
#include "series_script.h"

#include "shell/lost_connection_save.h"

#include "platform/handler_scope.h"

#include <QAbstractEventDispatcher>
#include <QEventLoop>

#include <functional>
#include <optional>
#include <ostream>

namespace {

using namespace series_script;

enum class Moment {
    BaseReelStop,
    FreeSpinReelStop,
    RetriggerAwardPause,
    GambleLossPause,
    BetweenFreeSpins,
    GambleOpen,
    BeforeTheGameWaited
};

struct LostCase {
    const char* name;
    Moment moment;
    /// Every draw the case takes, in order.
    std::vector<Spin> script;
    /// A series as closing must play it from the state between handlers: the script without the spin
    /// the connection was lost in. Empty where no series runs.
    std::vector<Spin> series;
};
void PrintTo(const LostCase& printed, std::ostream* out)
{
    *out << printed.name;
}

/// Runs the event loop until it waits for input, as the game does between handlers.
void waitForInput()
{
    QEventLoop loop;
    QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, &loop,
                     &QEventLoop::quit);
    loop.exec();
}

const Spin BasePairs{stops::NinePairs, false};

class LostConnectionSaveTest : public CabinetFixture, public ::testing::WithParamInterface<LostCase> {
protected:
    void SetUp() override
    {
        // Played first, so that only one game window is open at a time.
        if (!GetParam().series.empty())
            takenWin = playedToTakeWin(GetParam().series);
        CabinetFixture::SetUp();
        startGame();
        seatPlayer(mod);
        before = mod;
        lostConnection.emplace(*window, mod, fakes.services());
    }

    /// Loses the connection at the first pause of `pauseMs` (any pause when 0) of a spin or a bet, with
    /// the bet buttons locked, while `step` runs.
    void loseDuring(int pauseMs, const std::function<void()>& step)
    {
        bool lost = false;
        fakes.events.onSleep = [&](int ms) {
            if (lost || (pauseMs != 0 && ms != pauseMs) || play(1)->isEnabled())
                return;
            lost = true;
            ASSERT_TRUE(platform::HandlerScope::instance().handlerRunning());
            const engine::PlayerRecord live = mod;
            lostConnection->save();
            EXPECT_EQ(static_cast<const engine::PlayerRecord&>(mod), live)
                << "the save changed the window's record";
        };
        step();
        fakes.events.onSleep = nullptr;
        EXPECT_TRUE(lost);
    }
    /// Presses bet button 1 on the series' trigger, lets the auto-play play the series to its `played`th
    /// spin (the trigger is the first), and loses the connection in the next one, once the game has waited
    /// for input between the two.
    void loseInFreeSpinAfter(std::int16_t played, int pauseMs)
    {
        click(play(1));
        EXPECT_TRUE(autoPlayUntil(fakes, [&] { return fields().FreeSpinsPlayed == played; }));
        waitForInput();
        loseDuring(pauseMs, [&] {
            EXPECT_TRUE(autoPlayUntil(fakes, [&] { return fields().FreeSpinsPlayed > played; }));
        });
    }

    /// A paid spin on bet button 1, then DOUBLE UP on its win.
    void openGamble()
    {
        click(play(1));
        ASSERT_GT(fields().SpinWin, 0);
        click(pictureButton("doublebutton"));
        ASSERT_TRUE(window->gamblePanel().isOpen());
    }

    /// Plays the case to its moment and loses the connection there. Returns the record that must be saved
    /// where it is not the series' (nullopt where nothing may be saved).
    std::optional<engine::PlayerRecord> loseConnectionAt(Moment moment)
    {
        switch (moment) {
        case Moment::BaseReelStop: {
            waitForInput();
            const engine::PlayerRecord beforePress = mod;
            loseDuring(0, [&] { click(play(1)); });
            return beforePress;
        }
        case Moment::FreeSpinReelStop:
            loseInFreeSpinAfter(1, 0);
            return std::nullopt;
        case Moment::RetriggerAwardPause:
            loseInFreeSpinAfter(3, 1000);
            return std::nullopt;
        case Moment::BetweenFreeSpins:
            click(play(1));
            EXPECT_TRUE(autoPlayUntil(fakes, [&] { return fields().FreeSpinsPlayed == 2; }));
            lostConnection->save();
            return std::nullopt;
        case Moment::GambleLossPause: {
            openGamble();
            const std::int32_t staked = fields().AtRisk;
            fakes.random.push({ScriptedRandom::forWhole(1, 4)}); // a red card: red doubles
            click(pictureButton("betred"));
            waitForInput();
            engine::PlayerRecord settled = mod;
            settled.bank += fields().AtRisk;
            settled.total += fields().AtRisk - staked;
            fakes.random.push({ScriptedRandom::forWhole(2, 4)}); // a black card: red loses
            loseDuring(3000, [&] { click(pictureButton("betred")); });
            return settled;
        }
        case Moment::GambleOpen: {
            openGamble();
            engine::PlayerRecord settled = mod;
            settled.bank += fields().AtRisk;
            lostConnection->save();
            return settled;
        }
        case Moment::BeforeTheGameWaited:
            loseDuring(0, [&] { click(play(1)); });
            return std::nullopt;
        }
        return std::nullopt;
    }

    std::int32_t saved(const char* key) const { return fakes.settings.value("player1", key).toInt(); }

    std::optional<LostConnectionSave> lostConnection;
    TakenWin takenWin;
    engine::PlayerRecord before;
};

TEST_P(LostConnectionSaveTest, SavesTheSettledRecordOfTheLastWaitForInput)
{
    const LostCase& c = GetParam();
    fakes.random.push(drawsOf(c.script));
    const std::optional<engine::PlayerRecord> expected = loseConnectionAt(c.moment);
    if (c.moment == Moment::BeforeTheGameWaited) {
        EXPECT_EQ(fakes.settings.sectionWrites, 0) << "a half-finished spin was saved";
        return;
    }
    ASSERT_EQ(fakes.settings.sectionWrites, 1);
    if (!c.series.empty()) {
        // The series as closing plays it out: one stake, one game, every spin's win banked.
        EXPECT_EQ(fakes.random.remaining(), 0u);
        EXPECT_EQ(saved("games"), before.games + 1);
        EXPECT_EQ(saved("wager"), before.wager + 20);
        EXPECT_EQ(saved("bank"), before.bank - 20 + takenWin.banked);
        EXPECT_EQ(saved("total"), before.total + takenWin.banked);
        EXPECT_EQ(saved("bank"), takenWin.record.bank);
        EXPECT_EQ(saved("total"), takenWin.record.total);
        return;
    }
    ASSERT_TRUE(expected.has_value());
    EXPECT_EQ(saved("bank"), expected->bank);
    EXPECT_EQ(saved("total"), expected->total);
    EXPECT_EQ(saved("wager"), expected->wager);
    EXPECT_EQ(saved("games"), expected->games);
}

const LostCase lostCases[] = {
    {"BaseSpinReelStop", Moment::BaseReelStop, {BasePairs}, {}},
    {"FreeSpinReelStop", Moment::FreeSpinReelStop,
     std::vector<Spin>{Trigger, {stops::NinePairs}} + repeated(Blank, 10),
     std::vector<Spin>{Trigger} + repeated(Blank, 10)},
    {"RetriggerAwardPause", Moment::RetriggerAwardPause,
     std::vector<Spin>{Trigger, {stops::NinePairs}, TimesThreeRun, Retrigger} + repeated(Blank, 8),
     std::vector<Spin>{Trigger, {stops::NinePairs}, TimesThreeRun} + repeated(Blank, 8)},
    {"GambleBetLossPause", Moment::GambleLossPause, {BasePairs}, {}},
    {"BetweenFreeSpins", Moment::BetweenFreeSpins,
     std::vector<Spin>{Trigger, {stops::NinePairs}} + repeated(Blank, 9),
     std::vector<Spin>{Trigger, {stops::NinePairs}} + repeated(Blank, 9)},
    {"GambleOpenBetweenBets", Moment::GambleOpen, {BasePairs}, {}},
    {"SpinBeforeTheGameFirstWaited", Moment::BeforeTheGameWaited, {BasePairs}, {}},
};
INSTANTIATE_TEST_SUITE_P(Moments, LostConnectionSaveTest, ::testing::ValuesIn(lostCases),
                         [](const ::testing::TestParamInfo<LostCase>& tested) {
                             return std::string(tested.param.name);
                         });

class LostConnectionNameTest : public CabinetFixture {
protected:
    void SetUp() override
    {
        CabinetFixture::SetUp();
        startGame();
        lostConnection.emplace(*window, mod, fakes.services());
    }

    std::optional<LostConnectionSave> lostConnection;
};

// The name saved is the one of the last wait for input, whole however long, even after a handler still
// running has given the player another.
TEST_F(LostConnectionNameTest, SavesTheNameOfTheLastWaitForInput)
{
    const std::string name(1'000'000, 'n');
    mod.currentplayer = name;
    waitForInput();
    {
        const platform::HandlerScope::Running running;
        mod.currentplayer = "Kim";
        lostConnection->save();
    }
    ASSERT_EQ(fakes.settings.sectionWrites, 1);
    // Compared as a flag: a failure would print a name of a million characters.
    EXPECT_TRUE(fakes.settings.value("player1", "currentplayer") == QString::fromStdString(name));
    EXPECT_EQ(mod.currentplayer.str(), "Kim");
}

} // namespace
