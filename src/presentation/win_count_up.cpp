// The win counted up on the WIN display, ten ticks a second.

#include "shell/vantry.h"

#include "engine/count_up.h"
#include "platform/interval_timer.h"
#include "platform/label.h"
#include "platform/picture_button.h"

void vantry::Timerwincounter_Timer()
{
    m_services.events.letQueuedEventsRun();
    const bool series = FreeSpinsAwarded >= 1;
    const engine::CountUpTick tick = engine::advanceCountUp(*this, mod);

    LABWIN->setCaption(WholeText(tick.shown));
    lblwin->setCaption(MoneyText(tick.shown));
    if (!series) {
        if (tick.complete) {
            ShowCredit();
            Timerwincounter->setEnabled(false);
        }
        return;
    }
    if (!tick.complete) {
        Lblcurrentwin->setCaption(WholeText(tick.currentWin));
        return;
    }
    Timerwincounter->setEnabled(false);
    Lblcurrentwin->setCaption(WholeText(tick.currentWin));
    takewin->setEnabled(false);
    m_services.events.letQueuedEventsRun();
    Timerrespin->setEnabled(true);
}
