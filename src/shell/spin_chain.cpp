#include "spin_chain.h"

#include "reel_stop_animation.h"

#include "cabinet/displays.h"
#include "cabinet/reel_windows.h"
#include "cabinet/sound_bank.h"
#include "cabinet/spin_controls.h"
#include "engine/checked_arithmetic.h"
#include "engine/line_codes.h"
#include "engine/payout_control.h"
#include "engine/player_record.h"
#include "engine/spin_evaluation.h"
#include "engine/symbols.h"
#include "engine/vantry_fields.h"
#include "engine/win_sounds.h"
#include "presentation/free_spin_series.h"
#include "presentation/payline_presentation.h"
#include "presentation/symbol_animations.h"
#include "presentation/win_count_up.h"

void SpinChain::StartOfSpinReset()
{
    engine::VantryFields& f = m_fields;
    m_with.controls.setDoubleUpEnabled(false);
    m_with.controls.hideNoMoney();
    m_with.controls.stopPresentation();
    m_with.animations.stopFreeSpinWild();
    engine::clearSpinRecord(f);
    m_with.freeSpins.stopAutoPlay();
    m_with.reels.showBadges();
    // Both counters stand past the last payline until the evaluation and the
    // presentation count with them again.
    f.CurLine = engine::PaylineArray::size() + 1;
    f.FlashPhase = engine::PaylineArray::size() + 1;
    m_with.reels.hideSegments();
    m_services.events.letQueuedEventsRun();
    m_with.reels.blankCells();
    m_services.events.letQueuedEventsRun();
}

void SpinChain::DrawReel(int reel)
{
    const double u = m_services.random.reseedAndDraw();
    const int stop = engine::stopFromDraw(u);
    m_fields.reelStop(reel) = static_cast<std::int16_t>(stop);
    m_fields.reelTarget(reel) = engine::targetTop(stop);
    engine::RecordReelRows(m_fields, reel, stop);
}

void SpinChain::SpinReel1()
{
    StartOfSpinReset();
    m_services.events.letQueuedEventsRun();
    DrawReel(1);
    SpinReel2();
}

void SpinChain::SpinReel2()
{
    DrawReel(2);
    SpinReel3();
}

void SpinChain::SpinReel3()
{
    DrawReel(3);
    SpinReel4();
}

void SpinChain::SpinReel4()
{
    DrawReel(4);
    SpinReel5();
}

void SpinChain::SpinReel5()
{
    DrawReel(5);
    SpinResult();
}

void SpinChain::SpinResult()
{
    engine::VantryFields& f = m_fields;
    engine::BeginEvaluation(f, m_record);
    engine::ScatterPay(f);
    engine::LinePays(f);
    engine::StartCountUpStep(f);
    // Every spin of a series after the triggering one may be multiplied;
    // base-game spins and the triggering spin never are.
    if (f.FreeSpinsPlayed > 0) {
        m_with.freeSpins.freespinbusiness();
        engine::checkedAssign(f.SpinWin, std::int64_t{f.SpinWin} * f.FreeSpinMultiplier);
    }
    engine::CountSpinStatistics(f, m_record);

    if (!PayoutControl()) {
        VoidAndRedraw();
        return;
    }

    if (f.FreeSpinsAwarded < 1)
        m_with.displays.showCredit(m_record.bank);
    m_services.events.letQueuedEventsRun();

    m_with.reelStops.ReelStopAnimation();
    HandOver();
}

bool SpinChain::PayoutControl()
{
    const auto draw = [this] { return m_services.random.reseedAndDraw(); };
    return engine::PayoutControl(m_fields, m_record, draw) == engine::PayoutDecision::Accept;
}

void SpinChain::VoidAndRedraw()
{
    engine::VoidSpin(m_fields, m_record);
    SpinReel1();
}

void SpinChain::HandOver()
{
    engine::VantryFields& f = m_fields;
    if (f.ScatterCount > 1)
        m_with.animations.startScatter();

    // Three or more scatters award free spins, with timers of their own and
    // no win sound; the award always leaves spins to play, so the spin is
    // accounted to the series.
    if (f.ScatterCount >= 3) {
        m_with.freeSpins.FreeSpinTrigger();
        m_with.freeSpins.AccountSeriesSpin();
        return;
    }
    m_with.animations.startWildAnimations();
    for (f.CurLine = 1; f.CurLine <= engine::PaylineArray::size(); ++f.CurLine) {
        if (f.WinCount(f.CurLine) >= 2)
            m_with.paylines.start();
    }
    if (f.FreeSpinsAwarded > 1) {
        m_with.animations.startFreeSpinWild();
    }
    else {
        if (const int sound = engine::winSoundIndex(f.SpinWin))
            m_with.sounds.play(SoundBank::winSound(sound));
        else
            f.WinStep = 0;
        m_services.events.letQueuedEventsRun();
    }

    // A spin of a free-spin series goes to the series, whose wins reach the
    // credit only through TAKE WIN.
    if (f.FreeSpinsPlayed < f.FreeSpinsAwarded) {
        m_with.freeSpins.AccountSeriesSpin();
        return;
    }

    // The base-game ending.
    engine::checkedAdd(m_record.bank, f.SpinWin);
    if (f.SpinWin < 1)
        m_with.displays.setWinCaption(QStringLiteral("No Win"));
    else
        m_with.countUp.start();
    if (f.SpinWin > 0)
        m_with.controls.setDoubleUpEnabled(true);
}
