// The reels run and stop one after another, each frame painted before its
// pause, with the stop and landed sounds of the base game.

#include "vantry.h"

#include "engine/reel_stop_animation.h"
#include "engine/symbols.h"
#include "platform/cabinet_surface.h"
#include "platform/image_control.h"
#include "platform/picture_box.h"

#include <QRegion>

#include <algorithm>

void vantry::ReelStopAnimation()
{
    const std::array<std::int32_t, 6> targets{0,           Reel1Target, Reel2Target,
                                              Reel3Target, Reel4Target, Reel5Target};
    const bool baseGame = FreeSpinsAwarded < 1;
    platform::EventPump& events = m_services.events;
    const std::int64_t start = events.elapsedMicroseconds();
    std::int64_t scheduleMicroseconds = 0;
    for (const engine::ReelStopStep& step : engine::reelStopAnimation(targets, mod.reelspeed)) {
        if (step.kind == engine::ReelStopStep::Kind::Landed) {
            if (!baseGame)
                continue;
            const int r = step.landed.reel;
            PlaySound(ReelStopSound);
            if (engine::playsLandedSound(r, ScatterCell(r), WildCell(r), ScatterCount))
                PlaySound(LandedSound(r));
            continue;
        }
        QRegion moved;
        for (int r = 1; r <= engine::ReelCount; ++r) {
            if (step.frame.moves[static_cast<std::size_t>(r)]) {
                reelStrip(r)->setTopTwips(step.frame.top[static_cast<std::size_t>(r)]);
                moved += reelWindow(r)->geometry();
            }
        }
        // What the player sees must be what the frame set, before its pause:
        // the moved reels are painted at once, in one pass.
        surface->repaint(moved);
        // Each frame ends its pause when the pauses so far have passed since
        // the first, so the painting is taken out of the pause, not added to it.
        scheduleMicroseconds += std::int64_t{step.frame.pauseMs} * 1000;
        const std::int64_t remaining = scheduleMicroseconds - (events.elapsedMicroseconds() - start);
        events.sleep(static_cast<int>(std::max<std::int64_t>(0, (remaining + 500) / 1000)));
    }
}
