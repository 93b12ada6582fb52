#include "win_sounds.h"

#include <algorithm>
#include <array>
#include <limits>

namespace engine {

namespace {

struct WinSoundBracket {
    std::int32_t upTo; ///< largest win of the bracket
    int sound;
};

/// `WinSoundTable`, brackets in rising order from 1. The 31..40 bracket
/// plays `WinSound3` again, as 11..21 does.
constexpr std::array<WinSoundBracket, 15> WinSoundTable{{
    {5, 1},
    {10, 2},
    {21, 3},
    {30, 4},
    {40, 3},
    {50, 5},
    {100, 6},
    {120, 7},
    {150, 8},
    {200, 9},
    {300, 10},
    {450, 11},
    {600, 12},
    {750, 13},
    {std::numeric_limits<std::int32_t>::max(), 14},
}};

} // namespace

int winSoundIndex(std::int32_t spinWin)
{
    if (spinWin <= 0)
        return 0;
    const auto bracket = std::find_if(WinSoundTable.begin(), WinSoundTable.end(),
                                      [spinWin](const WinSoundBracket& b) { return spinWin <= b.upTo; });
    return bracket->sound;
}

} // namespace engine
