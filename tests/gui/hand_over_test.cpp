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

    EXPECT_EQ(label("LABWIN")->caption(), "No Win");
    EXPECT_FALSE(timer("Timerwincounter")->isEnabled());
    EXPECT_FALSE(timer("Timer1")->isEnabled());
    EXPECT_FALSE(pictureButton("doublebutton")->isEnabled());
    EXPECT_EQ(fields().WinStep, 0);
    EXPECT_EQ(label("PANELBANK")->caption(), "9980");
    EXPECT_EQ(label("Lblcredit")->caption(), "$ 99.8");
    const auto sounds = takePlayedSounds();
    for (std::size_t i = 1; i < sounds.size(); ++i) // after the click, only reel-stop sounds
        EXPECT_EQ(sounds[i], wave(Sound::ReelStop));
}

TEST_F(HandOverTest, WinningSpinIsCreditedPresentedAndOfferedToDoubleUp)
{
    // A win goes into the credit, starts the presentation and the count-up, and enables DOUBLE UP.
    spin(1, stops::NinePairs);

    EXPECT_EQ(fields().SpinWin, 4);
    EXPECT_EQ(mod.bank, 10000 - 20 + 4);
    EXPECT_TRUE(timer("Timer1")->isEnabled());
    EXPECT_TRUE(timer("Timerwincounter")->isEnabled());
    EXPECT_TRUE(pictureButton("doublebutton")->isEnabled());
    EXPECT_EQ(fields().CurLine, 21);
    // Until the count-up completes the credit labels show the credit after the stake.
    EXPECT_EQ(label("PANELBANK")->caption(), "9980");
}

TEST_F(HandOverTest, NextSpinWithdrawsDoubleUp)
{
    // DOUBLE UP is offered only until the next spin starts.
    spin(1, stops::NinePairs);
    ASSERT_TRUE(pictureButton("doublebutton")->isEnabled());
    spin(1, stops::NoWin);
    EXPECT_FALSE(pictureButton("doublebutton")->isEnabled());
    EXPECT_TRUE(pictureButton("doublebutton")->isVisible());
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
    ASSERT_EQ(fields().SpinWin, c.win);
    const QByteArray* expected[] = {nullptr,
                                    &wave(Sound::Win1),
                                    &wave(Sound::Win2),
                                    &wave(Sound::Win3),
                                    &wave(Sound::Win4),
                                    &wave(Sound::Win5),
                                    &wave(Sound::Win6)};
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
        EXPECT_EQ(find<platform::ImageControl>(QStringLiteral("reel%1").arg(r))->topTwips(),
                  expectedTops[r - 1])
            << "reel " << r;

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
        mod.ClickSound,        wave(Sound::ReelStop), wave(Sound::Landed1),
        wave(Sound::ReelStop), wave(Sound::ReelStop), wave(Sound::Landed3),
        wave(Sound::ReelStop), wave(Sound::ReelStop), wave(Sound::Landed5)};
    EXPECT_EQ(std::vector<QByteArray>(sounds.begin(), sounds.begin() + 9), expected);
}

} // namespace
