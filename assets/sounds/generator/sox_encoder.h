#pragma once

// The last step of every sound: sox resamples the intermediate and encodes it as the game stores it.

#include "score.h"

#include <cstddef>
#include <string>

namespace sounds {

/// The part of the intermediate that becomes the stored sound, in stored frames.
struct StoredSpan {
    std::size_t from = 0;
    std::size_t frames = 0;
};

/// Runs sox to write `output` in the stored format, taking `span` of the resampled intermediate. Dither is
/// off, so the same input always gives the same bytes. Throws if sox cannot be run or fails.
void encodeWithSox(const std::string& soxPath, const std::string& intermediate, const std::string& output,
                   const StoredFormat& format, StoredSpan span);

} // namespace sounds
