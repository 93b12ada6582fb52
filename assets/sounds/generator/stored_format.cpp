/*
 * Derives stored and synthesis frame counts from a format's rate and length.
 */
#include "stored_format.h"

#include <cmath>
#include <stdexcept>
#include <string>

namespace sounds {

std::size_t storedFrames(const StoredFormat& format)
{
    const auto frames = static_cast<std::size_t>(std::llround(format.seconds * format.rate));
    if (format.encoding != Encoding::MsAdpcm)
        return frames;
    const auto perBlock = static_cast<std::size_t>(adpcmSamplesPerBlock(kAdpcmBlockAlign));
    // Rounds up to whole 2036-sample blocks, so 5000 frames become 6108.
    return (frames + perBlock - 1) / perBlock * perBlock;
}

std::size_t synthesisFrames(const StoredFormat& format)
{
    return storedFrames(format) * static_cast<std::size_t>(oversampling(format));
}

int oversampling(const StoredFormat& format)
{
    // Only exact divisors of 44100 are allowed: 22050 gives 2, 11025 gives 4, and 16000 throws.
    if (format.rate <= 0 || kSynthesisRate % format.rate != 0)
        throw std::runtime_error("rate " + std::to_string(format.rate) +
                                 " does not divide the synthesis rate");
    return kSynthesisRate / format.rate;
}

} // namespace sounds
