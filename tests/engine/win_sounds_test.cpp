/*
 * Checks engine::winSoundIndex against each bracket's first and last win and the int32 extremes,
 * so a shifted boundary fails at the exact win it moved.
 */
#include "engine/win_sounds.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace {

// Each bracket's first and last win play its sound; 31 to 40 play WinSound3 again; nothing for 0 or less.
TEST(WinSoundTable, BracketBoundaries)
{
    // One win and the sound it should play; 0 stands for no sound, expected for wins of 0 or less.
    struct Case {
        std::int32_t win;
        int sound;
    };
    const std::vector<Case> cases{
        {std::numeric_limits<std::int32_t>::min(), 0},
        {-5, 0},
        {0, 0},
        {1, 1},
        {5, 1},
        {6, 2},
        {10, 2},
        {11, 3},
        {21, 3},
        {22, 4},
        {30, 4},
        {31, 3},
        {40, 3},
        {41, 5},
        {50, 5},
        {51, 6},
        {100, 6},
        {101, 7},
        {120, 7},
        {121, 8},
        {150, 8},
        {151, 9},
        {200, 9},
        {201, 10},
        {300, 10},
        {301, 11},
        {450, 11},
        {451, 12},
        {600, 12},
        {601, 13},
        {750, 13},
        {751, 14},
        {5000, 14},
        {std::numeric_limits<std::int32_t>::max(), 14},
    };
    // The failure message names the win that disagreed.
    for (const Case& c : cases)
        EXPECT_EQ(engine::winSoundIndex(c.win), c.sound) << "win " << c.win;
}

} // namespace
