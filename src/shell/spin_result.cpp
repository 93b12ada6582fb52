// The evaluation of a drawn spin: pays, stake and statistics, the payout
// control, then for a kept spin the reels' stop and the hand-over.

#include "vantry.h"

#include "engine/checked_arithmetic.h"
#include "engine/payout_control.h"
#include "engine/spin_evaluation.h"

void vantry::SpinResult()
{
    engine::BeginEvaluation(*this, mod);
    engine::ScatterPay(*this);
    engine::LinePays(*this);
    engine::StartCountUpStep(*this);
    // Every spin of a series after the triggering one may be multiplied;
    // base-game spins and the triggering spin never are.
    if (FreeSpinsPlayed > 0) {
        freespinbusiness();
        engine::checkedAssign(SpinWin, std::int64_t{SpinWin} * FreeSpinMultiplier);
    }
    engine::CountSpinStatistics(*this, mod);

    if (!PayoutControl()) {
        VoidAndRedraw();
        return;
    }

    if (FreeSpinsAwarded < 1)
        ShowCredit();
    m_services.events.letQueuedEventsRun();

    ReelStopAnimation();
    HandOver();
}

bool vantry::PayoutControl()
{
    const auto draw = [this] { return m_services.random.reseedAndDraw(); };
    return engine::PayoutControl(*this, mod, draw) == engine::PayoutDecision::Accept;
}

void vantry::VoidAndRedraw()
{
    engine::VoidSpin(*this, mod);
    SpinReel1();
}
