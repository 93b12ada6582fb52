#include "reel_stop_animation.h"

#include "cabinet/reel_windows.h"
#include "cabinet/sound_bank.h"
#include "engine/player_record.h"
#include "engine/reel_stop_animation.h"
#include "engine/symbols.h"
#include "engine/vantry_fields.h"

#include <QRegion>

#include <algorithm>

void ReelStopAnimator::ReelStopAnimation()
{
    const engine::VantryFields& f = m_fields;
    const std::array<std::int32_t, 6> targets{
        0, f.Reel1Target, f.Reel2Target, f.Reel3Target, f.Reel4Target, f.Reel5Target};
    const bool baseGame = f.FreeSpinsAwarded < 1;
    const std::int64_t start = m_events.elapsedMicroseconds();
    std::int64_t scheduleMicroseconds = 0;
    for (const engine::ReelStopStep& step : engine::reelStopAnimation(targets, m_record.reelspeed)) {
        if (step.kind == engine::ReelStopStep::Kind::Landed) {
            if (!baseGame)
                continue;
            const int r = step.landed.reel;
            m_sounds.play(Sound::ReelStop);
            if (engine::playsLandedSound(r, f.ScatterCell(r), f.WildCell(r), f.ScatterCount))
                m_sounds.play(SoundBank::landedSound(r));
            continue;
        }
        QRegion moved;
        for (int r = 1; r <= engine::ReelCount; ++r) {
            if (step.frame.moves[static_cast<std::size_t>(r)])
                m_reels.setStripTop(r, step.frame.top[static_cast<std::size_t>(r)], moved);
        }
        // What the player sees must be what the frame set, before its pause:
        // the moved reels are painted at once, in one pass.
        m_reels.paintNow(moved);
        // Each frame ends its pause when the pauses so far have passed since
        // the first, so the painting is taken out of the pause, not added to it.
        scheduleMicroseconds += std::int64_t{step.frame.pauseMs} * 1000;
        const std::int64_t remaining = scheduleMicroseconds - (m_events.elapsedMicroseconds() - start);
        m_events.sleep(static_cast<int>(std::max<std::int64_t>(0, (remaining + 500) / 1000)));
    }
}
