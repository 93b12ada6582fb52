#pragma once

// Turns a score into finished samples at the synthesis rate.

#include "score.h"

#include <cstddef>
#include <vector>

namespace sounds {

/// Peak level of the intermediate, below full scale so that nothing clips before sox sets the final level.
inline constexpr double kPeakLevel = 0.84;

struct Mixdown {
    std::vector<double> samples; // at kSynthesisRate
    std::size_t keepFrom = 0;    // the stored sound starts here
    std::size_t keepFrames = 0;  // and lasts this many synthesis frames
};

/// Mixes every note of every voice with the reverb and echo sends, removes any DC offset and scales the
/// kept part to kPeakLevel. A one-shot sound is exactly its stored length and fades to silence at its end.
/// A loop is rendered as three identical cycles and the middle one is kept: its start carries the tails
/// of the cycle before, exactly as when the game plays it again, so the seam is as smooth as any other
/// point of the music.
Mixdown mixScore(const Score& score);

} // namespace sounds
