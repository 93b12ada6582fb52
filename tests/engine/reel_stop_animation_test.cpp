#include "engine/reel_stop_animation.h"
#include "engine/symbols.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using engine::ReelStopStep;

using Targets = std::array<std::int32_t, 6>;

Targets targetsAt(const std::array<int, 5>& stops)
{
    Targets targets{};
    for (int reel = 1; reel <= 5; ++reel)
        targets[static_cast<std::size_t>(reel)] =
            engine::targetTop(stops[static_cast<std::size_t>(reel - 1)]);
    return targets;
}

/// The frames of each phase: 0..4 are phases 1..5 (each ended by its reel's
/// landing), 5 the last phase.
std::array<std::vector<engine::ReelFrame>, 6> phasesOf(const std::vector<ReelStopStep>& steps)
{
    std::array<std::vector<engine::ReelFrame>, 6> phases;
    std::size_t phase = 0;
    for (const ReelStopStep& step : steps) {
        if (step.kind == ReelStopStep::Kind::Landed) {
            EXPECT_EQ(step.landed.reel, static_cast<int>(phase) + 1);
            ++phase;
        }
        else {
            phases.at(phase).push_back(step.frame);
        }
    }
    EXPECT_EQ(phase, 5u);
    return phases;
}

/// The strips' Tops after every frame has been painted, from a given start.
Targets paint(const std::vector<ReelStopStep>& steps, Targets tops)
{
    for (const ReelStopStep& step : steps) {
        if (step.kind != ReelStopStep::Kind::Frame)
            continue;
        for (std::size_t reel = 1; reel <= 5; ++reel) {
            if (step.frame.moves[reel])
                tops[reel] = step.frame.top[reel];
        }
    }
    return tops;
}

/// Speed 10 from stop 1: 155 frames in phase 1, 42 in each of phases 2..5, 13 in the last, 5 landings.
constexpr std::size_t SlowestAnimationSteps = 155 + 4 * 42 + 13 + 5;

class EveryStoredSpeed : public ::testing::TestWithParam<std::int16_t> {};

// Whatever the stored speed, the animation is no longer than the slowest listed speed's and leaves every
// reel exactly at its target.
TEST_P(EveryStoredSpeed, EveryReelEndsAtItsTarget)
{
    const std::vector<std::array<int, 5>> spins{
        {1, 1, 1, 1, 1}, {22, 22, 22, 22, 22}, {22, 1, 13, 7, 20}, {3, 21, 2, 22, 11}};
    for (const auto& stops : spins) {
        const Targets targets = targetsAt(stops);
        const auto steps = engine::reelStopAnimation(targets, GetParam());
        ASSERT_LE(steps.size(), SlowestAnimationSteps);
        const Targets ends = paint(steps, Targets{0, 0, -45, -45, -45, -45});
        for (std::size_t reel = 1; reel <= 5; ++reel)
            EXPECT_EQ(ends[reel], targets[reel]) << "reel " << reel << " stop " << stops[reel - 1];
    }
}

INSTANTIATE_TEST_SUITE_P(ListedAndUnlisted, EveryStoredSpeed,
                         ::testing::Values<std::int16_t>(1, 2, 4, 8, 10, 0, 3, 9, 11, -7, 32767, -32768));

// Frames per pass are 5 at speed 1 and 21 at speed 10, with the pauses of each phase.
TEST(ReelStopAnimation, FramesAndPausesPerSpeed)
{
    struct Case {
        std::int16_t speed;
        std::size_t framesPerPass;
        std::array<int, 6> pauses; ///< phases 1..5 and the last phase
    };
    const std::vector<Case> cases{
        {1, 5, {14, 16, 18, 19, 20, 10}},   {2, 6, {15, 17, 19, 20, 21, 11}},
        {4, 7, {17, 19, 21, 22, 23, 13}},   {8, 11, {21, 23, 25, 26, 27, 17}},
        {10, 21, {23, 25, 27, 28, 29, 19}},
    };
    for (const Case& c : cases) {
        const auto phases = phasesOf(engine::reelStopAnimation(targetsAt({10, 10, 10, 10, 10}), c.speed));
        for (std::size_t phase = 1; phase <= 4; ++phase)
            EXPECT_EQ(phases[phase].size(), 2 * c.framesPerPass)
                << "speed " << c.speed << " phase " << phase + 1;
        EXPECT_EQ(phases[5].size(), 13u);
        for (std::size_t phase = 0; phase < 6; ++phase) {
            for (const auto& frame : phases[phase])
                EXPECT_EQ(frame.pauseMs, c.pauses[phase]) << "speed " << c.speed << " phase " << phase + 1;
        }
    }
}

// Phase 1 runs from -32400 to reel 1's target with reel 1 600 twips lower; a stop of 22 gives it no frame.
TEST(ReelStopAnimation, FirstPhase)
{
    const auto phases = phasesOf(engine::reelStopAnimation(targetsAt({20, 5, 5, 5, 5}), 1));
    ASSERT_EQ(phases[0].size(), 3u); // -32400, -31400, -30400 up to -30000
    for (std::size_t i = 0; i < phases[0].size(); ++i) {
        const auto& frame = phases[0][i];
        const std::int32_t top = -32400 + static_cast<std::int32_t>(i) * 1000;
        EXPECT_EQ(frame.top[1], top + 600);
        for (std::size_t reel = 2; reel <= 5; ++reel)
            EXPECT_EQ(frame.top[reel], top);
        EXPECT_EQ(frame.moves, (std::array<bool, 6>{false, true, true, true, true, true}));
    }

    const auto steps = engine::reelStopAnimation(targetsAt({22, 5, 5, 5, 5}), 1);
    ASSERT_FALSE(steps.empty());
    EXPECT_EQ(steps.front().kind, ReelStopStep::Kind::Landed);
    EXPECT_EQ(paint(steps, Targets{})[1], -33000);
}

// In phase k the reel before eases back 60 twips a frame for ten frames, reel k comes in 600 twips low,
// the reels right of it spin, and the reels further left stay still.
TEST(ReelStopAnimation, LaterPhases)
{
    const Targets targets = targetsAt({4, 9, 14, 19, 2});
    const auto phases = phasesOf(engine::reelStopAnimation(targets, 4)); // step 600, 7 frames a pass
    for (std::size_t reel = 2; reel <= 5; ++reel) {
        const auto& frames = phases[reel - 1];
        ASSERT_EQ(frames.size(), 14u);
        for (std::size_t i = 0; i < frames.size(); ++i) {
            const auto& frame = frames[i];
            const std::int32_t top = targets[reel] - 4050 + static_cast<std::int32_t>(i % 7) * 600;
            EXPECT_EQ(frame.top[reel], top + 600) << "phase " << reel << " frame " << i;
            for (std::size_t right = reel + 1; right <= 5; ++right)
                EXPECT_EQ(frame.top[right], top);
            for (std::size_t left = 1; left + 1 < reel; ++left)
                EXPECT_FALSE(frame.moves[left]);
            EXPECT_EQ(frame.moves[reel - 1], i < 10);
            if (i < 10) {
                EXPECT_EQ(frame.top[reel - 1],
                          targets[reel - 1] + 600 - 60 * static_cast<std::int32_t>(i + 1));
            }
        }
    }
    const auto& last = phases[5];
    for (std::size_t i = 0; i < last.size(); ++i) {
        EXPECT_EQ(last[i].top[5], targets[5] + 600 - 50 * static_cast<std::int32_t>(i));
        EXPECT_EQ(last[i].moves, (std::array<bool, 6>{false, false, false, false, false, true}));
    }
}

// A stored speed outside the five listed takes the listed speed just below it, for its step and its pauses.
TEST(ReelSpeedProfile, UnlistedSpeedsTakeTheListedSpeedBelow)
{
    struct Case {
        std::int16_t stored;
        int speed;
        int step;
    };
    const std::vector<Case> cases{{-32768, 1, 1000}, {0, 1, 1000},  {1, 1, 1000},  {2, 2, 800},
                                  {3, 2, 800},       {4, 4, 600},   {7, 4, 600},   {8, 8, 400},
                                  {9, 8, 400},       {10, 10, 200}, {11, 10, 200}, {32767, 10, 200}};
    for (const Case& c : cases) {
        const auto profile = engine::reelSpeedProfile(c.stored);
        EXPECT_EQ(profile.speed, c.speed) << c.stored;
        EXPECT_EQ(profile.step, c.step) << c.stored;
    }
    const Targets targets = targetsAt({6, 12, 18, 2, 9});
    const auto stored = engine::reelStopAnimation(targets, 32767);
    const auto listed = engine::reelStopAnimation(targets, 10);
    ASSERT_EQ(stored.size(), listed.size());
    for (std::size_t i = 0; i < stored.size(); ++i) {
        EXPECT_EQ(stored[i].frame.top, listed[i].frame.top);
        EXPECT_EQ(stored[i].frame.pauseMs, listed[i].frame.pauseMs);
    }
}

// Which reels play their landed sound after the stop sound, by the Rock and Map on the reel and the spin's
// count.
TEST(LandedSounds, RulesPerReel)
{
    struct Case {
        int reel;
        std::int16_t scatterCell;
        std::int16_t wildCell;
        std::int16_t scatterCount;
        bool plays;
    };
    const std::vector<Case> cases{
        {1, 2, 0, 1, true},  {1, 0, 0, 3, false}, {2, 4, 0, 1, true},   {2, 0, 6, 1, true},
        {2, 0, 0, 4, false}, {3, 7, 0, 1, true},  {3, 0, 8, 1, true},   {3, 0, 0, 2, false},
        {4, 10, 0, 2, true}, {4, 0, 11, 2, true}, {4, 0, 11, 1, false}, {4, 10, 0, 1, false},
        {4, 0, 0, 5, false}, {5, 15, 0, 2, true}, {5, 15, 0, 1, false}, {5, 0, 0, 4, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(engine::playsLandedSound(c.reel, c.scatterCell, c.wildCell, c.scatterCount), c.plays)
            << "reel " << c.reel << " scatter " << c.scatterCell << " wild " << c.wildCell << " count "
            << c.scatterCount;
    }
}

} // namespace
