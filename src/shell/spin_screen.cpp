/*
 * Implements the engine's spin-effect hooks as screen and sound actions. Each hook reads the
 * shared spin fields and player record through const references, and drives the cabinet
 * collaborators handed in at construction. The engine decides what happens, and these methods only
 * reset and stop the reels, start the win presentations, hand the trigger to the free-spin series
 * and set the credit caption. spinReset, spinKept and winPresented pump queued events so that
 * earlier drawing reaches the screen before the next step.
 */
#include "spin_screen.h"

#include "reel_stop_animation.h"

#include "cabinet/displays.h"
#include "cabinet/reel_windows.h"
#include "cabinet/sound_bank.h"
#include "cabinet/spin_controls.h"
#include "engine/player_record.h"
#include "engine/vantry_fields.h"
#include "engine/win_sounds.h"
#include "presentation/free_spin_series.h"
#include "presentation/payline_presentation.h"
#include "presentation/symbol_animations.h"
#include "presentation/win_count_up.h"

void SpinScreen::spinReset()
{
    m_with.controls.setDoubleUpEnabled(false);
    m_with.controls.hideNoMoney();
    m_with.controls.stopPresentation();
    m_with.animations.stopFreeSpinWild();
    m_with.freeSpins.stopAutoPlay();
    m_with.reels.showBadges();
    m_with.reels.hideSegments();
    m_events.letQueuedEventsRun();
    m_with.reels.blankCells();
    m_events.letQueuedEventsRun();
    // The blanked reels are on screen before the first reel is drawn.
    m_events.letQueuedEventsRun();
}

void SpinScreen::spinKept()
{
    // Credit is shown only while no free spins are awarded; during a series the credit display is
    // left as it stands.
    if (m_fields.FreeSpinsAwarded < 1)
        m_with.displays.showCredit(m_record.bank);
    m_events.letQueuedEventsRun();

    m_with.reelStops.ReelStopAnimation();
    if (m_fields.ScatterCount > 1)
        m_with.animations.startScatter();
}

void SpinScreen::freeSpinsWon(int music)
{
    m_with.freeSpins.FreeSpinTrigger(music);
}

void SpinScreen::winPresented()
{
    const engine::VantryFields& f = m_fields;
    m_with.animations.startWildAnimations();
    // Lines run from 1 to the array's size inclusive, and any line counting two or more winning
    // symbols starts the payline presentation.
    for (int line = 1; line <= engine::PaylineArray::size(); ++line) {
        if (f.WinCount(line) >= 2)
            m_with.paylines.start();
    }
    // With more than one free spin awarded, the free-spin wild animation takes the place of the
    // win sound and the final event pump.
    if (f.FreeSpinsAwarded > 1) {
        m_with.animations.startFreeSpinWild();
        return;
    }
    // An index of 0 from winSoundIndex means no sound, so nothing is played.
    if (const int sound = engine::winSoundIndex(f.SpinWin))
        m_with.sounds.play(SoundBank::winSound(sound));
    m_events.letQueuedEventsRun();
}

void SpinScreen::seriesSpinAccounted(bool lastSpin)
{
    m_with.freeSpins.showSeriesSpin(lastSpin);
}

void SpinScreen::baseGameSpinCredited()
{
    if (m_fields.SpinWin < 1) {
        m_with.displays.setWinCaption(QStringLiteral("No Win"));
        return;
    }
    m_with.countUp.start();
    m_with.controls.setDoubleUpEnabled(true);
}
