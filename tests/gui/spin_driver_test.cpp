// The spin driver on the cabinet: the credit test, the lock, the void.

#include "cabinet_fixture.h"
#include "spin_stops.h"

#include "platform/label.h"
#include "platform/panel.h"

#include <QAction>

namespace {

class SpinDriverTest : public CabinetFixture {
protected:
    void SetUp() override
    {
        CabinetFixture::SetUp();
        startGame();
        fakes.sound.played.clear();
    }
    std::vector<platform::PictureButton*> spinControls() const
    {
        std::vector<platform::PictureButton*> controls{pictureButton("COINSIN")};
        for (int i = 1; i <= 6; ++i)
            controls.push_back(play(i));
        for (int i = 1; i <= 5; ++i)
            controls.push_back(payline(i));
        return controls;
    }
};

TEST_F(SpinDriverTest, StakeEqualToTheCreditIsAccepted)
{
    // A stake of exactly the credit spins and takes the whole credit.
    mod.bank = 20;
    spin(1, stops::NoWin);

    EXPECT_EQ(mod.bank, 0);
    EXPECT_EQ(mod.games, 1);
    EXPECT_EQ(mod.wager, 20);
    EXPECT_FALSE(panel("pannomoney")->isVisible());
    EXPECT_EQ(label("lbllast")->caption(), "20");
    EXPECT_EQ(label("LABWIN")->caption(), "No Win");
}

TEST_F(SpinDriverTest, StakeAboveTheCreditIsRefused)
{
    // One coin short: the no-credit sound and panel, COINS enabled, nothing charged or drawn.
    mod.bank = 19;
    pictureButton("COINSIN")->setEnabled(false);
    click(play(1));

    EXPECT_EQ(mod.bank, 19);
    EXPECT_EQ(mod.games, 0);
    EXPECT_EQ(fakes.random.draws, 0);
    EXPECT_TRUE(panel("pannomoney")->isVisible());
    EXPECT_TRUE(pictureButton("COINSIN")->isEnabled());
    const auto sounds = takePlayedSounds();
    ASSERT_EQ(sounds.size(), 2u);
    EXPECT_EQ(sounds[0], mod.ClickSound);
    EXPECT_EQ(sounds[1], wave(Sound::NoMoney));
}

TEST_F(SpinDriverTest, RefusedPressStillChoosesTheBet)
{
    // BET 10 refused for lack of credit leaves 10 chosen, so the space bar then presses BET 10.
    mod.bank = 100;
    click(play(5));
    EXPECT_EQ(fields().BetPerLine, 10);

    mod.bank = 200;
    fakes.random.pushStops({2, 10, 2, 1, 1});
    QTest::keyClick(window.get(), Qt::Key_Space);
    EXPECT_EQ(mod.wager, 200);
    EXPECT_EQ(mod.bank, 0);
}

TEST_F(SpinDriverTest, ControlsAreLockedDuringTheSpinAndUnlockedAfter)
{
    // Every frame of the reel-stop animation sees the spin controls disabled.
    mod.bank = 1000;
    int framesSeen = 0;
    fakes.events.onSleep = [&](int) {
        ++framesSeen;
        for (auto* control : spinControls())
            EXPECT_FALSE(control->isEnabled()) << control->objectName().toStdString();
    };
    spin(2, stops::NinePairs);
    fakes.events.onSleep = nullptr;

    EXPECT_GT(framesSeen, 0);
    for (auto* control : spinControls())
        EXPECT_TRUE(control->isEnabled()) << control->objectName().toStdString();
}

TEST_F(SpinDriverTest, VoidedSpinLeavesOnlyTheAcceptedSpinInTheRecord)
{
    // Above a 98% return three scatters are voided; the redraw is the only spin counted.
    mod.bank = 5000;
    mod.total = 9900;
    mod.wager = 10000;
    mod.games = 50;
    fakes.random.pushStops({1, 5, 1, 1, 9}); // three Rocks: voided
    spin(1, stops::NinePairs);               // the redraw: two Nine pairs, 4 coins

    EXPECT_EQ(fields().SpinWin, 4);
    EXPECT_EQ(mod.bank, 5000 - 20 + 4);
    EXPECT_EQ(mod.wager, 10000 + 20);
    EXPECT_EQ(mod.total, 9900 + 4);
    EXPECT_EQ(mod.games, 51);
    EXPECT_EQ(fields().ScatterCount, 0);
    EXPECT_EQ(fields().Reel1Stop, 2);
    EXPECT_EQ(fields().WinCount(3), 2);
    EXPECT_EQ(fields().WinCount(7), 2);
    EXPECT_EQ(fakes.random.remaining(), 0u);
}

} // namespace

namespace {

TEST_F(SpinDriverTest, MenuChosenDuringASpinActsAfterIt)
{
    // Quick Credit chosen while the reels run changes the credit only once the spin has ended.
    mod.bank = 1000;
    bool chosen = false;
    std::int32_t bankDuringSpin = 0;
    fakes.events.onSleep = [&](int) {
        if (!chosen) {
            chosen = true;
            menuItem("mnuquickcredit")->trigger();
        }
        bankDuringSpin = mod.bank;
    };
    spin(1, stops::NoWin);
    fakes.events.onSleep = nullptr;
    runEventLoopOnce();

    EXPECT_EQ(bankDuringSpin, 980);
    EXPECT_EQ(mod.bank, 5980);
    EXPECT_EQ(mod.amountinvested, 5000);
}

} // namespace
