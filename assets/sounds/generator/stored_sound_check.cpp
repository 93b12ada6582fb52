/*
 * Checks a written WAVE file against its StoredFormat. Header fields and frame count are checked
 * first, then the decoded samples for clipping and DC offset. The first failure throws
 * std::runtime_error with the path.
 */
#include "stored_sound_check.h"

#include "sample_files.h"
#include "stored_format.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <stdexcept>

namespace sounds {

namespace {

// WAVE format tags: 1 is PCM, 2 is Microsoft ADPCM.
constexpr int kPcmTag = 1;
constexpr int kMsAdpcmTag = 2;
constexpr double kLargestDc = 0.01;

void require(bool holds, const std::string& path, const std::string& what)
{
    if (!holds)
        throw std::runtime_error(path + ": " + what);
}

} // namespace

void checkStoredSound(const std::string& path, const WaveHeader& header, const StoredFormat& format)
{
    const bool adpcm = format.encoding == Encoding::MsAdpcm;
    require(header.formatTag == (adpcm ? kMsAdpcmTag : kPcmTag), path, "wrong format tag");
    require(header.channels == 1, path, "not mono");
    require(header.rate == format.rate, path, "wrong rate");
    require(header.bitsPerSample == format.bits, path, "wrong bits per sample");
    if (adpcm)
        require(header.blockAlign == kAdpcmBlockAlign, path, "wrong ADPCM block size");
    // ADPCM frames come from the fact chunk, and a missing chunk counts as zero. PCM frames are
    // data bytes divided by block align, which for mono 8-bit is one byte per frame.
    const std::size_t frames = adpcm ? header.factFrames.value_or(0)
                                     : header.dataBytes / static_cast<std::uint32_t>(header.blockAlign);
    require(frames == storedFrames(format), path,
            "has " + std::to_string(frames) + " frames, not " + std::to_string(storedFrames(format)));

    const std::vector<double> samples = readSamples(path);
    double peak = 0.0;
    for (const double sample : samples)
        peak = std::max(peak, std::abs(sample));
    // The largest 8-bit code reads back as 127/128: anything at either rail counts as clipped.
    require(peak < 127.0 / 128.0, path, "clips (peak " + std::to_string(peak) + ")");
    // DC is the mean of all samples and must stay within ±0.01 of full scale.
    const double dc =
        std::accumulate(samples.begin(), samples.end(), 0.0) / static_cast<double>(samples.size());
    require(std::abs(dc) < kLargestDc, path, "DC offset " + std::to_string(dc));
}

} // namespace sounds
