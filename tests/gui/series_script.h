#pragma once

// A free-spin series as a script of draws, and the record it leaves when a player plays it through to
// TAKE WIN in a window of its own: what closing the game in the middle of the same draws must save.

#include "spin_stops.h"

#include "support/fake_services.h"

#include "shell/module_values.h"
#include "shell/vantry.h"

#include "platform/picture_button.h"

#include <QTest>

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace series_script {

using testing_support::ScriptedRandom;

/// The player of these tests: a low return so far (1000 won of 100000 wagered), so the payout control
/// lets every spin stand on its one-in-four draw, which it makes on every spin; wins show at once.
inline void seatPlayer(ModuleValues& mod)
{
    mod.bank = 10000;
    mod.total = 1000;
    mod.wager = 100000;
    mod.winroll = 0;
}

/// One spin of the script: its reels, whether it is a free spin (which draws its multiplier), whether it
/// awards spins (which draws a music), and the multiplier drawn.
struct Spin {
    std::array<int, 5> reels;
    bool free = true;
    bool award = false;
    double multiplier = ScriptedRandom::forWhole(1, 25); // x10 where a Map stands on a win
};

inline const Spin Trigger{stops::ThreeRocks, false, true};
inline const Spin Blank{stops::NoWin};
/// Paying runs through a Map, multiplied by 3: pays 48.
inline const Spin TimesThreeRun{stops::WildOnPaidRuns, true, false, ScriptedRandom::forWhole(6, 25)};
/// Three Rocks in a free spin: pays 100 and awards 11 more spins.
inline const Spin Retrigger{stops::ThreeRocks, true, true};

/// The draws of `spins` in the order the spins take them: five stops, the multiplier of a free spin, the
/// payout control's one-in-four (1: kept), the music of an award.
inline std::vector<double> drawsOf(const std::vector<Spin>& spins)
{
    std::vector<double> draws;
    for (const Spin& spin : spins) {
        for (int stop : spin.reels)
            draws.push_back(ScriptedRandom::forWhole(stop, 22));
        if (spin.free)
            draws.push_back(spin.multiplier);
        draws.push_back(ScriptedRandom::forWhole(1, 4));
        if (spin.award)
            draws.push_back(ScriptedRandom::forWhole(1, 2));
    }
    return draws;
}

inline std::vector<Spin> operator+(std::vector<Spin> first, const std::vector<Spin>& second)
{
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

inline std::vector<Spin> repeated(const Spin& spin, int count)
{
    return std::vector<Spin>(static_cast<std::size_t>(count), spin);
}

/// Moves the window's timers on until `done`, as the auto-play runs the series; false if it never is.
template <class Done> bool autoPlayUntil(testing_support::FakeServices& fakes, Done done)
{
    for (int step = 0; step < 100000; ++step) {
        if (done())
            return true;
        fakes.timers.advance(500);
    }
    return done();
}

/// What the player seated by `seatPlayer` holds after pressing bet button 1 on `script`, whose first
/// spin triggers a series, and taking the series' win with TAKE WIN once it has ended; `banked` is what
/// TAKE WIN banked. Played in a window of its own, from scratch.
struct TakenWin {
    engine::PlayerRecord record;
    std::int32_t banked = 0;
};
inline TakenWin playedToTakeWin(const std::vector<Spin>& script)
{
    testing_support::FakeServices fakes;
    ModuleValues mod;
    vantry window(fakes.services(), mod);
    window.Show();
    seatPlayer(mod);
    fakes.random.push(drawsOf(script));
    QTest::mouseClick(window.spinControls().play(1), Qt::LeftButton);
    auto* takewin = window.findChild<platform::PictureButton*>(QStringLiteral("takewin"));
    EXPECT_TRUE(autoPlayUntil(fakes, [&] { return takewin->isVisibleTo(takewin->parentWidget()); }));
    EXPECT_EQ(fakes.random.remaining(), 0u) << "the script ends the series";
    QTest::mouseClick(takewin, Qt::LeftButton);
    return {mod, window.fields().TakenWin};
}

} // namespace series_script
