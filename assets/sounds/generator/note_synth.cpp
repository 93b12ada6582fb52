#include "note_synth.h"

#include "envelope.h"
#include "noise_source.h"
#include "oscillators.h"
#include "state_variable_filter.h"

#include <array>
#include <cmath>
#include <numbers>

namespace sounds {

namespace {

constexpr double kLongestNoteSeconds = 12.0;
constexpr double kTwoPi = 2.0 * std::numbers::pi;

/// Time, pitch and loudness shared by every timbre while one note is rendered.
class NoteContext {
public:
    NoteContext(const VoiceParams& voice, const NoteEvent& note, double sampleRate)
        : m_voice(voice), m_note(note), m_rate(sampleRate), m_glide(std::log(note.toHz / note.fromHz)),
          m_envelope(voice.attack, voice.decay, voice.sustain, voice.release, note.gateSeconds)
    {
    }

    double rate() const { return m_rate; }
    const VoiceParams& voice() const { return m_voice; }
    const NoteEvent& note() const { return m_note; }
    double seconds(std::size_t frame) const { return static_cast<double>(frame) / m_rate; }

    /// The note's pitch at time t: the glide from its first to its last pitch over the gate, and vibrato
    /// that fades in over the first 150 ms.
    double hz(double t) const
    {
        double value = m_note.fromHz;
        if (m_glide != 0.0)
            value *= std::exp(m_glide * std::min(t / m_note.gateSeconds, 1.0));
        if (m_voice.vibratoDepth > 0.0)
            value *= 1.0 + m_voice.vibratoDepth * std::min(t / 0.15, 1.0) *
                               std::sin(kTwoPi * m_voice.vibratoRate * t);
        return value;
    }

    /// Gain, velocity and tremolo at time t (the envelope is the timbre's to apply).
    double loudness(double t) const
    {
        const double tremolo =
            1.0 - m_voice.tremoloDepth * (0.5 + 0.5 * std::sin(kTwoPi * m_voice.tremoloRate * t));
        return m_voice.gain * m_note.velocity * tremolo;
    }

    const Envelope& envelope() const { return m_envelope; }

    std::vector<double> buffer(double seconds) const
    {
        const double limited = std::min(seconds, kLongestNoteSeconds);
        return std::vector<double>(static_cast<std::size_t>(std::ceil(limited * m_rate)) + 1, 0.0);
    }

    /// Frequency of the second, detuned oscillator.
    double detuned(double hz) const { return hz * std::exp2(m_voice.detune / 1200.0); }

private:
    const VoiceParams& m_voice;
    const NoteEvent& m_note;
    double m_rate;
    double m_glide;
    Envelope m_envelope;
};

/// Two-operator FM: a modulator at `ratio` times the pitch whose depth dies away faster than the tone,
/// so the strike is bright and the ring mellow. The depth is held down on high notes to keep the
/// sidebands below the Nyquist frequency.
std::vector<double> bell(const NoteContext& c)
{
    const VoiceParams& v = c.voice();
    std::vector<double> out = c.buffer(c.envelope().endSeconds());
    Phase carrier;
    Phase modulator;
    const double highestHz = 0.4 * c.rate();
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = c.seconds(i);
        const double hz = c.hz(t);
        const double indexLimit = std::max(0.0, (highestHz / hz - 1.0) / v.ratio - 1.0);
        const double index = std::min(v.index, indexLimit) * std::exp(-t / (0.4 * v.decay));
        const double mod = index * sineWave(modulator.advance(hz * v.ratio / c.rate()));
        out[i] =
            c.loudness(t) * c.envelope().level(t) * std::sin(kTwoPi * carrier.advance(hz / c.rate()) + mod);
    }
    return out;
}

/// Inharmonic partials of a struck metal bar; the higher partials die away sooner.
std::vector<double> chime(const NoteContext& c)
{
    struct Partial {
        double ratio;
        double level;
        double extraDecay; // how much faster than the fundamental it fades
    };
    constexpr std::array<Partial, 4> partials{
        {{1.0, 1.0, 0.0}, {2.76, 0.5, 0.8}, {5.40, 0.3, 1.6}, {8.93, 0.15, 2.6}}};
    std::vector<double> out = c.buffer(c.envelope().endSeconds());
    std::array<Phase, partials.size()> phases{};
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = c.seconds(i);
        const double hz = c.hz(t);
        double sum = 0.0;
        for (std::size_t p = 0; p < partials.size(); ++p) {
            const double partialHz = hz * partials[p].ratio;
            const double step = partialHz / c.rate();
            const double phase = phases[p].advance(step);
            if (partialHz < 0.45 * c.rate())
                sum += partials[p].level * std::exp(-t * partials[p].extraDecay / c.voice().decay) *
                       sineWave(phase);
        }
        out[i] = c.loudness(t) * c.envelope().level(t) * sum / 1.6;
    }
    return out;
}

/// Karplus-Strong: a period of low-passed noise circulating in a delay line whose averaging feedback
/// damps the upper harmonics first. `decay` is the time constant of the string, `cutoff` the brightness
/// of the pluck; the envelope only shapes the release when the note ends.
std::vector<double> pluck(const NoteContext& c)
{
    const VoiceParams& v = c.voice();
    const Envelope gate(v.attack, 1.0, 1.0, v.release, c.note().gateSeconds);
    std::vector<double> out = c.buffer(std::min(gate.endSeconds(), v.decay * -std::log(Envelope::kSilence)));
    const double hz = c.note().fromHz;
    const double delay = c.rate() / hz - 0.5; // the averaging adds half a sample
    const double loopGain = std::exp(-1.0 / (hz * v.decay));
    std::vector<double> line(static_cast<std::size_t>(delay) + 3, 0.0);
    const auto exciteFrames = static_cast<std::size_t>(c.rate() / hz);
    NoiseSource noise(c.note().seed);
    StateVariableFilter brightness;
    brightness.tune(v.cutoff > 0.0 ? v.cutoff : 0.45 * c.rate(), 0.7, c.rate());
    auto read = [&](std::size_t written, double back) {
        const double position = static_cast<double>(written) + static_cast<double>(line.size()) - back;
        const auto whole = static_cast<std::size_t>(position);
        const double frac = position - static_cast<double>(whole);
        return (1.0 - frac) * line[whole % line.size()] + frac * line[(whole + 1) % line.size()];
    };
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double excite = i < exciteFrames ? brightness.process(noise.bipolar()).low : 0.0;
        const double fed = 0.5 * (read(i, delay) + read(i, delay + 1.0));
        const double y = excite + loopGain * fed;
        line[i % line.size()] = y;
        const double t = c.seconds(i);
        out[i] = c.loudness(t) * gate.level(t) * y;
    }
    return out;
}

/// Oscillator timbres: the waveform of one sample, given the phase step of the main and detuned
/// oscillator.
enum class Wave { Pulse, Saw, Triangle, Buzz };

double waveSample(Wave wave, const VoiceParams& v, Phase& main, Phase& second, double step,
                  double detunedStep)
{
    switch (wave) {
    case Wave::Pulse: {
        const double a = pulseWave(main.advance(step), step, v.duty);
        return v.detune > 0.0 ? 0.5 * (a + pulseWave(second.advance(detunedStep), detunedStep, v.duty)) : a;
    }
    case Wave::Saw:
        return 0.5 * (sawWave(main.advance(step), step) + sawWave(second.advance(detunedStep), detunedStep));
    case Wave::Triangle:
        return triangleWave(main.advance(step));
    case Wave::Buzz:
        return 0.5 * (sawWave(main.advance(step), step) +
                      pulseWave(second.advance(detunedStep), detunedStep, v.duty));
    }
    return 0.0;
}

/// An oscillator through a low-pass. For Brass the cutoff follows the envelope (`sweep` times wider at
/// the peak) and the pitch, which makes the bright, blaring attack of a horn.
std::vector<double> oscillator(const NoteContext& c, Wave wave, bool filterFollowsEnvelope)
{
    const VoiceParams& v = c.voice();
    std::vector<double> out = c.buffer(c.envelope().endSeconds());
    Phase main;
    Phase second;
    StateVariableFilter filter;
    const bool filtered = v.cutoff > 0.0;
    if (filtered)
        filter.tune(v.cutoff, v.resonance, c.rate());
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = c.seconds(i);
        const double hz = c.hz(t);
        const double level = c.envelope().level(t);
        double sample = waveSample(wave, v, main, second, hz / c.rate(), c.detuned(hz) / c.rate());
        if (filtered) {
            if (filterFollowsEnvelope)
                filter.tune(std::max(v.cutoff, 1.5 * hz) * (1.0 + v.sweep * level), v.resonance, c.rate());
            sample = filter.process(sample).low;
        }
        out[i] = c.loudness(t) * level * sample;
    }
    return out;
}

/// A sine whose pitch falls from (1 + sweep) times the note to the note, under the envelope, plus seeded
/// noise through a low, mid or high band at `cutoff`, fading with `noiseDecay`: kick, snare, hats,
/// cymbal, the thunk of a reel and the tick of a button.
std::vector<double> drum(const NoteContext& c)
{
    const VoiceParams& v = c.voice();
    const double silence = -std::log(Envelope::kSilence);
    const double toneEnd = v.tone > 0.0 ? c.envelope().endSeconds() : 0.0;
    const double noiseEnd = v.noise > 0.0 ? v.attack + v.noiseDecay * silence : 0.0;
    std::vector<double> out = c.buffer(std::max(toneEnd, noiseEnd));
    Phase phase;
    NoiseSource noise(c.note().seed);
    StateVariableFilter band;
    band.tune(v.cutoff, v.resonance, c.rate());
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = c.seconds(i);
        const double hz = c.hz(t) * (1.0 + v.sweep * std::exp(-t / v.sweepTime));
        const double tone = v.tone * c.envelope().level(t) * sineWave(phase.advance(hz / c.rate()));
        const auto filtered = band.process(noise.bipolar());
        const double bandOut = v.band == NoiseBand::Low   ? filtered.low
                               : v.band == NoiseBand::Mid ? filtered.band
                                                          : filtered.high;
        const double strike = std::min(t / std::max(v.attack, 1e-4), 1.0);
        const double hiss = v.noise * strike * std::exp(-t / v.noiseDecay) * bandOut;
        out[i] = c.loudness(t) * (tone + hiss);
    }
    return out;
}

} // namespace

std::vector<double> synthesiseNote(const VoiceParams& voice, const NoteEvent& note, double sampleRate)
{
    const NoteContext context(voice, note, sampleRate);
    switch (voice.timbre) {
    case Timbre::Bell:
        return bell(context);
    case Timbre::Chime:
        return chime(context);
    case Timbre::Pluck:
        return pluck(context);
    case Timbre::Pulse:
        return oscillator(context, Wave::Pulse, false);
    case Timbre::Brass:
        return oscillator(context, Wave::Saw, true);
    case Timbre::Triangle:
        return oscillator(context, Wave::Triangle, false);
    case Timbre::Buzz:
        return oscillator(context, Wave::Buzz, false);
    case Timbre::Drum:
        return drum(context);
    }
    return {};
}

} // namespace sounds
