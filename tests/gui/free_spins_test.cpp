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

/// Stops with known outcomes at 1 coin on 20 paylines.
namespace free_stops {
/// Four scatters (Rocks on reels 1, 3 and 5, the Map of reel 2 in cell 5), no line win: pays 200.
constexpr std::array<int, 5> FourScatters{1, 1, 1, 1, 7};
/// Three scatters (a Rock in cell 1, the Map in cell 5, a Rock in cell 7), no line win: pays 100.
constexpr std::array<int, 5> ThreeScattersWithAMap{1, 1, 1, 1, 1};
/// Paying runs through the Map of reel 2 in cell 5, no Rock: pays 16.
constexpr std::array<int, 5> WildOnPaidRuns{2, 1, 2, 1, 1};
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

bool shown(const QWidget* control)
{
    return control->isVisibleTo(control->parentWidget());
}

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
        ASSERT_EQ(window->FreeSpinsAwarded, 11);
    }

    void script(const std::array<int, 5>& stops)
    {
        fakes.random.pushStops(stops[0], stops[1], stops[2], stops[3], stops[4]);
    }

    /// Ends the running count-up, then lets the auto-play tick press the next
    /// free spin at `stops`, after which come the other draws (multiplier,
    /// payout control, music), 0 where none is given.
    void autoPlay(const std::array<int, 5>& stops, std::initializer_list<double> draws = {})
    {
        ASSERT_TRUE(window->Timerwincounter->isEnabled());
        window->Timerwincounter_Timer();
        ASSERT_TRUE(window->Timerrespin->isEnabled());
        script(stops);
        fakes.random.push(draws);
        window->Timerrespin_Timer();
    }

    /// Free spins that win nothing.
    void autoPlayLosingSpins(int count)
    {
        for (int i = 0; i < count; ++i)
            autoPlay(stops::NoWin);
    }

    QString spinsLeft() const { return window->spinsleft->caption(); }
};

TEST_F(FreeSpinsTest, ThreeScattersFromTheBaseGameStartASeries)
{
    // The award: its sound, a second's pause, the music looping; the controls hidden, the trigger win counted
    // into the series.
    spin(1, stops::ThreeRocks);

    const auto& played = fakes.sound.played;
    ASSERT_GE(played.size(), 2u);
    EXPECT_EQ(played[played.size() - 2].wave, window->FreeSpinSound);
    EXPECT_FALSE(played[played.size() - 2].loop);
    EXPECT_EQ(played.back().wave, window->FreeSpinMusic1);
    EXPECT_TRUE(played.back().loop);
    EXPECT_EQ(fakes.events.sleeps.back(), 1000);

    EXPECT_EQ(window->FreeSpinsAwarded, 11);
    EXPECT_EQ(window->FreeSpinsPlayed, 1);
    EXPECT_TRUE(shown(window->spinsleft));
    EXPECT_EQ(spinsLeft(), "     Freespins Remaining  10");
    EXPECT_EQ(window->LABWIN->caption(), "100");
    EXPECT_EQ(window->lblwin->caption(), "$ 1");
    EXPECT_EQ(mod.bank, 10000) << "the stake is given back";
    EXPECT_EQ(window->PANELBANK->caption(), "9980") << "the credit labels wait for TAKE WIN";

    for (int i = 1; i <= 6; ++i)
        EXPECT_FALSE(shown(window->play(i))) << "play " << i;
    for (int i = 1; i <= 5; ++i)
        EXPECT_FALSE(shown(window->payline(i))) << "payline " << i;
    EXPECT_FALSE(shown(window->COINSIN));
    EXPECT_FALSE(shown(window->doublebutton));
    EXPECT_FALSE(window->doublebutton->isEnabled());
    EXPECT_FALSE(window->KeyPreview);
    EXPECT_FALSE(shown(window->LABLASTBET));
    EXPECT_FALSE(shown(window->lbllast));
    EXPECT_TRUE(shown(window->LABTHISWIN));
    EXPECT_TRUE(shown(window->Lblcurrentwin));

    // The trigger spin's own paylines are not presented; the count-up leads to the auto-play.
    EXPECT_TRUE(window->Timer2->isEnabled());
    EXPECT_FALSE(window->Timer1->isEnabled());
    EXPECT_FALSE(window->timerwild->isEnabled());
    EXPECT_TRUE(window->Timerwincounter->isEnabled());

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
    click(window->play(1));
    EXPECT_EQ(fakes.sound.played.back().wave, window->FreeSpinMusic2);
    EXPECT_TRUE(fakes.sound.played.back().loop);
}

TEST_F(FreeSpinsTest, TriggerWithAMapAnimatesTheBaseGameWild)
{
    // Both counters are 0 at a trigger from the base game: only the base-game wild animation starts.
    spin(1, free_stops::ThreeScattersWithAMap);
    ASSERT_EQ(window->FreeSpinsAwarded, 11);
    EXPECT_TRUE(window->Timer4->isEnabled());
    EXPECT_TRUE(window->Timer2->isEnabled());
    EXPECT_FALSE(window->timerwild->isEnabled());
    EXPECT_FALSE(window->Timer1->isEnabled());
    EXPECT_EQ(window->CurLine, 21);
}

TEST_F(FreeSpinsTest, VoidedTriggerAwardsNothing)
{
    // With the return above 98% three scatters are voided; only the accepted redraw counts.
    mod.total = 200000;
    script(stops::ThreeRocks);
    spin(1, stops::NoWin);
    EXPECT_EQ(window->FreeSpinsAwarded, 0);
    EXPECT_EQ(mod.bank, 10000 - 20);
    for (const QByteArray& sound : takePlayedSounds())
        EXPECT_NE(sound, window->FreeSpinSound);
    EXPECT_EQ(spinsLeft(), "");
    EXPECT_TRUE(shown(window->play(1)));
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
    EXPECT_EQ(window->SpinWin, 2000) << "four scatters with a Map: 200 x 10";
    EXPECT_EQ(window->LABWIN->caption(), "2100");
    EXPECT_TRUE(window->timerwild->isEnabled());
    EXPECT_FALSE(window->Timer4->isEnabled());
}

TEST_F(FreeSpinsTest, RetriggerOnTheLastSpinKeepsTheSeriesRunning)
{
    // Three Rocks on the eleventh spin add eleven more instead of ending; every payline passes the wild test.
    trigger();
    autoPlayLosingSpins(9);
    ASSERT_EQ(spinsLeft(), "     Freespins Remaining  1");
    autoPlay(stops::ThreeRocks);
    EXPECT_EQ(spinsLeft(), "     Freespins Remaining  11");
    EXPECT_FALSE(shown(window->takewin));
    EXPECT_TRUE(window->Timerwincounter->isEnabled());
    EXPECT_TRUE(window->timerwild->isEnabled());
}

TEST_F(FreeSpinsTest, ElevenSpinsCostOneStakeAndEndWithTakeWin)
{
    // Ten auto-played presses; after the eleventh spin TAKE WIN waits and no timer restarts the play.
    const std::int32_t wager = mod.wager;
    const std::int32_t games = mod.games;
    trigger();
    QSignalSpy presses(window->play(1), &QAbstractButton::clicked);
    autoPlayLosingSpins(10);

    EXPECT_EQ(presses.count(), 10);
    EXPECT_EQ(window->FreeSpinsPlayed, 11);
    EXPECT_EQ(spinsLeft(), "Freespins Completed          ");
    EXPECT_TRUE(shown(window->takewin));
    EXPECT_TRUE(window->takewin->isEnabled());
    EXPECT_TRUE(shown(window->LABLASTBET));
    EXPECT_TRUE(shown(window->lbllast));
    EXPECT_FALSE(shown(window->LABTHISWIN));
    EXPECT_FALSE(shown(window->Lblcurrentwin));
    EXPECT_FALSE(window->Timerwincounter->isEnabled());
    EXPECT_FALSE(window->Timerrespin->isEnabled());
    EXPECT_EQ(window->LABWIN->caption(), "100");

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
    window->Timerwincounter_Timer();
    EXPECT_EQ(window->Lblcurrentwin->caption(), "100");
    fakes.sound.played.clear();
    script(stops::NinePairs);
    window->Timerrespin_Timer();

    EXPECT_EQ(window->Lblcurrentwin->caption(), "");
    EXPECT_EQ(window->FreeSpinsPlayed, 2);
    EXPECT_EQ(window->SpinWin, 4) << "no Map and no scatters: the multiplier is 1";
    EXPECT_EQ(window->FreeSpinMultiplier, 1);
    EXPECT_TRUE(takePlayedSounds().empty()) << "no click, no reel sounds, no win sound";
    EXPECT_FALSE(window->Timerrespin->isEnabled());
    EXPECT_FALSE(window->KeyPreview);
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
    ASSERT_EQ(window->BetPerLine, c.bet);
    std::vector<std::unique_ptr<QSignalSpy>> presses;
    for (int i = 1; i <= 6; ++i)
        presses.push_back(std::make_unique<QSignalSpy>(window->play(i), &QAbstractButton::clicked));
    autoPlayLosingSpins(10);
    for (int i = 1; i <= 6; ++i)
        EXPECT_EQ(presses[static_cast<std::size_t>(i - 1)]->count(), i == c.button ? 10 : 0) << "play " << i;

    click(window->takewin);
    EXPECT_EQ(window->focusWidget(), window->play(c.button));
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
    window->FreeSpinWin = 480;
    fakes.sound.played.clear();

    click(window->takewin);

    EXPECT_EQ(takePlayedSounds(), (std::vector<QByteArray>{mod.ClickSound, window->WinSound9}));
    EXPECT_EQ(window->LABWIN->caption(), "480");
    EXPECT_EQ(window->lblwin->caption(), "$ 4.8");
    EXPECT_EQ(mod.bank, 1480);
    EXPECT_EQ(window->PANELBANK->caption(), "1480");
    EXPECT_EQ(window->Lblcredit->caption(), "$ 14.8");
    EXPECT_EQ(window->TakenWin, 480);
    EXPECT_EQ(window->FreeSpinWin, 0);
    EXPECT_EQ(window->FreeSpinsAwarded, 0);
    EXPECT_EQ(window->FreeSpinsPlayed, 0);
    EXPECT_FALSE(shown(window->spinsleft));
    EXPECT_FALSE(shown(window->takewin));
    for (int i = 1; i <= 6; ++i)
        EXPECT_TRUE(shown(window->play(i)) && window->play(i)->isEnabled()) << "play " << i;
    for (int i = 1; i <= 5; ++i)
        EXPECT_TRUE(shown(window->payline(i)) && window->payline(i)->isEnabled()) << "payline " << i;
    EXPECT_TRUE(shown(window->COINSIN));
    EXPECT_TRUE(shown(window->doublebutton));
    EXPECT_TRUE(window->doublebutton->isEnabled());
    EXPECT_TRUE(window->KeyPreview);
    EXPECT_TRUE(shown(window->LABLASTBET)) << "left as the last spin set it";

    // The space bar spins again, as a paid spin at the current bet.
    script(stops::NoWin);
    QTest::keyClick(window.get(), Qt::Key_Space);
    EXPECT_EQ(mod.bank, 1480 - 20);
    EXPECT_EQ(window->TakenWin, 0);
}

TEST_F(FreeSpinsTest, FreeSpinWithAWildOnItsRunIsMultiplied)
{
    // The draw of x3 stands for a Map on the paid runs: 16 x 3 counted into the series, the badge from
    // image 17.
    trigger();
    autoPlay(free_stops::WildOnPaidRuns, {MultiplierOfThree});
    EXPECT_EQ(window->FreeSpinMultiplier, 3);
    EXPECT_EQ(window->SpinWin, 48);
    EXPECT_EQ(window->BadgeFrame, 17);
    EXPECT_EQ(window->LABWIN->caption(), "148");
    EXPECT_EQ(mod.total, 1000 + 100 + 48);
    EXPECT_TRUE(window->timerwild->isEnabled());
}

TEST_F(FreeSpinsTest, WildWithItsBadgeAnimatesInTheSeries)
{
    // x3 with the Map in cell 5: wild frames 1, 2, 3, ... with the badges 13 to 16 drawn over them, the box
    // shown.
    trigger();
    autoPlay(free_stops::WildOnPaidRuns, {MultiplierOfThree});
    window->timerwild->setEnabled(false); // ticks come from the test
    const int badges[] = {13, 14, 15, 16, 13};
    for (int tick = 0; tick < 5; ++tick) {
        window->timerwild_Timer();
        const QImage expected = window->ImageList2.overlay(tick + 1, badges[tick]).toImage();
        EXPECT_EQ(window->flasher(5)->picture().toImage(), expected) << "tick " << tick + 1;
        EXPECT_TRUE(shown(window->flasher(5)));
    }
    EXPECT_EQ(window->BadgeLastFrame, 16);
}

TEST_F(FreeSpinsTest, UnmultipliedFreeSpinShowsNoBadge)
{
    // A Map off the paid runs sets the drawn x3 back to 1, a Map without a win draws nothing: the wild's box
    // stays hidden.
    trigger();
    for (const auto& stops : {free_stops::WildBeyondPaidRuns, free_stops::WildWithoutAWin}) {
        autoPlay(stops, {MultiplierOfThree});
        EXPECT_EQ(window->FreeSpinMultiplier, 1);
        EXPECT_EQ(window->BadgeFrame, 17);
        window->timerwild->setEnabled(false);
        window->timerwild_Timer();
        EXPECT_FALSE(shown(window->flasher(10)));
        EXPECT_EQ(window->FreeWildFrame, 0);
    }
    EXPECT_EQ(window->LABWIN->caption(), "104") << "the pairs counted once";
}

TEST_F(FreeSpinsTest, RockAndWildAnimateInTheBaseGame)
{
    // A Rock in cell 1 and the Map in cell 5: Rock frames from 2, wrapping after 12; wild frames from 1; both
    // shown.
    spin(1, free_stops::RockAndMap);
    ASSERT_TRUE(window->Timer2->isEnabled());
    ASSERT_TRUE(window->Timer4->isEnabled());
    window->Timer2->setEnabled(false);
    window->Timer4->setEnabled(false);

    const int rockFrames[] = {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 1};
    for (const int frame : rockFrames) {
        window->Timer2_Timer();
        EXPECT_EQ(window->flasher(1)->picture().toImage(), window->ImageList1.picture(frame).toImage())
            << "frame " << frame;
    }
    EXPECT_TRUE(shown(window->flasher(1)));

    window->Timer4_Timer();
    EXPECT_EQ(window->flasher(5)->picture().toImage(), window->ImageList2.picture(1).toImage());
    EXPECT_TRUE(shown(window->flasher(5)));
}

TEST_F(FreeSpinsTest, LoneWildIsSeenOnlyWherePresented)
{
    // A lone Map on paid runs: its box gets the wild frames but stays hidden until the payline presentation
    // shows it.
    spin(1, free_stops::WildOnPaidRuns);
    ASSERT_TRUE(window->Timer4->isEnabled());
    window->Timer4->setEnabled(false);
    window->Timer4_Timer();
    window->Timer4_Timer();
    EXPECT_EQ(window->flasher(5)->picture().toImage(), window->ImageList2.picture(2).toImage());
    EXPECT_FALSE(shown(window->flasher(5)));
}

} // namespace
