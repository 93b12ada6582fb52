// The special symbols come alive in their cells: the Rocks, the wild Map of
// the base game, and in a series the Map with the multiplier's badge.

#include "shell/vantry.h"

#include "engine/symbol_animations.h"
#include "platform/picture_box.h"

void vantry::Timer2_Timer()
{
    const engine::ScatterAnimationTick tick = engine::advanceScatterAnimation(*this);
    for (const int cell : tick.cells) {
        flasher(cell)->setPicture(ImageList1.picture(tick.frame));
        flasher(cell)->show();
    }
}

void vantry::Timer4_Timer()
{
    const engine::WildAnimationTick tick = engine::advanceWildAnimation(*this);
    for (const int cell : tick.cells) {
        flasher(cell)->setPicture(ImageList2.picture(tick.frame));
        // A lone wild is seen only where the payline presentation shows its box.
        if (tick.showCells)
            flasher(cell)->show();
    }
}

void vantry::timerwild_Timer()
{
    const engine::FreeSpinWildTick tick = engine::advanceFreeSpinWild(*this);
    if (!tick.drawn)
        return;
    // Without a badge image to draw, the box keeps the plain wild frame.
    const bool badge = tick.badgeFrame >= 1 && tick.badgeFrame <= ImageList2.count();
    for (const int cell : tick.cells) {
        flasher(cell)->setPicture(badge ? ImageList2.overlay(tick.wildFrame, tick.badgeFrame)
                                        : ImageList2.picture(tick.wildFrame));
        flasher(cell)->show();
    }
}
