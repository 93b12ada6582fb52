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
    window->Timer1_Timer();
    EXPECT_EQ(window->CurLine, 3);
    EXPECT_FALSE(window->Lineflash(1)->isVisible());
    EXPECT_TRUE(window->l(3)->isVisible());
    EXPECT_EQ(fakes.events.sleeps, std::vector<int>{150});

    window->Timer1_Timer();
    for (int i = 1; i <= 6; ++i) {
        EXPECT_TRUE(window->Lineflash(i)->isVisible());
        EXPECT_EQ(window->Lineflash(i)->borderColor(), QColor(255, 192, 192));
    }
    EXPECT_EQ(window->Lineflash(5)->x1(), 570);
    EXPECT_EQ(window->Lineflash(5)->y1(), 4440);
    EXPECT_FALSE(window->l(3)->isVisible());
    EXPECT_TRUE(window->flasher(3)->isVisibleTo(window->Picture1));  // reel 1's bottom cell
    EXPECT_TRUE(window->flasher(4)->isVisibleTo(window->Picture2));  // reel 2's bottom cell
    EXPECT_FALSE(window->flasher(9)->isVisibleTo(window->Picture3)); // beyond the pair
}

TEST_F(PresentationTest, MovesOnToTheNextWinningPaylineAfterNineTicks)
{
    // Nine ticks of payline 3, then payline 7 lit on its first tick: the presentation timer ticks every
    // 200 ms while the win counts up beside it.
    advance(9 * 200);
    EXPECT_EQ(window->CurLine, 3);
    advance(199);
    EXPECT_EQ(window->CurLine, 3);
    advance(1);
    EXPECT_EQ(window->CurLine, 7);
    EXPECT_TRUE(window->Lineflash(1)->isVisible());
    EXPECT_EQ(window->Lineflash(1)->borderColor(), QColor(255, 0, 0));
}

TEST_F(PresentationTest, StopsWhenNoPlayedPaylineWon)
{
    // With one payline played the two winners are out of play: the next tick stops the timer, draws nothing,
    // does not pause.
    click(window->payline(1));
    window->Timer1_Timer();
    EXPECT_FALSE(window->Timer1->isEnabled());
    EXPECT_TRUE(fakes.events.sleeps.empty());
}

TEST_F(PresentationTest, WinCountsUpThenShowsTheNewCredit)
{
    // A win of 4 counts 1, 2, 3 on the WIN display, then shows 4, its money and the credit.
    mod.winroll = 1;
    const QString expected[] = {"1", "2", "3"};
    for (const QString& shown : expected) {
        window->Timerwincounter_Timer();
        EXPECT_EQ(window->LABWIN->caption(), shown);
        EXPECT_EQ(window->PANELBANK->caption(), "9980");
    }
    window->Timerwincounter_Timer();
    EXPECT_EQ(window->LABWIN->caption(), "4");
    EXPECT_EQ(window->lblwin->caption(), "$ 0.04");
    EXPECT_EQ(window->PANELBANK->caption(), "9984");
    EXPECT_EQ(window->Lblcredit->caption(), "$ 99.84");
    EXPECT_FALSE(window->Timerwincounter->isEnabled());
    EXPECT_EQ(window->WinShown, 0);
}

TEST_F(PresentationTest, CounterSwitchedOffShowsTheWinAtOnce)
{
    // With the win counter off the first tick completes the count.
    mod.winroll = 0;
    window->Timerwincounter_Timer();
    EXPECT_EQ(window->LABWIN->caption(), "4");
    EXPECT_FALSE(window->Timerwincounter->isEnabled());
}

TEST_F(PresentationTest, NextSpinClearsThePresentation)
{
    // The start of the next spin hides segments and cell boxes and shows every badge.
    window->Timer1_Timer();
    window->Timer1_Timer();
    spin(1, stops::NoWin);
    EXPECT_FALSE(window->Timer1->isEnabled());
    for (int i = 1; i <= 6; ++i)
        EXPECT_FALSE(window->Lineflash(i)->isVisible());
    for (int k = 1; k <= 20; ++k)
        EXPECT_TRUE(window->l(k)->isVisible());
    for (int c = 1; c <= 15; ++c)
        EXPECT_FALSE(window->flasher(c)->isVisibleTo(window->flasher(c)->parentWidget()));
    EXPECT_EQ(window->FlashPhase, 21);
}

} // namespace
