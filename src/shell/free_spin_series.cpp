// Free spins: the award after a spin with three or more scatters, and the
// accounting of every spin of the series.

#include "vantry.h"

#include "engine/free_spin_series.h"
#include "engine/symbols.h"
#include "platform/interval_timer.h"
#include "platform/label.h"
#include "platform/picture_box.h"
#include "platform/picture_button.h"

namespace {

constexpr int AwardPauseMs = 1000;

} // namespace

void vantry::FreeSpinTrigger()
{
    const bool fromBaseGame = FreeSpinsAwarded < 1;
    if (fromBaseGame)
        PlaySound(FreeSpinSound);
    m_services.events.sleep(AwardPauseMs);

    // The series plays itself: nothing but TAKE WIN gives the controls back.
    KeyPreview = false;
    for (int i = 1; i <= 6; ++i)
        play(i)->hide();
    for (int i = 1; i <= 5; ++i)
        payline(i)->hide();
    COINSIN->hide();
    doublebutton->hide();
    m_services.events.letQueuedEventsRun();

    // The counters still hold what they had before this award.
    for (CurLine = 1; CurLine <= 20; ++CurLine) {
        if (WildLine(CurLine) > 0 && FreeSpinsPlayed == 0)
            Timer4->setEnabled(true);
        if ((WildLine(CurLine) > 0 && FreeSpinsPlayed > 0) || FreeSpinsPlayed == FreeSpinsAwarded - 1) {
            if (WinCount(CurLine) >= 2)
                Timer1->setEnabled(true);
            timerwild->setEnabled(true);
        }
    }

    // The music is drawn on a retrigger too, but the series' music plays on.
    const int music = engine::drawWhole(2, m_services.random.reseedAndDraw());
    if (fromBaseGame)
        PlayLoopingSound(music == 1 ? FreeSpinMusic1 : FreeSpinMusic2);
    m_services.events.letQueuedEventsRun();

    engine::AwardFreeSpins(*this);
    LABLASTBET->hide();
    lbllast->hide();
    LABTHISWIN->show();
    Lblcurrentwin->show();
}

void vantry::AccountSeriesSpin()
{
    const bool lastSpin = engine::AccountSeriesSpin(*this, mod);
    spinsleft->show();
    spinsleft->setCaption(QStringLiteral("     Freespins Remaining  ") +
                          QString::number(FreeSpinsAwarded - FreeSpinsPlayed));
    LABWIN->setCaption(WholeText(FreeSpinWin));
    lblwin->setCaption(MoneyText(FreeSpinWin));
    if (!lastSpin) {
        // The count-up ends by starting the auto-play of the next free spin.
        Timerwincounter->setEnabled(true);
        return;
    }
    spinsleft->setCaption(QStringLiteral("Freespins Completed          "));
    takewin->setEnabled(true);
    takewin->show();
    LABLASTBET->show();
    lbllast->show();
    LABTHISWIN->hide();
    Lblcurrentwin->hide();
}
