// Coins, quick credit, the line buttons and the space bar on the cabinet.

#include "cabinet_fixture.h"
#include "spin_stops.h"

#include "platform/image_control.h"
#include "platform/label.h"
#include "platform/panel.h"
#include "platform/picture_box.h"

#include <limits>

namespace {

class CreditKeyboardTest : public CabinetFixture {
protected:
    void SetUp() override
    {
        CabinetFixture::SetUp();
        startGame();
        fakes.sound.played.clear();
    }
    void pressKey(Qt::Key key) { QTest::keyClick(window.get(), key); }
};

TEST_F(CreditKeyboardTest, CoinsAddTwentyAndShowTheCredit)
{
    // COINS adds 20 coins to the credit and to the coins put in, without a click, and hides the no-credit
    // panel.
    mod.bank = 130;
    panel("pannomoney")->show();
    window->spinControls().setKeyPreview(false);
    click(pictureButton("COINSIN"));
    EXPECT_EQ(mod.bank, 150);
    EXPECT_EQ(mod.amountinvested, 20);
    EXPECT_EQ(label("PANELBANK")->caption(), "150");
    EXPECT_EQ(label("Lblcredit")->caption(), "$ 1.5");
    EXPECT_FALSE(panel("pannomoney")->isVisible());
    EXPECT_TRUE(keyPreview());
    EXPECT_TRUE(fakes.sound.played.empty());
}

TEST_F(CreditKeyboardTest, CountsThatWouldPassThe32BitRangeAreSkipped)
{
    // Near the 32-bit limit COINS leaves the credit and the coins put in as they were.
    constexpr std::int32_t top = std::numeric_limits<std::int32_t>::max();
    mod.bank = top - 10;
    mod.amountinvested = top - 5;
    click(pictureButton("COINSIN"));
    EXPECT_EQ(mod.bank, top - 10);
    EXPECT_EQ(mod.amountinvested, top - 5);
}

struct QuickCreditCase {
    std::int32_t bank;
    std::int32_t bankAfter;
    std::int32_t investedAfter;
    bool limitMessage;
};

void PrintTo(const QuickCreditCase& c, std::ostream* os)
{
    *os << "credit " << c.bank;
}

class QuickCreditTest : public CreditKeyboardTest, public ::testing::WithParamInterface<QuickCreditCase> {};

TEST_P(QuickCreditTest, GrantsUpToTheLimit)
{
    // Quick Credit adds 5000 while the credit stays within 50000, otherwise says so and changes nothing.
    const QuickCreditCase c = GetParam();
    mod.bank = c.bank;
    const QString shownBefore = label("PANELBANK")->caption();
    menuItem("mnuquickcredit")->trigger();
    EXPECT_EQ(mod.bank, c.bankAfter);
    EXPECT_EQ(mod.amountinvested, c.investedAfter);
    ASSERT_EQ(fakes.messages.shown.size(), c.limitMessage ? 1u : 0u);
    if (c.limitMessage) {
        EXPECT_EQ(fakes.messages.shown[0].title, "Slots_Vantry");
        EXPECT_EQ(fakes.messages.shown[0].style, platform::MessageBoxStyle::InformationOk);
        EXPECT_EQ(
            fakes.messages.shown[0].prompt,
            "Sorry... You've reached the limit, \rPlease lose some more first\r(Shouldn't take long !!!)");
    }
    // A refused credit leaves the display as it was.
    EXPECT_EQ(label("PANELBANK")->caption(), c.limitMessage ? shownBefore : QString::number(c.bankAfter));
}

INSTANTIATE_TEST_SUITE_P(Limit, QuickCreditTest,
                         ::testing::Values(QuickCreditCase{0, 5000, 5000, false},
                                           QuickCreditCase{45000, 50000, 5000, false},
                                           QuickCreditCase{45001, 45001, 0, true},
                                           QuickCreditCase{std::numeric_limits<std::int32_t>::max() - 1,
                                                           std::numeric_limits<std::int32_t>::max() - 1, 0,
                                                           true}));

TEST_F(CreditKeyboardTest, QuickCreditDoesNothingDuringAFreeSpinSeries)
{
    // In a series Quick Credit does nothing at all, not even the click.
    fields().FreeSpinsAwarded = 11;
    menuItem("mnuquickcredit")->trigger();
    EXPECT_EQ(mod.bank, 0);
    EXPECT_TRUE(fakes.sound.played.empty());
}

TEST_F(CreditKeyboardTest, LineButtonsLightThePlayedBadges)
{
    // One line lights badge 1 and shows 2 to 20 unlit; twenty light them all; the cell highlights go.
    flasher(7)->show();
    click(payline(1));
    EXPECT_EQ(fields().NumLines, 1);
    EXPECT_EQ(l(1)->picture().toImage(), window->reels().linepics().picture(1).toImage());
    for (int k = 2; k <= 20; ++k)
        EXPECT_EQ(l(k)->picture().toImage(), window->reels().linepics().picture(k + 20).toImage()) << k;
    EXPECT_FALSE(flasher(7)->isVisibleTo(pictureBox("Picture3")));
    EXPECT_GT(fields().FlashPhase, 1);

    click(payline(5));
    EXPECT_EQ(fields().NumLines, 20);
    for (int k = 1; k <= 20; ++k)
        EXPECT_EQ(l(k)->picture().toImage(), window->reels().linepics().picture(k).toImage()) << k;
}

TEST_F(CreditKeyboardTest, SpaceBeforeAnyBetStartsNothingAndKeepsTheGuard)
{
    // With no bet chosen the space bar spins nothing and leaves the guard raised, so later keys are ignored.
    mod.bank = 1000;
    pressKey(Qt::Key_Space);
    EXPECT_EQ(mod.games, 0);
    EXPECT_EQ(fields().KeyGuard, 1);
    pressKey(Qt::Key_Space);
    EXPECT_EQ(fields().KeyGuard, 2);
    EXPECT_EQ(fakes.random.draws, 0);

    spin(1, stops::NoWin); // a spin with the mouse resets the guard
    EXPECT_EQ(fields().KeyGuard, 0);
}

TEST_F(CreditKeyboardTest, SpaceWithTooLittleCreditShowsThePanel)
{
    // Short of the stake: the no-credit sound and panel, no click, no spin, the guard untouched.
    mod.bank = 1000;
    spin(6, stops::NoWin); // bet 20 on 20 lines: 400
    mod.bank = 399;
    fakes.sound.played.clear();
    pressKey(Qt::Key_Space);
    EXPECT_EQ(mod.games, 1);
    EXPECT_TRUE(panel("pannomoney")->isVisible());
    const auto sounds = takePlayedSounds();
    ASSERT_EQ(sounds.size(), 1u);
    EXPECT_EQ(sounds[0], wave(Sound::NoMoney));
    EXPECT_EQ(fields().KeyGuard, 0);
}

struct SpaceBetCase {
    int chosenButton;
    std::int16_t bet;
};

void PrintTo(const SpaceBetCase& c, std::ostream* os)
{
    *os << "bet " << c.bet;
}

class SpaceBetTest : public CreditKeyboardTest, public ::testing::WithParamInterface<SpaceBetCase> {};

TEST_P(SpaceBetTest, SpacePressesTheButtonOfTheCurrentBet)
{
    // After a bet is chosen, the space bar spins again at that bet.
    const SpaceBetCase c = GetParam();
    mod.bank = 100000;
    spin(c.chosenButton, stops::NoWin);
    const std::int32_t wagerBefore = mod.wager;
    fakes.random.pushStops(stops::NoWin);
    pressKey(Qt::Key_Space);
    EXPECT_EQ(mod.games, 2);
    EXPECT_EQ(mod.wager - wagerBefore, c.bet * 20);
    EXPECT_EQ(fields().KeyGuard, 0);
}

INSTANTIATE_TEST_SUITE_P(Bets, SpaceBetTest,
                         ::testing::Values(SpaceBetCase{1, 1}, SpaceBetCase{4, 5}, SpaceBetCase{5, 10},
                                           SpaceBetCase{6, 20}));

TEST_F(CreditKeyboardTest, OtherKeysBecomeASpaceAndResetTheGuard)
{
    // Any other key is turned into a space for the control with the focus and starts no spin.
    mod.bank = 1000;
    std::int16_t key = 'a';
    window->creditLinesKeyboard().Form_KeyPress(key);
    EXPECT_EQ(key, 32);
    EXPECT_EQ(fields().KeyGuard, 0);
    EXPECT_EQ(mod.games, 0);
}

TEST_F(CreditKeyboardTest, KeyboardIsOffDuringASeriesAndWithoutPreview)
{
    // The key handler does nothing in a series, and no key reaches it while the preview is off.
    mod.bank = 1000;
    fields().FreeSpinsAwarded = 11;
    std::int16_t key = 'a';
    window->creditLinesKeyboard().Form_KeyPress(key);
    EXPECT_EQ(key, 'a');
    EXPECT_EQ(fields().KeyGuard, 0);

    fields().FreeSpinsAwarded = 0;
    window->spinControls().setKeyPreview(false);
    pressKey(Qt::Key_Space);
    EXPECT_EQ(fields().KeyGuard, 0);
}

} // namespace
