#include "payline_presentation.h"

#include "checked_arithmetic.h"
#include "paylines.h"
#include "symbols.h"
#include "vantry_fields.h"

#include <algorithm>

namespace engine {

namespace {

constexpr int TicksPerPayline = 9;

/// Whether the cursor's payline won; a cursor outside the paylines never did.
bool wonOn(const VantryFields& f, int payline)
{
    return payline >= 1 && payline <= PaylineCount && f.WinLine(payline) != 0;
}

} // namespace

PresentationTick advancePresentation(VantryFields& f)
{
    PresentationTick tick;
    const int lines = std::clamp<int>(f.NumLines, 0, PaylineCount);
    int winning = 0;
    for (int payline = 1; payline <= lines; ++payline) {
        if (f.WinLine(payline) > 0)
            ++winning;
    }
    if (winning == 0) {
        tick.stop = true;
        return tick;
    }

    checkedAdd(f.LineTick, 1);
    checkedAdd(f.FlashPhase, 1);

    // Move on past paylines that did not win and past a payline shown for its nine ticks.
    for (;;) {
        if (f.CurLine > lines) {
            f.CurLine = 1;
            f.LineTick = 1;
        }
        if (!wonOn(f, f.CurLine) || f.LineTick > TicksPerPayline) {
            checkedAdd(f.CurLine, 1);
            f.LineTick = 1;
            continue;
        }
        break;
    }

    // The last tick of a payline is always dark, so it leaves nothing lit behind.
    if (f.FlashPhase > 1)
        f.FlashPhase = 0;
    if (f.LineTick == TicksPerPayline)
        f.FlashPhase = 0;
    tick.lit = f.FlashPhase == 1;
    tick.payline = f.CurLine;

    const int run = f.WinCount(f.CurLine);
    if (run >= 2 && run <= ReelCount) {
        tick.cellCount = run;
        for (int reel = 1; reel <= run; ++reel) {
            const int cell = paylineCell(tick.payline, reel);
            // A run cell holding the wild keeps showing its animation on dark ticks.
            const bool holdsWild = reel >= 2 && reel <= 4 && cell == f.WildCell(reel);
            tick.cells[static_cast<std::size_t>(reel - 1)] = cell;
            tick.cellVisible[static_cast<std::size_t>(reel - 1)] = holdsWild || tick.lit;
        }
    }
    return tick;
}

} // namespace engine
