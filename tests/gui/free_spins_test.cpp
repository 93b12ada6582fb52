// Free spins on the cabinet: the award, the series played by itself, the
// multiplier, TAKE WIN and the special symbols' animations.

#include "cabinet_fixture.h"
#include "spin_stops.h"

#include "platform/interval_timer.h"
#include "platform/label.h"
#include "platform/picture_box.h"

#include <QSignalSpy>

namespace {

using testing_support::ScriptedRandom;

/// Stops with known outcomes at 1 coin on 20 paylines, beyond the shared ones of spin_stops.h.
namespace free_stops {
/// Four scatters (Rocks on reels 1, 3 and 5, the Map of reel 2 in cell 5), no line win: pays 200.
constexpr std::array<int, 5> FourScatters{1, 1, 1, 1, 7};
/// Three scatters (a Rock in cell 1, the Map in cell 5, a Rock in cell 7), no line win: pays 100.
constexpr std::array<int, 5> ThreeScattersWithAMap{1, 1, 1, 1, 1};
/// A Rock in cell 1 and the Map in cell 5, no line win: the scatter pay of 20.
constexpr std::array<int, 5> RockAndMap{1, 1, 2, 1, 1};
/// Two pairs of Nines (pay 4) and the Map of reel 4 in cell 10, beyond the pairs.
constexpr std::array<int, 5> WildBeyondPaidRuns{2, 3, 2, 9, 1};
/// The Map of reel 4 in cell 10 and no win.
constexpr std::array<int, 5> WildWithoutAWin{2, 6, 2, 9, 1};
} // namespace free_stops

/// The draw u of a multiplier of x3 (x = 6..14 of 25) and of the second free-spin music.
const double MultiplierOfThree = ScriptedRandom::forWhole(6, 25);
const double SecondMusic = ScriptedRandom::forWhole(2, 2);

/// A credit of 10000 at 1 coin on 20 paylines; the payout control keeps
/// scatter wins (a low return: total 1000 of a wager of 100000) and draws on
/// every spin, and the count-up shows each win at once.
class FreeSpinsTest : public CabinetFixture {
protected:
    void SetUp() override
    {
        CabinetFixture::SetUp();
        startGame();
        mod.bank = 10000;
        mod.total = 1000;
        mod.wager = 100000;
        mod.winroll = 0;
        fakes.sound.played.clear();
    }

    /// A paid spin that triggers a series of 11 with three Rocks (pays 100).
    void trigger(int betButton = 1)
    {
        spin(betButton, stops::ThreeRocks);
        ASSERT_EQ(fields().FreeSpinsAwarded, 11);
    }

    void script(const std::array<int, 5>& stops) { fakes.random.pushStops(stops); }

    /// Ends the running count-up, then lets the auto-play tick press the next
    /// free spin at `stops`, after which come the other draws (multiplier,
    /// payout control, music), 0 where none is given.
    void autoPlay(const std::array<int, 5>& stops, std::initializer_list<double> draws = {})
    {
        ASSERT_TRUE(timer("Timerwincounter")->isEnabled());
        window->winCountUp().Timerwincounter_Timer();
        ASSERT_TRUE(timer("Timerrespin")->isEnabled());
        script(stops);
        fakes.random.push(draws);
        window->freeSpinSeries().Timerrespin_Timer();
    }

    /// Free spins that win nothing.
    void autoPlayLosingSpins(int count)
    {
        for (int i = 0; i < count; ++i)
            autoPlay(stops::NoWin);
    }

    QString spinsLeft() const { return label("spinsleft")->caption(); }
};

TEST_F(FreeSpinsTest, ThreeScattersFromTheBaseGameStartASeries)
{
    // The award: its sound, a second's pause, the music looping; the controls hidden, the trigger win counted
    // into the series.
    spin(1, stops::ThreeRocks);

    const auto& played = fakes.sound.played;
    ASSERT_GE(played.size(), 2u);
    EXPECT_EQ(played[played.size() - 2].wave, wave(Sound::FreeSpinAward));
    EXPECT_FALSE(played[played.size() - 2].loop);
    EXPECT_EQ(played.back().wave, wave(Sound::FreeSpinMusic1));
    EXPECT_TRUE(played.back().loop);
    EXPECT_EQ(fakes.events.sleeps.back(), 1000);

    EXPECT_EQ(fields().FreeSpinsAwarded, 11);
    EXPECT_EQ(fields().FreeSpinsPlayed, 1);
    EXPECT_TRUE(shown(label("spinsleft")));
    EXPECT_EQ(spinsLeft(), "     Freespins Remaining  10");
    EXPECT_EQ(label("LABWIN")->caption(), "100");
    EXPECT_EQ(label("lblwin")->caption(), "$ 1");
    EXPECT_EQ(mod.bank, 10000) << "the stake is given back";
    EXPECT_EQ(label("PANELBANK")->caption(), "9980") << "the credit labels wait for TAKE WIN";

    for (int i = 1; i <= 6; ++i)
        EXPECT_FALSE(shown(play(i))) << "play " << i;
    for (int i = 1; i <= 5; ++i)
        EXPECT_FALSE(shown(payline(i))) << "payline " << i;
    EXPECT_FALSE(shown(pictureButton("COINSIN")));
    EXPECT_FALSE(shown(pictureButton("doublebutton")));
    EXPECT_FALSE(pictureButton("doublebutton")->isEnabled());
    EXPECT_FALSE(keyPreview());
    EXPECT_FALSE(shown(pictureBox("LABLASTBET")));
    EXPECT_FALSE(shown(label("lbllast")));
    EXPECT_TRUE(shown(pictureBox("LABTHISWIN")));
    EXPECT_TRUE(shown(label("Lblcurrentwin")));

    // The trigger spin's own paylines are not presented; the count-up leads to the auto-play.
    EXPECT_TRUE(timer("Timer2")->isEnabled());
    EXPECT_FALSE(timer("Timer1")->isEnabled());
    EXPECT_FALSE(timer("timerwild")->isEnabled());
    EXPECT_TRUE(timer("Timerwincounter")->isEnabled());

    // The space bar does nothing during the series.
    const int draws = fakes.random.draws;
    QTest::keyClick(window.get(), Qt::Key_Space);
    EXPECT_EQ(fakes.random.draws, draws);
}

TEST_F(FreeSpinsTest, MusicIsDrawnFromTwo)
{
    // The draw after the payout control's picks the second music.
    script(stops::ThreeRocks);
    fakes.random.push({0.0, SecondMusic});
    click(play(1));
    EXPECT_EQ(fakes.sound.played.back().wave, wave(Sound::FreeSpinMusic2));
    EXPECT_TRUE(fakes.sound.played.back().loop);
}

TEST_F(FreeSpinsTest, TriggerWithAMapAnimatesTheBaseGameWild)
{
    // Both counters are 0 at a trigger from the base game: only the base-game wild animation starts.
    spin(1, free_stops::ThreeScattersWithAMap);
    ASSERT_EQ(fields().FreeSpinsAwarded, 11);
    EXPECT_TRUE(timer("Timer4")->isEnabled());
    EXPECT_TRUE(timer("Timer2")->isEnabled());
    EXPECT_FALSE(timer("timerwild")->isEnabled());
    EXPECT_FALSE(timer("Timer1")->isEnabled());
    EXPECT_EQ(fields().CurLine, 21);
}

TEST_F(FreeSpinsTest, VoidedTriggerAwardsNothing)
{
    // With the return above 98% three scatters are voided; only the accepted redraw counts.
    mod.total = 200000;
    script(stops::ThreeRocks);
    spin(1, stops::NoWin);
    EXPECT_EQ(fields().FreeSpinsAwarded, 0);
    EXPECT_EQ(mod.bank, 10000 - 20);
    for (const QByteArray& sound : takePlayedSounds())
        EXPECT_NE(sound, wave(Sound::FreeSpinAward));
    EXPECT_EQ(spinsLeft(), "");
    EXPECT_TRUE(shown(play(1)));
}

TEST_F(FreeSpinsTest, RetriggerAddsToWhatRemains)
{
    // Four scatters with three spins left leave 3 + 21 - 1; no award sound, no new music, the wild with its
    // badge runs.
    trigger();
    autoPlayLosingSpins(7);
    ASSERT_EQ(spinsLeft(), "     Freespins Remaining  3");
    fakes.sound.played.clear();

    autoPlay(free_stops::FourScatters); // the multiplier draw of 0 is x10
    EXPECT_EQ(spinsLeft(), "     Freespins Remaining  23");
    EXPECT_TRUE(takePlayedSounds().empty());
    EXPECT_EQ(fakes.events.sleeps.back(), 1000);
    EXPECT_EQ(fields().SpinWin, 2000) << "four scatters with a Map: 200 x 10";
    EXPECT_EQ(label("LABWIN")->caption(), "2100");
    EXPECT_TRUE(timer("timerwild")->isEnabled());
    EXPECT_FALSE(timer("Timer4")->isEnabled());
}

TEST_F(FreeSpinsTest, RetriggerOnTheLastSpinKeepsTheSeriesRunning)
{
    // Three Rocks on the eleventh spin add eleven more instead of ending; every payline passes the wild test.
    trigger();
    autoPlayLosingSpins(9);
    ASSERT_EQ(spinsLeft(), "     Freespins Remaining  1");
    autoPlay(stops::ThreeRocks);
    EXPECT_EQ(spinsLeft(), "     Freespins Remaining  11");
    EXPECT_FALSE(shown(pictureButton("takewin")));
    EXPECT_TRUE(timer("Timerwincounter")->isEnabled());
    EXPECT_TRUE(timer("timerwild")->isEnabled());
}

TEST_F(FreeSpinsTest, ElevenSpinsCostOneStakeAndEndWithTakeWin)
{
    // Ten auto-played presses; after the eleventh spin TAKE WIN waits and no timer restarts the play.
    const std::int32_t wager = mod.wager;
    const std::int32_t games = mod.games;
    trigger();
    QSignalSpy presses(play(1), &QAbstractButton::clicked);
    autoPlayLosingSpins(10);

    EXPECT_EQ(presses.count(), 10);
    EXPECT_EQ(fields().FreeSpinsPlayed, 11);
    EXPECT_EQ(spinsLeft(), "Freespins Completed          ");
    EXPECT_TRUE(shown(pictureButton("takewin")));
    EXPECT_TRUE(pictureButton("takewin")->isEnabled());
    EXPECT_TRUE(shown(pictureBox("LABLASTBET")));
    EXPECT_TRUE(shown(label("lbllast")));
    EXPECT_FALSE(shown(pictureBox("LABTHISWIN")));
    EXPECT_FALSE(shown(label("Lblcurrentwin")));
    EXPECT_FALSE(timer("Timerwincounter")->isEnabled());
    EXPECT_FALSE(timer("Timerrespin")->isEnabled());
    EXPECT_EQ(label("LABWIN")->caption(), "100");

    EXPECT_EQ(mod.bank, 10000 - 20);
    EXPECT_EQ(mod.wager, wager + 20);
    EXPECT_EQ(mod.games, games + 1);
    EXPECT_EQ(mod.total, 1000 + 100);
}

TEST_F(FreeSpinsTest, AutoPlayEmptiesTheSpinWinAndSpinsWithoutAClick)
{
    // The tick empties the current win, spins once at the series' bet without a click, and keeps the keyboard
    // off.
    trigger();
    window->winCountUp().Timerwincounter_Timer();
    EXPECT_EQ(label("Lblcurrentwin")->caption(), "100");
    fakes.sound.played.clear();
    script(stops::NinePairs);
    window->freeSpinSeries().Timerrespin_Timer();

    EXPECT_EQ(label("Lblcurrentwin")->caption(), "");
    EXPECT_EQ(fields().FreeSpinsPlayed, 2);
    EXPECT_EQ(fields().SpinWin, 4) << "no Map and no scatters: the multiplier is 1";
    EXPECT_EQ(fields().FreeSpinMultiplier, 1);
    EXPECT_TRUE(takePlayedSounds().empty()) << "no click, no reel sounds, no win sound";
    EXPECT_FALSE(timer("Timerrespin")->isEnabled());
    EXPECT_FALSE(keyPreview());
}

struct BetButtonCase {
    int button;
    std::int16_t bet;
};

void PrintTo(const BetButtonCase& c, std::ostream* os)
{
    *os << "bet " << c.bet;
}

class AutoPlayBetButtonTest : public FreeSpinsTest, public ::testing::WithParamInterface<BetButtonCase> {};

TEST_P(AutoPlayBetButtonTest, PressesAndFocusesTheButtonOfTheBet)
{
    // Every auto-played press goes to the current bet's button, and TAKE WIN gives it the focus.
    const BetButtonCase c = GetParam();
    trigger(c.button);
    ASSERT_EQ(fields().BetPerLine, c.bet);
    std::vector<std::unique_ptr<QSignalSpy>> presses;
    for (int i = 1; i <= 6; ++i)
        presses.push_back(std::make_unique<QSignalSpy>(play(i), &QAbstractButton::clicked));
    autoPlayLosingSpins(10);
    for (int i = 1; i <= 6; ++i)
        EXPECT_EQ(presses[static_cast<std::size_t>(i - 1)]->count(), i == c.button ? 10 : 0) << "play " << i;

    click(pictureButton("takewin"));
    EXPECT_EQ(window->focusWidget(), play(c.button));
}

INSTANTIATE_TEST_SUITE_P(Bets, AutoPlayBetButtonTest,
                         ::testing::Values(BetButtonCase{6, 20}, BetButtonCase{4, 5}, BetButtonCase{2, 2}));

TEST_F(FreeSpinsTest, TakeWinBanksTheSeriesAndGivesTheControlsBack)
{
    // A series total of 480 on a credit of 1000: banked, kept for DOUBLE UP, the base-game controls back.
    mod.bank = 1020; // the series keeps one stake
    trigger();
    autoPlayLosingSpins(10);
    ASSERT_EQ(mod.bank, 1000);
    fields().FreeSpinWin = 480;
    fakes.sound.played.clear();

    click(pictureButton("takewin"));

    EXPECT_EQ(takePlayedSounds(), (std::vector<QByteArray>{mod.ClickSound, wave(Sound::Win9)}));
    EXPECT_EQ(label("LABWIN")->caption(), "480");
    EXPECT_EQ(label("lblwin")->caption(), "$ 4.8");
    EXPECT_EQ(mod.bank, 1480);
    EXPECT_EQ(label("PANELBANK")->caption(), "1480");
    EXPECT_EQ(label("Lblcredit")->caption(), "$ 14.8");
    EXPECT_EQ(fields().TakenWin, 480);
    EXPECT_EQ(fields().FreeSpinWin, 0);
    EXPECT_EQ(fields().FreeSpinsAwarded, 0);
    EXPECT_EQ(fields().FreeSpinsPlayed, 0);
    EXPECT_FALSE(shown(label("spinsleft")));
    EXPECT_FALSE(shown(pictureButton("takewin")));
    for (int i = 1; i <= 6; ++i)
        EXPECT_TRUE(shown(play(i)) && play(i)->isEnabled()) << "play " << i;
    for (int i = 1; i <= 5; ++i)
        EXPECT_TRUE(shown(payline(i)) && payline(i)->isEnabled()) << "payline " << i;
    EXPECT_TRUE(shown(pictureButton("COINSIN")));
    EXPECT_TRUE(shown(pictureButton("doublebutton")));
    EXPECT_TRUE(pictureButton("doublebutton")->isEnabled());
    EXPECT_TRUE(keyPreview());
    EXPECT_TRUE(shown(pictureBox("LABLASTBET"))) << "left as the last spin set it";

    // The space bar spins again, as a paid spin at the current bet.
    script(stops::NoWin);
    QTest::keyClick(window.get(), Qt::Key_Space);
    EXPECT_EQ(mod.bank, 1480 - 20);
    EXPECT_EQ(fields().TakenWin, 0);
}

TEST_F(FreeSpinsTest, FreeSpinWithAWildOnItsRunIsMultiplied)
{
    // The draw of x3 stands for a Map on the paid runs: 16 x 3 counted into the series, the badge from
    // image 17.
    trigger();
    autoPlay(stops::WildOnPaidRuns, {MultiplierOfThree});
    EXPECT_EQ(fields().FreeSpinMultiplier, 3);
    EXPECT_EQ(fields().SpinWin, 48);
    EXPECT_EQ(fields().BadgeFrame, 17);
    EXPECT_EQ(label("LABWIN")->caption(), "148");
    EXPECT_EQ(mod.total, 1000 + 100 + 48);
    EXPECT_TRUE(timer("timerwild")->isEnabled());
}

TEST_F(FreeSpinsTest, WildWithItsBadgeAnimatesInTheSeries)
{
    // x3 with the Map in cell 5: wild frames 1, 2, 3, ... with the badges 13 to 16 drawn over them, the box
    // shown.
    trigger();
    autoPlay(stops::WildOnPaidRuns, {MultiplierOfThree});
    timer("timerwild")->setEnabled(false); // ticks come from the test
    const int badges[] = {13, 14, 15, 16, 13};
    for (int tick = 0; tick < 5; ++tick) {
        window->symbolAnimations().timerwild_Timer();
        const QImage expected = window->reels().ImageList2().overlay(tick + 1, badges[tick]).toImage();
        EXPECT_EQ(flasher(5)->picture().toImage(), expected) << "tick " << tick + 1;
        EXPECT_TRUE(shown(flasher(5)));
    }
    EXPECT_EQ(fields().BadgeLastFrame, 16);
}

TEST_F(FreeSpinsTest, UnmultipliedFreeSpinShowsNoBadge)
{
    // A Map off the paid runs sets the drawn x3 back to 1, a Map without a win draws nothing: the wild's box
    // stays hidden.
    trigger();
    for (const auto& stops : {free_stops::WildBeyondPaidRuns, free_stops::WildWithoutAWin}) {
        autoPlay(stops, {MultiplierOfThree});
        EXPECT_EQ(fields().FreeSpinMultiplier, 1);
        EXPECT_EQ(fields().BadgeFrame, 17);
        timer("timerwild")->setEnabled(false);
        window->symbolAnimations().timerwild_Timer();
        EXPECT_FALSE(shown(flasher(10)));
        EXPECT_EQ(fields().FreeWildFrame, 0);
    }
    EXPECT_EQ(label("LABWIN")->caption(), "104") << "the pairs counted once";
}

TEST_F(FreeSpinsTest, RockAndWildAnimateInTheBaseGame)
{
    // A Rock in cell 1 and the Map in cell 5: Rock frames from 2, wrapping after 12; wild frames from 1; both
    // shown.
    spin(1, free_stops::RockAndMap);
    ASSERT_TRUE(timer("Timer2")->isEnabled());
    ASSERT_TRUE(timer("Timer4")->isEnabled());
    timer("Timer2")->setEnabled(false);
    timer("Timer4")->setEnabled(false);

    const int rockFrames[] = {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 1};
    for (const int frame : rockFrames) {
        window->symbolAnimations().Timer2_Timer();
        EXPECT_EQ(flasher(1)->picture().toImage(), window->reels().ImageList1().picture(frame).toImage())
            << "frame " << frame;
    }
    EXPECT_TRUE(shown(flasher(1)));

    window->symbolAnimations().Timer4_Timer();
    EXPECT_EQ(flasher(5)->picture().toImage(), window->reels().ImageList2().picture(1).toImage());
    EXPECT_TRUE(shown(flasher(5)));
}

TEST_F(FreeSpinsTest, LoneWildIsSeenOnlyWherePresented)
{
    // A lone Map on paid runs: its box gets the wild frames but stays hidden until the payline presentation
    // shows it.
    spin(1, stops::WildOnPaidRuns);
    ASSERT_TRUE(timer("Timer4")->isEnabled());
    timer("Timer4")->setEnabled(false);
    window->symbolAnimations().Timer4_Timer();
    window->symbolAnimations().Timer4_Timer();
    EXPECT_EQ(flasher(5)->picture().toImage(), window->reels().ImageList2().picture(2).toImage());
    EXPECT_FALSE(shown(flasher(5)));
}

} // namespace
