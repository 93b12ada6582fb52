#pragma once

// The generator's own check of each sound it writes, so a bad sound fails the build rather than the game.

#include "riff_chunks.h"
#include "score.h"

#include <string>

namespace sounds {

/// Throws unless the file holds exactly the stored format and frame count (ADPCM in 1024-byte blocks),
/// peaks below full scale (no clipping) and carries no DC offset.
void checkStoredSound(const std::string& path, const WaveHeader& header, const StoredFormat& format);

} // namespace sounds
