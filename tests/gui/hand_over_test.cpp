// A kept spin on the cabinet: the reels stop, the win is handed over.

#include "cabinet_fixture.h"
#include "spin_stops.h"

#include "engine/reel_stop_animation.h"
#include "platform/image_control.h"
#include "platform/interval_timer.h"
#include "platform/label.h"

namespace {

class HandOverTest : public CabinetFixture {
protected:
    void SetUp() override
    {
        CabinetFixture::SetUp();
        startGame();
        mod.bank = 10000;
        fakes.sound.played.clear();
    }
};

TEST_F(HandOverTest, SpinWithoutAWinShowsNoWin)
{
    // No win: "No Win", no win sound, no count-up, DOUBLE UP stays withdrawn, the credit less the stake.
    spin(1, stops::NoWin);

    EXPECT_EQ(window->LABWIN->caption(), "No Win");
    EXPECT_FALSE(window->Timerwincounter->isEnabled());
    EXPECT_FALSE(window->Timer1->isEnabled());
    EXPECT_FALSE(window->doublebutton->isEnabled());
    EXPECT_EQ(window->WinStep, 0);
    EXPECT_EQ(window->PANELBANK->caption(), "9980");
    EXPECT_EQ(window->Lblcredit->caption(), "$ 99.8");
    const auto sounds = takePlayedSounds();
    for (std::size_t i = 1; i < sounds.size(); ++i) // after the click, only reel-stop sounds
        EXPECT_EQ(sounds[i], window->ReelStopSound);
}

TEST_F(HandOverTest, WinningSpinIsCreditedPresentedAndOfferedToDoubleUp)
{
    // A win goes into the credit, starts the presentation and the count-up, and enables DOUBLE UP.
    spin(1, stops::NinePairs);

    EXPECT_EQ(window->SpinWin, 4);
    EXPECT_EQ(mod.bank, 10000 - 20 + 4);
    EXPECT_TRUE(window->Timer1->isEnabled());
    EXPECT_TRUE(window->Timerwincounter->isEnabled());
    EXPECT_TRUE(window->doublebutton->isEnabled());
    EXPECT_EQ(window->CurLine, 21);
    // Until the count-up completes the credit labels show the credit after the stake.
    EXPECT_EQ(window->PANELBANK->caption(), "9980");
}

TEST_F(HandOverTest, NextSpinWithdrawsDoubleUp)
{
    // DOUBLE UP is offered only until the next spin starts.
    spin(1, stops::NinePairs);
    ASSERT_TRUE(window->doublebutton->isEnabled());
    spin(1, stops::NoWin);
    EXPECT_FALSE(window->doublebutton->isEnabled());
    EXPECT_TRUE(window->doublebutton->isVisible());
}

struct WinSoundCase {
    int betButton;
    int win;
    int winSound;
};

void PrintTo(const WinSoundCase& c, std::ostream* os)
{
    *os << "win " << c.win;
}

class WinSoundTest : public HandOverTest, public ::testing::WithParamInterface<WinSoundCase> {};

TEST_P(WinSoundTest, PlaysTheSoundOfTheWinBracket)
{
    // Two Nine pairs pay 4 x the bet; each bet lands the win in its bracket's sound.
    const WinSoundCase c = GetParam();
    spin(c.betButton, stops::NinePairs);
    ASSERT_EQ(window->SpinWin, c.win);
    const QByteArray* expected[] = {nullptr,
                                    &window->WinSound1,
                                    &window->WinSound2,
                                    &window->WinSound3,
                                    &window->WinSound4,
                                    &window->WinSound5,
                                    &window->WinSound6};
    const auto sounds = takePlayedSounds();
    ASSERT_FALSE(sounds.empty());
    EXPECT_EQ(sounds.back(), *expected[c.winSound]);
    EXPECT_FALSE(sounds.back().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Brackets, WinSoundTest,
                         ::testing::Values(WinSoundCase{1, 4, 1}, WinSoundCase{2, 8, 2},
                                           WinSoundCase{3, 12, 3}, WinSoundCase{4, 20, 3},
                                           WinSoundCase{5, 40, 3}, WinSoundCase{6, 80, 6}));

TEST_F(HandOverTest, ReelsRunAndRestExactlyAtTheirStops)
{
    // The strips end at -stop x 1500 twips, after pauses that follow the reel speed.
    mod.reelspeed = 10;
    spin(1, {22, 5, 2, 14, 5});

    const int expectedTops[] = {-33000, -7500, -3000, -21000, -7500};
    for (int r = 1; r <= 5; ++r)
        EXPECT_EQ(window->reelStrip(r)->topTwips(), expectedTops[r - 1]) << "reel " << r;

    std::vector<int> pauses;
    for (const auto& step : engine::reelStopAnimation({0, -33000, -7500, -3000, -21000, -7500}, 10))
        if (step.kind == engine::ReelStopStep::Kind::Frame)
            pauses.push_back(step.frame.pauseMs);
    EXPECT_EQ(fakes.events.sleeps, pauses);
}

TEST_F(HandOverTest, SpecialSymbolsLandWithTheirSounds)
{
    // Rocks on reels 1, 3 and 5: each reel's stop sound, then the landed sound where the rule holds.
    mod.wager = 100000; // a low return, so the payout control lets three scatters through on r = 1
    spin(1, stops::ThreeRocks);
    const auto sounds = takePlayedSounds();
    ASSERT_GE(sounds.size(), 9u);
    const std::vector<QByteArray> expected{
        mod.ClickSound,        window->ReelStopSound, window->LandedSound1,
        window->ReelStopSound, window->ReelStopSound, window->LandedSound3,
        window->ReelStopSound, window->ReelStopSound, window->LandedSound5};
    EXPECT_EQ(std::vector<QByteArray>(sounds.begin(), sounds.begin() + 9), expected);
}

} // namespace
