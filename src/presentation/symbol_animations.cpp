/*
 * Animates the special symbols in reel cells with three timers. On each tick a timer asks the
 * engine for the next frame and the cells to draw. Timer2 draws scatter frames from ImageList1,
 * Timer4 draws base-game wild frames from ImageList2, and timerwild draws the series' wild,
 * overlaid with a badge when one is given. The start methods only enable timers, and
 * stopFreeSpinWild disables timerwild.
 */
#include "symbol_animations.h"

#include "cabinet/reel_windows.h"
#include "cabinet/spin_controls.h"
#include "engine/symbol_animations.h"
#include "engine/vantry_fields.h"
#include "platform/interval_timer.h"
#include "platform/picture_box.h"

SymbolAnimations::SymbolAnimations(engine::VantryFields& fields, ReelWindows& reels, SpinControls& controls,
                                   platform::TimerClock& timers, QObject& timerOwner)
    : m_fields(fields), m_reels(reels),
      Timer2(new platform::IntervalTimer(&timerOwner, timers, 200, [this] { Timer2_Timer(); })),
      Timer4(new platform::IntervalTimer(&timerOwner, timers, 100, [this] { Timer4_Timer(); })),
      timerwild(new platform::IntervalTimer(&timerOwner, timers, 200, [this] { timerwild_Timer(); }))
{
    Timer2->setObjectName(QStringLiteral("Timer2"));
    Timer4->setObjectName(QStringLiteral("Timer4"));
    timerwild->setObjectName(QStringLiteral("timerwild"));
    // The series' wild animation runs on through a spin's start and the gamble.
    controls.addPresentationTimer(Timer2);
    controls.addPresentationTimer(Timer4);
}

void SymbolAnimations::Timer2_Timer()
{
    const engine::ScatterAnimationTick tick = engine::advanceScatterAnimation(m_fields);
    for (const int cell : tick.cells) {
        // tick.frame indexes ImageList1, and every cell in the tick gets the same frame.
        m_reels.flasher(cell)->setPicture(m_reels.ImageList1().picture(tick.frame));
        m_reels.flasher(cell)->show();
    }
}

void SymbolAnimations::Timer4_Timer()
{
    const engine::WildAnimationTick tick = engine::advanceWildAnimation(m_fields);
    for (const int cell : tick.cells) {
        m_reels.flasher(cell)->setPicture(m_reels.ImageList2().picture(tick.frame));
        // A lone wild is seen only where the payline presentation shows its box.
        if (tick.showCells)
            m_reels.flasher(cell)->show();
    }
}

void SymbolAnimations::timerwild_Timer()
{
    const engine::FreeSpinWildTick tick = engine::advanceFreeSpinWild(m_fields);
    // A tick that draws nothing leaves the cells as they were.
    if (!tick.drawn)
        return;
    const platform::ImageList& pictures = m_reels.ImageList2();
    // Without a badge image to draw, the box keeps the plain wild frame.
    const bool badge = tick.badgeFrame >= 1 && tick.badgeFrame <= pictures.count();
    for (const int cell : tick.cells) {
        m_reels.flasher(cell)->setPicture(badge ? pictures.overlay(tick.wildFrame, tick.badgeFrame)
                                                : pictures.picture(tick.wildFrame));
        m_reels.flasher(cell)->show();
    }
}

void SymbolAnimations::startScatter()
{
    Timer2->setEnabled(true);
}

bool SymbolAnimations::freeSpinWildDue(int line) const
{
    const engine::VantryFields& f = m_fields;
    // This is true for a line with a wild once at least one free spin has been played, or for any
    // line when FreeSpinsPlayed is one short of FreeSpinsAwarded, for example 9 played of 10
    // awarded.
    return (f.WildLine(line) > 0 && f.FreeSpinsPlayed > 0) || f.FreeSpinsPlayed == f.FreeSpinsAwarded - 1;
}

void SymbolAnimations::startWildAnimations()
{
    engine::VantryFields& f = m_fields;
    for (f.CurLine = 1; f.CurLine <= engine::PaylineArray::size(); ++f.CurLine) {
        // Timer4 handles wilds only before any free spin has been played; the series' wild follows
        // freeSpinWildDue.
        if (f.WildLine(f.CurLine) > 0 && f.FreeSpinsPlayed == 0)
            Timer4->setEnabled(true);
        if (freeSpinWildDue(f.CurLine))
            timerwild->setEnabled(true);
    }
}

void SymbolAnimations::startFreeSpinWild()
{
    timerwild->setEnabled(true);
}

void SymbolAnimations::stopFreeSpinWild()
{
    timerwild->setEnabled(false);
}
