/*
 * Moves mono sample data between memory and sound files through libsndfile. A helper opens each
 * file, throws std::runtime_error with the path and libsndfile's message on failure, and returns a
 * unique_ptr whose deleter closes the file even when a later step throws.
 */
#include "sample_files.h"

#include <sndfile.h>

#include <memory>
#include <stdexcept>

namespace sounds {

namespace {

struct SndfileCloser {
    void operator()(SNDFILE* file) const { sf_close(file); }
};
using SndfileHandle = std::unique_ptr<SNDFILE, SndfileCloser>;

// For writing, the caller fills rate, channels and format in `info` first; for reading, libsndfile
// fills in frames and channels.
SndfileHandle open(const std::string& path, int mode, SF_INFO& info)
{
    SndfileHandle file(sf_open(path.c_str(), mode, &info));
    if (!file)
        throw std::runtime_error(path + ": " + sf_strerror(nullptr));
    return file;
}

} // namespace

void writeIntermediate(const std::string& path, const std::vector<double>& samples, int sampleRate)
{
    SF_INFO info{};
    info.samplerate = sampleRate;
    info.channels = 1;
    info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_24;
    const SndfileHandle file = open(path, SFM_WRITE, info);
    const auto frames = static_cast<sf_count_t>(samples.size());
    // A short write counts as failure, so a partly written intermediate is reported rather than
    // kept.
    if (sf_writef_double(file.get(), samples.data(), frames) != frames)
        throw std::runtime_error(path + ": " + sf_strerror(file.get()));
}

std::vector<double> readSamples(const std::string& path)
{
    SF_INFO info{};
    const SndfileHandle file = open(path, SFM_READ, info);
    if (info.channels != 1)
        throw std::runtime_error(path + ": not mono");
    // One double per frame, since the file was checked to be mono just above.
    std::vector<double> samples(static_cast<std::size_t>(info.frames));
    if (sf_readf_double(file.get(), samples.data(), info.frames) != info.frames)
        throw std::runtime_error(path + ": " + sf_strerror(file.get()));
    return samples;
}

} // namespace sounds
