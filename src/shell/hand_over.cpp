// After the reels stop: the presentation timers, the win sound or the
// free-spin award, then the series accounting, or for the base game the
// credit of the win and the DOUBLE UP offer.

#include "vantry.h"

#include "engine/checked_arithmetic.h"
#include "engine/win_sounds.h"
#include "platform/interval_timer.h"
#include "platform/label.h"
#include "platform/picture_button.h"

void vantry::HandOver()
{
    if (ScatterCount > 1)
        Timer2->setEnabled(true);

    // Three or more scatters award free spins, with timers of their own and
    // no win sound; the award always leaves spins to play, so the spin is
    // accounted to the series.
    if (ScatterCount >= 3) {
        FreeSpinTrigger();
        AccountSeriesSpin();
        return;
    }
    for (CurLine = 1; CurLine <= 20; ++CurLine) {
        if (WildLine(CurLine) > 0 && FreeSpinsPlayed == 0)
            Timer4->setEnabled(true);
        if ((WildLine(CurLine) > 0 && FreeSpinsPlayed > 0) || FreeSpinsPlayed == FreeSpinsAwarded - 1)
            timerwild->setEnabled(true);
    }
    for (CurLine = 1; CurLine <= 20; ++CurLine) {
        if (WinCount(CurLine) >= 2)
            Timer1->setEnabled(true);
    }
    if (FreeSpinsAwarded > 1) {
        timerwild->setEnabled(true);
    }
    else {
        if (const int sound = engine::winSoundIndex(SpinWin))
            PlaySound(WinSound(sound));
        else
            WinStep = 0;
        m_services.events.letQueuedEventsRun();
    }

    // A spin of a free-spin series goes to the series, whose wins reach the
    // credit only through TAKE WIN.
    if (FreeSpinsPlayed < FreeSpinsAwarded) {
        AccountSeriesSpin();
        return;
    }

    // The base-game ending.
    engine::checkedAdd(mod.bank, SpinWin);
    if (SpinWin < 1)
        LABWIN->setCaption(QStringLiteral("No Win"));
    else
        Timerwincounter->setEnabled(true);
    if (SpinWin > 0)
        doublebutton->setEnabled(true);
}
