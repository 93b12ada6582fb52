#pragma once

// The main window at the moments where a handler is busy for a while: the reel
// stop of a winning base spin, the last spin of a free-spin series, the pause
// after a lost gamble bet. Each runs a step of play and calls `during` from
// inside that moment.

#include "cabinet_fixture.h"
#include "spin_stops.h"

#include <QCoreApplication>

#include <functional>

enum class Moment { BaseReelStop, LastFreeSpin, GambleLossPause };

class PlayMomentsFixture : public CabinetFixture {
protected:
    static constexpr int LossPauseMs = 3000;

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

    /// Runs the step of play of `moment`, calling `during` once inside it.
    void runWith(Moment moment, const std::function<void()>& during)
    {
        switch (moment) {
        case Moment::BaseReelStop:
            duringFirstSleep(during, [this] { spin(1, stops::NinePairs); });
            return;
        case Moment::LastFreeSpin:
            spin(1, stops::ThreeRocks);
            ASSERT_EQ(fields().FreeSpinsAwarded, 11);
            for (int i = 0; i < 9; ++i)
                autoPlay(stops::NoWin);
            duringFirstSleep(during, [this] { autoPlay(stops::NinePairs); });
            return;
        case Moment::GambleLossPause:
            fields().SpinWin = 150;
            pictureButton("doublebutton")->setEnabled(true);
            click(pictureButton("doublebutton"));
            fakes.random.push({testing_support::ScriptedRandom::forWhole(2, 4)}); // black: red loses
            fakes.events.onSleep = [&](int ms) {
                if (ms == LossPauseMs)
                    during();
            };
            click(pictureButton("betred"));
            fakes.events.onSleep = nullptr;
            return;
        }
    }

    /// Ends the running count-up and lets the auto-play tick press the next free spin.
    void autoPlay(const std::array<int, 5>& stops)
    {
        ASSERT_TRUE(timer("Timerwincounter")->isEnabled());
        window->winCountUp().Timerwincounter_Timer();
        ASSERT_TRUE(timer("Timerrespin")->isEnabled());
        fakes.random.pushStops(stops[0], stops[1], stops[2], stops[3], stops[4]);
        window->freeSpinSeries().Timerrespin_Timer();
    }

    /// Lets the event loop deliver what waits in its queue, as it does between handlers.
    static void runEventLoopOnce() { QCoreApplication::processEvents(); }

private:
    void duringFirstSleep(const std::function<void()>& during, const std::function<void()>& step)
    {
        bool called = false;
        fakes.events.onSleep = [&](int) {
            if (!std::exchange(called, true))
                during();
        };
        step();
        fakes.events.onSleep = nullptr;
        ASSERT_TRUE(called);
    }
};
