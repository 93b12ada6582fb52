#pragma once

#include <cstdint>

namespace engine {

/// Which `WinSound1`..`WinSound14` a base-game win plays (1..14), or 0 for a
/// win of 0 or less (no sound).
int winSoundIndex(std::int32_t spinWin);

} // namespace engine
