// The reels run and stop one after another, each frame painted before its
// pause, with the stop and landed sounds of the base game.

#include "vantry.h"

#include "engine/reel_stop_animation.h"
#include "engine/symbols.h"
#include "platform/image_control.h"
#include "platform/picture_box.h"

void vantry::ReelStopAnimation()
{
    const std::array<std::int32_t, 6> targets{0, Reel1Target, Reel2Target, Reel3Target, Reel4Target, Reel5Target};
    const bool baseGame = FreeSpinsAwarded < 1;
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
        for (int r = 1; r <= engine::ReelCount; ++r) {
            if (step.frame.moves[static_cast<std::size_t>(r)])
                reelStrip(r)->setTopTwips(step.frame.top[static_cast<std::size_t>(r)]);
        }
        // What the player sees must be what the frame set, before its pause.
        for (int r = 1; r <= engine::ReelCount; ++r) {
            if (step.frame.moves[static_cast<std::size_t>(r)])
                reelWindow(r)->repaint();
        }
        m_services.events.sleep(step.frame.pauseMs);
    }
}
