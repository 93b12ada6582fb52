#include "reel_stop_animation.h"

#include "symbols.h"

namespace engine {

namespace {

/// Steps of the listed speeds, slowest last.
constexpr std::array<ReelSpeedProfile, 5> ListedSpeeds{{
    {1, 1000},
    {2, 800},
    {4, 600},
    {8, 400},
    {10, 200},
}};

/// `StopDelay1`..`StopDelay5`: base pause of phases 1..5, ms.
constexpr std::array<int, ReelCount> StopDelay{13, 15, 17, 18, 19};
constexpr int LastPhasePause = 9;

constexpr std::int64_t SpinStartTop = -32400; ///< where phase 1 starts, whatever the last stop
constexpr std::int64_t PassRise = 4050;       ///< how far below its target a pass starts a reel
constexpr int RestOffset = 600;               ///< a reel comes in this far below its target
constexpr int EaseBackStep = 60;
constexpr int LastPhaseStep = 50;

/// Collects the frames and landings of one animation.
class AnimationBuilder {
public:
    explicit AnimationBuilder(int pauseExtra) : m_pauseExtra(pauseExtra) {}

    /// A frame moving reel `reel` in at `top` and every reel right of it to `top`.
    ReelFrame spinningFrame(int reel, std::int64_t top, int basePause) const
    {
        ReelFrame frame;
        place(frame, reel, top + RestOffset);
        for (int right = reel + 1; right <= ReelCount; ++right)
            place(frame, right, top);
        frame.pauseMs = basePause + m_pauseExtra;
        return frame;
    }

    static void place(ReelFrame& frame, int reel, std::int64_t top)
    {
        frame.top[static_cast<std::size_t>(reel)] = static_cast<std::int32_t>(top);
        frame.moves[static_cast<std::size_t>(reel)] = true;
    }

    void add(const ReelFrame& frame)
    {
        ReelStopStep step;
        step.frame = frame;
        m_steps.push_back(step);
    }

    void landed(int reel)
    {
        ReelStopStep step;
        step.kind = ReelStopStep::Kind::Landed;
        step.landed.reel = reel;
        m_steps.push_back(step);
    }

    std::vector<ReelStopStep> take() { return std::move(m_steps); }

private:
    int m_pauseExtra;
    std::vector<ReelStopStep> m_steps;
};

} // namespace

ReelSpeedProfile reelSpeedProfile(std::int16_t reelspeed)
{
    ReelSpeedProfile profile = ListedSpeeds.front();
    for (const ReelSpeedProfile& listed : ListedSpeeds) {
        if (reelspeed >= listed.speed)
            profile = listed;
    }
    return profile;
}

std::vector<ReelStopStep> reelStopAnimation(const std::array<std::int32_t, 6>& targets,
                                            std::int16_t reelspeed)
{
    const ReelSpeedProfile profile = reelSpeedProfile(reelspeed);
    const auto target = [&targets](int reel) {
        return std::int64_t{targets[static_cast<std::size_t>(reel)]};
    };
    AnimationBuilder animation(profile.speed);

    // Phase 1: all reels spin down from the same start and reel 1 comes in.
    for (std::int64_t top = SpinStartTop; top <= target(1); top += profile.step)
        animation.add(animation.spinningFrame(1, top, StopDelay[0]));
    animation.landed(1);
    std::int64_t restOfPrevious = target(1) + RestOffset;

    // Phases 2..5: reel k comes in over two passes while reel k-1 eases back up.
    for (int reel = 2; reel <= ReelCount; ++reel) {
        int easeBack = 0;
        for (int pass = 0; pass < 2; ++pass) {
            for (std::int64_t top = target(reel) - PassRise; top <= target(reel); top += profile.step) {
                ReelFrame frame =
                    animation.spinningFrame(reel, top, StopDelay[static_cast<std::size_t>(reel - 1)]);
                if (easeBack < RestOffset) {
                    easeBack += EaseBackStep;
                    AnimationBuilder::place(frame, reel - 1, restOfPrevious - easeBack);
                }
                animation.add(frame);
            }
        }
        restOfPrevious = target(reel) + RestOffset;
        animation.landed(reel);
    }

    // Last phase: reel 5 eases back onto its target.
    for (int easeBack = 0; easeBack <= RestOffset; easeBack += LastPhaseStep) {
        ReelFrame frame;
        AnimationBuilder::place(frame, ReelCount, restOfPrevious - easeBack);
        frame.pauseMs = profile.speed + LastPhasePause;
        animation.add(frame);
    }
    return animation.take();
}

bool playsLandedSound(int reel, std::int16_t scatterCell, std::int16_t wildCell, std::int16_t scatterCount)
{
    const bool scatter = scatterCell > 0;
    const bool scatterOrWild = scatter || wildCell > 0;
    const bool enoughOnScreen = scatterCount >= 2;
    switch (reel) {
    case 1:
        return scatter;
    case 2:
    case 3:
        return scatterOrWild;
    case 4:
        return scatterOrWild && enoughOnScreen;
    case 5:
        return scatter && enoughOnScreen;
    default:
        return false;
    }
}

} // namespace engine
