#pragma once

#include <cstdint>

namespace engine {

/// The bet button `play(1)`..`play(6)` of a bet per line (1, 2, 3, 5, 10,
/// 20), the reverse of the bet each button chooses; 0 for a bet no button has.
int betButtonOfBet(std::int16_t betPerLine);

/// The bet per line that bet button 1..6 chooses; 0 for any other index.
std::int16_t betOfBetButton(int index);

} // namespace engine
