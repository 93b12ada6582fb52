/*
 * Renders a score into samples at the synthesis rate. playNotes adds every note, once per cycle,
 * into a dry bus and a send bus. addEffects mixes the reverb and echo of the send bus into the dry
 * bus. mixScore then high-passes the result, scales it by the peak of the kept span and, for a
 * one-shot, fades its end. The filter runs before normalise so the peak is measured without DC,
 * and the fade comes last so it shapes the final levels.
 */
#include "mixdown.h"

#include "note_synth.h"
#include "room_effects.h"
#include "stored_format.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace sounds {

namespace {

constexpr int kLoopCycles = 3;
constexpr double kLongestFadeSeconds = 0.2;
// The fade lasts the shorter of kLongestFadeSeconds and this share of the whole sound.
constexpr double kFadeShare = 0.15;

struct Buses {
    std::vector<double> dry;
    std::vector<double> send;
};

// Each note is synthesised once and then added at the same offset in every cycle, so a tail that
// runs past its cycle sounds in the next one. Samples beyond the last cycle are dropped.
Buses playNotes(const Score& score, std::size_t cycleFrames, int cycles)
{
    const std::size_t total = cycleFrames * static_cast<std::size_t>(cycles);
    Buses buses{std::vector<double>(total, 0.0), std::vector<double>(total, 0.0)};
    const double secondsPerBeat = 60.0 / score.bpm;
    const double rate = kSynthesisRate;
    for (const Note& note : score.notes) {
        const VoiceParams& voice = score.voices[static_cast<std::size_t>(note.voice)];
        const std::vector<double> samples = synthesiseNote(voice,
                                                           {.gateSeconds = note.beats * secondsPerBeat,
                                                            .fromHz = note.fromHz,
                                                            .toHz = note.toHz,
                                                            .velocity = note.velocity,
                                                            .seed = note.seed},
                                                           rate);
        // For example, startBeat 2 at 120 bpm is 1 s, which is one synthesis rate's worth of
        // frames.
        const auto start = static_cast<std::size_t>(std::llround(note.startBeat * secondsPerBeat * rate));
        for (int cycle = 0; cycle < cycles; ++cycle) {
            const std::size_t offset = start + cycleFrames * static_cast<std::size_t>(cycle);
            for (std::size_t i = 0; i < samples.size() && offset + i < total; ++i) {
                buses.dry[offset + i] += samples[i];
                buses.send[offset + i] += samples[i] * voice.send;
            }
        }
    }
    return buses;
}

std::vector<double> addEffects(const Score& score, const Buses& buses)
{
    std::vector<double> mix = buses.dry;
    if (score.reverb.level > 0.0) {
        const std::vector<double> wet = reverberate(buses.send, score.reverb.size, kSynthesisRate);
        for (std::size_t i = 0; i < mix.size(); ++i)
            mix[i] += score.reverb.level * wet[i];
    }
    if (score.echo.level > 0.0) {
        // The echo delay is given in beats. For example, 0.5 beats at 120 bpm is 0.25 s.
        const double delay = score.echo.beats * 60.0 / score.bpm;
        const std::vector<double> wet = echo(buses.send, delay, score.echo.feedback, kSynthesisRate);
        for (std::size_t i = 0; i < mix.size(); ++i)
            mix[i] += score.echo.level * wet[i];
    }
    return mix;
}

/// One-pole high-pass near 7 Hz: takes out DC and nothing audible.
void removeDc(std::vector<double>& samples)
{
    // This is y[n] = x[n] - x[n-1] + 0.999·y[n-1]: a constant input decays to zero while the
    // signal passes.
    constexpr double pole = 0.999;
    double lastIn = 0.0;
    double lastOut = 0.0;
    for (double& sample : samples) {
        const double out = sample - lastIn + pole * lastOut;
        lastIn = sample;
        lastOut = out;
        sample = out;
    }
}

// The peak comes only from the kept span, but the gain applies to every sample, so the kept part
// peaks exactly at kPeakLevel. An all-silent span is left as it is, which avoids dividing by zero.
void normalise(Mixdown& mix)
{
    const auto first = mix.samples.begin() + static_cast<std::ptrdiff_t>(mix.keepFrom);
    const auto last = first + static_cast<std::ptrdiff_t>(mix.keepFrames);
    double peak = 0.0;
    for (auto it = first; it != last; ++it)
        peak = std::max(peak, std::abs(*it));
    if (peak == 0.0)
        return;
    for (double& sample : mix.samples)
        sample *= kPeakLevel / peak;
}

/// Raised-cosine fade over the last moments, so a one-shot always ends on silence.
void fadeOut(std::vector<double>& samples)
{
    const double rate = kSynthesisRate;
    // For a 1 s sound, 15% of its frames is 0.15 s, which is shorter than 0.2 s, so the fade lasts
    // 0.15 s.
    const auto fadeFrames = static_cast<std::size_t>(
        std::min(kLongestFadeSeconds * rate, kFadeShare * static_cast<double>(samples.size())));
    const std::size_t fadeStart = samples.size() - fadeFrames;
    for (std::size_t i = 0; i < fadeFrames; ++i) {
        // Starting at i + 1 makes x reach 1 on the last sample, where cos(pi) gives a factor of
        // exactly 0.
        const double x = static_cast<double>(i + 1) / static_cast<double>(fadeFrames);
        samples[fadeStart + i] *= 0.5 + 0.5 * std::cos(std::numbers::pi * x);
    }
}

} // namespace

Mixdown mixScore(const Score& score)
{
    const std::size_t cycleFrames = synthesisFrames(score.format);
    const int cycles = score.loop ? kLoopCycles : 1;
    Mixdown mix;
    mix.samples = addEffects(score, playNotes(score, cycleFrames, cycles));
    removeDc(mix.samples);
    // For a loop, the kept span is the middle of the three cycles.
    mix.keepFrom = score.loop ? cycleFrames : 0;
    mix.keepFrames = cycleFrames;
    normalise(mix);
    if (!score.loop)
        fadeOut(mix.samples);
    return mix;
}

} // namespace sounds
