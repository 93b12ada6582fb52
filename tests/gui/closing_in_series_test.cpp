// Closing the game at any stage of a free-spin series, by the close box, a termination signal or the exit
// menu: the rest of the series is played out unseen and banked before the record is saved, so the series
// costs its one stake, counts as one game and pays every free spin, exactly as the same draws played
// through to TAKE WIN in a window of their own.

#include "cabinet_fixture.h"
#include "program_closing.h"
#include "series_script.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QtTest/qtestspontaneevent.h>

#include <csignal>
#include <functional>
#include <ostream>
#include <string>
#include <tuple>

namespace {

using namespace series_script;
using testing_support::MemorySettingsStore;

/// A trigger, wins on the first two free spins (the second multiplied by 3), a retrigger on the third,
/// then spins that win nothing but one pair of Nines: 22 spins in all.
const std::vector<Spin> Series = std::vector<Spin>{Trigger, {stops::NinePairs}, TimesThreeRun, Retrigger} +
                                 repeated(Blank, 16) + std::vector<Spin>{{stops::NinePairs}, Blank};

enum class Stage { AfterTrigger, BetweenFreeSpins, DuringFreeSpin, OnRetrigger, AfterLastSpin };
enum class Way { CloseBox, Signal, ExitMenu };

const char* const StageNames[] = {"AfterTrigger", "BetweenFreeSpins", "DuringFreeSpin", "OnRetrigger",
                                  "AfterLastSpin"};
const char* const WayNames[] = {"CloseBox", "Signal", "ExitMenu"};
void PrintTo(Stage stage, std::ostream* out)
{
    *out << StageNames[int(stage)];
}
void PrintTo(Way way, std::ostream* out)
{
    *out << WayNames[int(way)];
}

class ClosingInSeriesTest : public CabinetFixture,
                            public ::testing::WithParamInterface<std::tuple<Stage, Way>> {
protected:
    void SetUp() override
    {
        // Played once, before any case's window opens: one game window at a time.
        static const TakenWin playedThrough = playedToTakeWin(Series);
        takenWin = playedThrough;
        CabinetFixture::SetUp();
        startGame();
        seatPlayer(mod);
        before = mod;
    }

    void requestClose(Way way)
    {
        switch (way) {
        case Way::CloseBox: {
            QCloseEvent close;
            QSpontaneKeyEvent::setSpontaneous(&close);
            // Straight to notify: sending would mark the event as the program's own.
            QCoreApplication::instance()->notify(window.get(), &close);
            return;
        }
        case Way::Signal:
            std::raise(SIGTERM);
            return;
        case Way::ExitMenu:
            menuItem("mnuexit")->trigger();
            return;
        }
    }

    /// Asks to close once inside the spin that is the series' `spin`th (the trigger is the first), at its
    /// first pause of `pauseMs` (any pause when 0): the bet buttons are locked while a spin runs.
    void requestDuringSpin(int spin, int pauseMs, Way way)
    {
        bool requested = false;
        fakes.events.onSleep = [&](int ms) {
            if (!requested && !play(1)->isEnabled() && fields().FreeSpinsPlayed == spin - 1 &&
                (pauseMs == 0 || ms == pauseMs)) {
                requested = true;
                requestClose(way);
            }
        };
        EXPECT_TRUE(autoPlayUntil(fakes, [&] { return requested; }));
        fakes.events.onSleep = nullptr;
    }

    /// Plays the series to `stage` and asks to close there.
    void closeAt(Stage stage, Way way)
    {
        click(play(1));
        ASSERT_EQ(fields().FreeSpinsAwarded, 11);
        switch (stage) {
        case Stage::AfterTrigger:
            requestClose(way);
            return;
        case Stage::BetweenFreeSpins:
            ASSERT_TRUE(autoPlayUntil(
                fakes, [&] { return fields().FreeSpinsPlayed == 3 && timer("Timerrespin")->isEnabled(); }));
            requestClose(way);
            return;
        case Stage::DuringFreeSpin:
            requestDuringSpin(3, 0, way);
            return;
        case Stage::OnRetrigger:
            requestDuringSpin(4, 1000, way);
            return;
        case Stage::AfterLastSpin:
            ASSERT_TRUE(autoPlayUntil(fakes, [&] { return shown(pictureButton("takewin")); }));
            requestClose(way);
            return;
        }
    }

    std::int32_t saved(const char* key) const { return fakes.settings.value("player1", key).toInt(); }

    TakenWin takenWin;
    engine::PlayerRecord before;
};

TEST_P(ClosingInSeriesTest, PlaysTheSeriesOutAndKeepsItsOneStake)
{
    const auto [stage, way] = GetParam();
    const ProgramClosing closing(*window);
    fakes.random.push(drawsOf(Series));
    closeAt(stage, way);
    ASSERT_TRUE(QTest::qWaitFor([&] { return fakes.programEnd.ends > 0; }));
    EXPECT_EQ(fakes.programEnd.ends, 1);
    EXPECT_EQ(fakes.random.remaining(), 0u) << "every free spin of the series was played";

    // The exit menu saves before its closing saves again: the same values both times.
    const std::size_t saves = way == Way::ExitMenu ? 2 : 1;
    ASSERT_EQ(fakes.settings.sectionWrites, int(saves));
    const std::vector<MemorySettingsStore::Write>& writes = fakes.settings.writes;
    const std::size_t keysPerSave = writes.size() / saves;
    for (std::size_t i = keysPerSave; i < writes.size(); ++i) {
        EXPECT_EQ(writes[i].key, writes[i - keysPerSave].key);
        EXPECT_EQ(writes[i].value, writes[i - keysPerSave].value);
    }

    const std::int32_t stake = 20;
    EXPECT_EQ(saved("games"), before.games + 1);
    EXPECT_EQ(saved("wager"), before.wager + stake);
    EXPECT_EQ(saved("bank"), before.bank - stake + takenWin.banked);
    EXPECT_EQ(saved("total"), before.total + takenWin.banked);
    EXPECT_EQ(saved("bank"), takenWin.record.bank);
    EXPECT_EQ(saved("total"), takenWin.record.total);
    EXPECT_EQ(saved("wager"), takenWin.record.wager);
    EXPECT_EQ(saved("games"), takenWin.record.games);
    // The two pairs of Nines, the multiplied run and two triggers: every win of the series counted.
    EXPECT_EQ(takenWin.banked, 100 + 4 + 48 + 100 + 4);
}

INSTANTIATE_TEST_SUITE_P(StagesAndWays, ClosingInSeriesTest,
                         ::testing::Combine(::testing::Values(Stage::AfterTrigger, Stage::BetweenFreeSpins,
                                                              Stage::DuringFreeSpin, Stage::OnRetrigger,
                                                              Stage::AfterLastSpin),
                                            ::testing::Values(Way::CloseBox, Way::Signal, Way::ExitMenu)),
                         [](const ::testing::TestParamInfo<std::tuple<Stage, Way>>& tested) {
                             return std::string(StageNames[int(std::get<0>(tested.param))]) + "_" +
                                    WayNames[int(std::get<1>(tested.param))];
                         });

} // namespace
