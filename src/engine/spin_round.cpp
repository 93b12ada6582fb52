#include "spin_round.h"

#include "bet_buttons.h"
#include "checked_arithmetic.h"
#include "free_spin_multiplier.h"
#include "free_spin_series.h"
#include "line_codes.h"
#include "paylines.h"
#include "payout_control.h"
#include "player_record.h"
#include "random_source.h"
#include "spin_effects.h"
#include "spin_evaluation.h"
#include "symbols.h"
#include "vantry_fields.h"
#include "win_sounds.h"

#include <functional>

namespace engine {

namespace {

/// The loops over the paylines leave `CurLine` and `FlashPhase` one past the
/// last payline; the payline presentation starts from there.
constexpr std::int16_t PastLastPayline = PaylineCount + 1;

constexpr int FreeSpinMusics = 2;

/// The start-of-spin reset's part in the fields, then the five reel draws.
void DrawReels(VantryFields& f, RandomSource& random, SpinEffects& effects)
{
    clearSpinRecord(f);
    f.CurLine = PastLastPayline;
    f.FlashPhase = PastLastPayline;
    effects.spinReset();
    for (int reel = 1; reel <= ReelCount; ++reel) {
        const int stop = stopFromDraw(random.reseedAndDraw());
        f.reelStop(reel) = static_cast<std::int16_t>(stop);
        f.reelTarget(reel) = targetTop(stop);
        RecordReelRows(f, reel, stop);
    }
}

/// The evaluation up to the payout control: pays, count-up step, multiplier,
/// statistics and stake.
void Evaluate(VantryFields& f, PlayerRecord& p, RandomSource& random)
{
    BeginEvaluation(f, p);
    ScatterPay(f);
    LinePays(f);
    StartCountUpStep(f);
    MultiplyFreeSpinWin(f, random);
    CountSpinStatistics(f, p);
}

void AccountToSeries(VantryFields& f, PlayerRecord& p, SpinEffects& effects)
{
    const bool lastSpin = AccountSeriesSpin(f, p);
    effects.seriesSpinAccounted(lastSpin);
}

/// The kept spin after its reels have stopped: an award opens or extends the
/// series; any other spin is presented, then goes to its series or into the credit.
void HandOver(VantryFields& f, PlayerRecord& p, RandomSource& random, SpinEffects& effects)
{
    if (freeSpinAward(f.ScatterCount) > 0) {
        const int music = drawWhole(FreeSpinMusics, random.reseedAndDraw());
        effects.freeSpinsWon(music);
        f.CurLine = PastLastPayline;
        AwardFreeSpins(f);
        AccountToSeries(f, p, effects);
        return;
    }
    f.CurLine = PastLastPayline;
    // Outside a series a win with no sound of its own has no count-up either.
    if (f.FreeSpinsAwarded <= 1 && winSoundIndex(f.SpinWin) == 0)
        f.WinStep = 0;
    effects.winPresented();
    if (f.FreeSpinsPlayed < f.FreeSpinsAwarded) {
        AccountToSeries(f, p, effects);
        return;
    }
    checkedAdd(p.bank, f.SpinWin);
    effects.baseGameSpinCredited();
}

} // namespace

bool StartPaidPress(VantryFields& f, const PlayerRecord& p, std::int16_t betButton)
{
    f.ScatterFrame = 1;
    f.BadgeLastFrame = 0;
    f.FreeWildFrame = 0;
    f.WildFrame = 0;
    f.BadgeFrame = 0;
    f.CurLine = 0;

    f.TakenWin = 0;
    f.AtRisk = 0;
    f.FreeSpinWin = 0;
    f.WinShown = 0;

    if (const std::int16_t bet = betOfBetButton(betButton))
        f.BetPerLine = bet;
    return f.stake() <= p.bank;
}

void PlaySpin(VantryFields& f, PlayerRecord& p, RandomSource& random, SpinEffects& effects)
{
    const std::function<double()> draw = [&random] { return random.reseedAndDraw(); };
    f.WinCount.fill(0);
    // A voided spin is undone and never shown; the redraw is judged afresh.
    for (;;) {
        DrawReels(f, random, effects);
        Evaluate(f, p, random);
        if (PayoutControl(f, p, draw) == PayoutDecision::Accept)
            break;
        VoidSpin(f, p);
    }
    effects.spinKept();
    HandOver(f, p, random, effects);
}

} // namespace engine
