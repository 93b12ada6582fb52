#pragma once

// The RIFF/WAVE container of a stored sound: its header fields, and a tidy-up to the plain chunks the game
// stores.

#include <cstdint>
#include <optional>
#include <string>

namespace sounds {

struct WaveHeader {
    int formatTag = 0; // 1 PCM, 2 Microsoft ADPCM
    int channels = 0;
    int rate = 0;
    int blockAlign = 0;
    int bitsPerSample = 0;
    std::uint32_t dataBytes = 0;
    std::optional<std::uint32_t> factFrames;
};

/// Rewrites the WAVE file with only its fmt, fact and data chunks (dropping LIST and the like) and returns
/// its header; throws if it is no RIFF/WAVE or lacks fmt or data.
WaveHeader keepEssentialChunks(const std::string& path);

} // namespace sounds
