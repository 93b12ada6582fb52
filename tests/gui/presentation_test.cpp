// The winning paylines and the win count-up on the cabinet, tick by tick.

#include "cabinet_fixture.h"
#include "spin_stops.h"

#include "platform/cabinet_surface.h"
#include "platform/image_control.h"
#include "platform/interval_timer.h"
#include "platform/label.h"
#include "platform/picture_box.h"

namespace {

class PresentationTest : public CabinetFixture {
protected:
    void SetUp() override
    {
        CabinetFixture::SetUp();
        startGame();
        mod.bank = 10000;
        spin(1, stops::NinePairs); // paylines 3 and 7 pay a pair of Nines
        fakes.events.sleeps.clear();
    }
};

TEST_F(PresentationTest, FirstPaylineStartsDarkThenDrawsInItsColour)
{
    // Payline 3 comes first: a dark tick, then its segments in its colour with its badge hidden and its run
    // lit.
    window->paylinePresentation().Timer1_Timer();
    EXPECT_EQ(fields().CurLine, 3);
    EXPECT_FALSE(Lineflash(1)->isVisible());
    EXPECT_TRUE(l(3)->isVisible());
    EXPECT_EQ(fakes.events.sleeps, std::vector<int>{150});

    window->paylinePresentation().Timer1_Timer();
    for (int i = 1; i <= 6; ++i) {
        EXPECT_TRUE(Lineflash(i)->isVisible());
        EXPECT_EQ(Lineflash(i)->borderColor(), QColor(255, 192, 192));
    }
    EXPECT_EQ(Lineflash(5)->x1(), 570);
    EXPECT_EQ(Lineflash(5)->y1(), 4440);
    EXPECT_FALSE(l(3)->isVisible());
    EXPECT_TRUE(flasher(3)->isVisibleTo(pictureBox("Picture1")));  // reel 1's bottom cell
    EXPECT_TRUE(flasher(4)->isVisibleTo(pictureBox("Picture2")));  // reel 2's bottom cell
    EXPECT_FALSE(flasher(9)->isVisibleTo(pictureBox("Picture3"))); // beyond the pair
}

TEST_F(PresentationTest, MovesOnToTheNextWinningPaylineAfterNineTicks)
{
    // Nine ticks of payline 3, then payline 7 lit on its first tick: the presentation timer ticks every
    // 200 ms while the win counts up beside it.
    advance(9 * 200);
    EXPECT_EQ(fields().CurLine, 3);
    advance(199);
    EXPECT_EQ(fields().CurLine, 3);
    advance(1);
    EXPECT_EQ(fields().CurLine, 7);
    EXPECT_TRUE(Lineflash(1)->isVisible());
    EXPECT_EQ(Lineflash(1)->borderColor(), QColor(255, 0, 0));
}

TEST_F(PresentationTest, StopsWhenNoPlayedPaylineWon)
{
    // With one payline played the two winners are out of play: the next tick stops the timer, draws nothing,
    // does not pause.
    click(payline(1));
    window->paylinePresentation().Timer1_Timer();
    EXPECT_FALSE(timer("Timer1")->isEnabled());
    EXPECT_TRUE(fakes.events.sleeps.empty());
}

TEST_F(PresentationTest, WinCountsUpThenShowsTheNewCredit)
{
    // A win of 4 counts 1, 2, 3 on the WIN display, then shows 4, its money and the credit.
    mod.winroll = 1;
    const QString expected[] = {"1", "2", "3"};
    for (const QString& shown : expected) {
        window->winCountUp().Timerwincounter_Timer();
        EXPECT_EQ(label("LABWIN")->caption(), shown);
        EXPECT_EQ(label("PANELBANK")->caption(), "9980");
    }
    window->winCountUp().Timerwincounter_Timer();
    EXPECT_EQ(label("LABWIN")->caption(), "4");
    EXPECT_EQ(label("lblwin")->caption(), "$ 0.04");
    EXPECT_EQ(label("PANELBANK")->caption(), "9984");
    EXPECT_EQ(label("Lblcredit")->caption(), "$ 99.84");
    EXPECT_FALSE(timer("Timerwincounter")->isEnabled());
    EXPECT_EQ(fields().WinShown, 0);
}

TEST_F(PresentationTest, CounterSwitchedOffShowsTheWinAtOnce)
{
    // With the win counter off the first tick completes the count.
    mod.winroll = 0;
    window->winCountUp().Timerwincounter_Timer();
    EXPECT_EQ(label("LABWIN")->caption(), "4");
    EXPECT_FALSE(timer("Timerwincounter")->isEnabled());
}

TEST_F(PresentationTest, NextSpinClearsThePresentation)
{
    // The start of the next spin hides segments and cell boxes and shows every badge.
    window->paylinePresentation().Timer1_Timer();
    window->paylinePresentation().Timer1_Timer();
    spin(1, stops::NoWin);
    EXPECT_FALSE(timer("Timer1")->isEnabled());
    for (int i = 1; i <= 6; ++i)
        EXPECT_FALSE(Lineflash(i)->isVisible());
    for (int k = 1; k <= 20; ++k)
        EXPECT_TRUE(l(k)->isVisible());
    for (int c = 1; c <= 15; ++c)
        EXPECT_FALSE(flasher(c)->isVisibleTo(flasher(c)->parentWidget()));
    EXPECT_EQ(fields().FlashPhase, 21);
}

} // namespace
