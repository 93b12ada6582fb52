// After the reels stop: the presentation timers, the win sound, and for the
// base game the credit of the win and the DOUBLE UP offer.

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

    // Three or more scatters award a free-spin series at this point; until
    // the series can be played such a spin is settled as a base-game spin.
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
    } else {
        if (const int sound = engine::winSoundIndex(SpinWin))
            PlaySound(WinSound(sound));
        else
            WinStep = 0;
        m_services.events.letQueuedEventsRun();
    }

    // The base-game ending; a spin of a free-spin series is accounted to the series instead.
    engine::checkedAdd(mod.bank, SpinWin);
    if (SpinWin < 1)
        LABWIN->setCaption(QStringLiteral("No Win"));
    else
        Timerwincounter->setEnabled(true);
    if (SpinWin > 0)
        doublebutton->setEnabled(true);
}
