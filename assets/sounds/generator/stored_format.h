#pragma once

// Frame counts of a stored sound and of the intermediate rendering it is made from.

#include "score.h"

#include <cstddef>

namespace sounds {

/// Every sound is synthesised at this rate; each stored rate divides it exactly.
inline constexpr int kSynthesisRate = 44100;

/// The game's ADPCM sounds use blocks of this many bytes.
inline constexpr int kAdpcmBlockAlign = 1024;

/// Samples held by one mono Microsoft ADPCM block: two in the header, two per remaining byte.
constexpr int adpcmSamplesPerBlock(int blockAlign)
{
    constexpr int headerBytes = 7;
    return (blockAlign - headerBytes) * 2 + 2;
}

/// Frames of the stored sound: its length at its rate, rounded to the nearest frame; ADPCM rounds up to
/// whole blocks so that no block is padded with silence.
std::size_t storedFrames(const StoredFormat& format);

/// Frames of the same length at the synthesis rate.
std::size_t synthesisFrames(const StoredFormat& format);

/// Synthesis frames per stored frame.
int oversampling(const StoredFormat& format);

} // namespace sounds
