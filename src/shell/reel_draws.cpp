// The reel draws: the start-of-spin reset, then each reel's stop drawn and
// recorded, each procedure calling the next and the last the evaluation.

#include "vantry.h"

#include "engine/line_codes.h"
#include "engine/symbols.h"
#include "platform/cabinet_surface.h"
#include "platform/image_control.h"
#include "platform/interval_timer.h"
#include "platform/panel.h"
#include "platform/picture_box.h"
#include "platform/picture_button.h"

void vantry::StartOfSpinReset()
{
    doublebutton->setEnabled(false);
    pannomoney->hide();
    // The timers are stopped so that no tick runs while the reels are drawn.
    Timer1->setEnabled(false);
    Timer2->setEnabled(false);
    Timer4->setEnabled(false);
    timerwild->setEnabled(false);
    engine::clearSpinRecord(*this);
    Timerrespin->setEnabled(false);
    for (CurLine = 1; CurLine <= 20; ++CurLine)
        l(CurLine)->show();
    // The loop leaves CurLine at 21, one past the twenty paylines, and FlashPhase is set to the
    // same value.
    FlashPhase = 21;
    for (int i = 1; i <= 6; ++i)
        Lineflash(i)->setVisible(false);
    // Queued events run after the hides and again after the cells are reset, so the cleared screen
    // shows before drawing starts.
    m_services.events.letQueuedEventsRun();
    for (int cell = 1; cell <= 15; ++cell) {
        flasher(cell)->hide();
        flasher(cell)->setPicture(ImageList1.picture(13));
    }
    m_services.events.letQueuedEventsRun();
}

void vantry::DrawReel(int reel)
{
    // Each reel gets one draw: the stop comes from the draw, the target top from the stop, and the
    // reel's rows are recorded for the evaluation.
    const double u = m_services.random.reseedAndDraw();
    const int stop = engine::stopFromDraw(u);
    reelStop(reel) = static_cast<std::int16_t>(stop);
    reelTarget(reel) = engine::targetTop(stop);
    engine::RecordReelRows(*this, reel, stop);
}

void vantry::SpinReel1()
{
    // Only the first reel resets, so a spin must start here; each procedure calls the next, and
    // the fifth calls SpinResult.
    StartOfSpinReset();
    m_services.events.letQueuedEventsRun();
    DrawReel(1);
    SpinReel2();
}

void vantry::SpinReel2()
{
    DrawReel(2);
    SpinReel3();
}

void vantry::SpinReel3()
{
    DrawReel(3);
    SpinReel4();
}

void vantry::SpinReel4()
{
    DrawReel(4);
    SpinReel5();
}

void vantry::SpinReel5()
{
    DrawReel(5);
    SpinResult();
}
