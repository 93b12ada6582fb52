#pragma once

// The main window at the moments where a handler is busy for a while: the reel
// stop of a winning base spin, the last spin of a free-spin series, a gamble
// bet that wins (its pump pass) or loses (its pause), and the ticks of the
// winning-payline presentation, the win count-up and the free-spin auto-play.
// Each runs a step of play and calls `during` from inside that moment.

#include "cabinet_fixture.h"
#include "spin_stops.h"

#include <functional>

enum class Moment {
    BaseReelStop,
    LastFreeSpin,
    WinningBetPump,
    GambleLossPause,
    PresentationTick,
    CountUpTick,
    AutoPlayTick,
};

class PlayMomentsFixture : public CabinetFixture {
protected:
    static constexpr int LossPauseMs = 3000;
    /// What a gamble opened by `runWith` stakes.
    static constexpr int GambleStake = 150;

    void SetUp() override
    {
        CabinetFixture::SetUp();
        startGame();
        mod.bank = 10000;
        // A low return so far: the payout control lets every win stand.
        mod.total = 1000;
        mod.wager = 100000;
        mod.winroll = 0;
    }

    /// Runs the step of play of `moment`, calling `during` once inside it, and `stillInside` at every pause
    /// and pump pass of the step after that one.
    void runWith(Moment moment, const std::function<void()>& during,
                 const std::function<void()>& stillInside = nullptr)
    {
        const Inside inside{during, stillInside};
        switch (moment) {
        case Moment::BaseReelStop:
            runInside(At::Sleep, inside, [this] { spin(1, stops::NinePairs); });
            return;
        case Moment::LastFreeSpin:
            startSeries();
            for (int i = 0; i < 9; ++i)
                autoPlay(stops::NoWin);
            runInside(At::Sleep, inside, [this] { autoPlay(stops::NinePairs); });
            return;
        case Moment::WinningBetPump:
            openGamble();
            fakes.random.push({testing_support::ScriptedRandom::forWhole(1, 4)}); // hearts: red wins
            runInside(At::Pump, inside, [this] { click(pictureButton("betred")); });
            return;
        case Moment::GambleLossPause:
            openGamble();
            fakes.random.push({testing_support::ScriptedRandom::forWhole(2, 4)}); // clubs: red loses
            runInside(At::LossPause, inside, [this] { click(pictureButton("betred")); });
            return;
        case Moment::PresentationTick:
            spin(1, stops::NinePairs);
            ASSERT_TRUE(timer("Timer1")->isEnabled());
            runInside(At::Sleep, inside, [this] { timer("Timer1")->tick(); });
            return;
        case Moment::CountUpTick:
            mod.winroll = 1;
            spin(1, stops::NinePairs);
            ASSERT_TRUE(timer("Timerwincounter")->isEnabled());
            runInside(At::Pump, inside, [this] { timer("Timerwincounter")->tick(); });
            return;
        case Moment::AutoPlayTick:
            startSeries();
            window->winCountUp().Timerwincounter_Timer();
            ASSERT_TRUE(timer("Timerrespin")->isEnabled());
            fakes.random.pushStops(stops::NoWin);
            runInside(At::Sleep, inside, [this] { timer("Timerrespin")->tick(); });
            return;
        }
    }

    /// Ends the running count-up and lets the auto-play tick press the next free spin.
    void autoPlay(const std::array<int, 5>& stops)
    {
        ASSERT_TRUE(timer("Timerwincounter")->isEnabled());
        window->winCountUp().Timerwincounter_Timer();
        ASSERT_TRUE(timer("Timerrespin")->isEnabled());
        fakes.random.pushStops(stops);
        window->freeSpinSeries().Timerrespin_Timer();
    }

private:
    /// Where in the step `during` is called: its first pump pass, its first pause, or a lost bet's pause.
    enum class At { Pump, Sleep, LossPause };
    struct Inside {
        const std::function<void()>& during;
        const std::function<void()>& stillInside;
    };

    void runInside(At at, const Inside& inside, const std::function<void()>& step)
    {
        bool called = false;
        const auto reached = [&](bool pause, int ms) {
            if (called) {
                if (inside.stillInside)
                    inside.stillInside();
                return;
            }
            const bool here = at == At::Pump ? !pause : pause && (at == At::Sleep || ms == LossPauseMs);
            if (here) {
                called = true;
                inside.during();
            }
        };
        fakes.events.onSleep = [&](int ms) { reached(true, ms); };
        fakes.events.onPump = [&] { reached(false, 0); };
        step();
        fakes.events.onSleep = nullptr;
        fakes.events.onPump = nullptr;
        ASSERT_TRUE(called);
    }

    /// A spin that awards 10 free spins; the series then has 11 with the trigger.
    void startSeries()
    {
        spin(1, stops::ThreeRocks);
        ASSERT_EQ(fields().FreeSpinsAwarded, 11);
    }

    /// DOUBLE UP on a win of `GambleStake`.
    void openGamble()
    {
        fields().SpinWin = GambleStake;
        pictureButton("doublebutton")->setEnabled(true);
        click(pictureButton("doublebutton"));
        ASSERT_EQ(fields().AtRisk, GambleStake);
    }
};
