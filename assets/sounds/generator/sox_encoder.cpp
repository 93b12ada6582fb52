/*
 * Builds a sox command line from the stored format and span, then runs it as a child process. It
 * throws if sox cannot be started or exits unsuccessfully. The effects run in order: rate
 * resamples to the stored rate, trim keeps the span counted in stored frames, then gain -n
 * normalises the peak.
 */
#include "sox_encoder.h"

#include <spawn.h>
#include <sys/wait.h>

#include <stdexcept>
#include <vector>

extern char** environ;

namespace sounds {

namespace {

/// Final peak level: 1.5 dB of headroom, measured after resampling so every sound peaks alike.
constexpr double kPeakDecibels = -1.5;

// 8-bit WAVE PCM is unsigned and 16-bit is signed; for ADPCM the bits field is not passed to sox
// here.
std::vector<std::string> encodingOptions(const StoredFormat& format)
{
    if (format.encoding == Encoding::MsAdpcm)
        return {"-e", "ms-adpcm"};
    if (format.bits == 8)
        return {"-e", "unsigned-integer", "-b", "8"};
    if (format.bits == 16)
        return {"-e", "signed-integer", "-b", "16"};
    throw std::runtime_error("PCM must be 8 or 16 bits");
}

void run(const std::vector<std::string>& arguments, const std::string& output)
{
    std::vector<char*> argv;
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    pid_t child = 0;
    // posix_spawn does no PATH search, so argv[0] must be a path to sox; the child inherits this
    // process's environment.
    if (posix_spawn(&child, argv[0], nullptr, nullptr, argv.data(), environ) != 0)
        throw std::runtime_error("cannot run " + arguments[0]);
    int status = 0;
    if (waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw std::runtime_error(arguments[0] + " failed to write " + output);
}

} // namespace

void encodeWithSox(const std::string& soxPath, const std::string& intermediate, const std::string& output,
                   const StoredFormat& format, StoredSpan span)
{
    std::vector<std::string> arguments{soxPath, "--no-dither", "-V2", intermediate, "-t", "wav", "-c", "1"};
    const std::vector<std::string> encoding = encodingOptions(format);
    arguments.insert(arguments.end(), encoding.begin(), encoding.end());
    // The "s" suffix makes trim count samples after resampling, so a span from 0 of 22050 frames
    // becomes "trim 0s 22050s".
    arguments.insert(arguments.end(), {output, "rate", "-v", std::to_string(format.rate), "trim",
                                       std::to_string(span.from) + "s", std::to_string(span.frames) + "s",
                                       "gain", "-n", std::to_string(kPeakDecibels)});
    run(arguments, output);
}

} // namespace sounds
