#pragma once

// Sample data in and out of sound files, through libsndfile.

#include <string>
#include <vector>

namespace sounds {

/// Writes mono 24-bit PCM WAVE: the high-quality intermediate that sox encodes from.
void writeIntermediate(const std::string& path, const std::vector<double>& samples, int sampleRate);

/// Reads any mono sound file libsndfile knows (PCM or Microsoft ADPCM WAVE) as samples in [-1, 1].
std::vector<double> readSamples(const std::string& path);

} // namespace sounds
