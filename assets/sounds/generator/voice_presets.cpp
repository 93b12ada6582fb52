/*
 * Turns an instrument name into a full VoiceParams and applies per-voice overrides by key. Presets
 * live in a constexpr table searched linearly by name. Each entry sets only some fields with
 * designated initialisers, so all other fields keep the VoiceParams defaults. Overrides go through
 * a second table that maps hyphenated keys to pointers to double members, plus a separate lookup
 * for the noise band, the one non-numeric field that can be overridden. The score parser calls
 * voicePreset once per voice line, then setVoiceParam for each key-value pair, so a later pair for
 * the same key overrides an earlier one.
 */
#include "voice_presets.h"

#include <array>
#include <charconv>
#include <stdexcept>
#include <string>

namespace sounds {

namespace {

// string_view works in this constexpr table because every name is a string literal with static
// storage.
struct Preset {
    std::string_view name;
    VoiceParams params;
};

// clang-format off
constexpr std::array kPresets{
    Preset{"bell", {.timbre = Timbre::Bell, .gain = 0.45, .attack = 0.002, .decay = 0.7, .release = 0.7,
                    .send = 0.35, .ratio = 3.5, .index = 2.2}},
    Preset{"glock", {.timbre = Timbre::Chime, .gain = 0.35, .attack = 0.001, .decay = 0.6, .release = 0.6,
                     .send = 0.4}},
    Preset{"coin", {.timbre = Timbre::Chime, .gain = 0.3, .attack = 0.0005, .decay = 0.14, .release = 0.14,
                    .send = 0.3}},
    Preset{"pluck", {.timbre = Timbre::Pluck, .gain = 0.5, .decay = 0.9, .release = 0.08, .send = 0.25,
                     .cutoff = 5000.0}},
    Preset{"lead", {.timbre = Timbre::Pulse, .gain = 0.28, .attack = 0.005, .decay = 0.25, .sustain = 0.6,
                    .release = 0.05, .send = 0.25, .duty = 0.25, .cutoff = 5000.0, .vibratoRate = 5.5,
                    .vibratoDepth = 0.004}},
    Preset{"square", {.timbre = Timbre::Pulse, .gain = 0.25, .attack = 0.002, .decay = 0.12, .sustain = 0.45,
                      .release = 0.03, .send = 0.15, .duty = 0.5, .cutoff = 4000.0}},
    Preset{"brass", {.timbre = Timbre::Brass, .gain = 0.32, .attack = 0.025, .decay = 0.3, .sustain = 0.75,
                     .release = 0.08, .send = 0.3, .cutoff = 700.0, .resonance = 1.0, .sweep = 4.0,
                     .detune = 8.0, .vibratoRate = 5.0, .vibratoDepth = 0.003}},
    Preset{"bass", {.timbre = Timbre::Triangle, .gain = 0.55, .attack = 0.004, .decay = 0.35, .sustain = 0.45,
                    .release = 0.05, .send = 0.05}},
    Preset{"buzz", {.timbre = Timbre::Buzz, .gain = 0.5, .attack = 0.004, .decay = 1.0, .sustain = 0.8,
                    .release = 0.03, .send = 0.05, .duty = 0.3, .cutoff = 1800.0, .detune = 14.0,
                    .tremoloRate = 28.0, .tremoloDepth = 0.5}},
    Preset{"kick", {.timbre = Timbre::Drum, .gain = 0.8, .attack = 0.001, .decay = 0.16, .send = 0.05,
                    .cutoff = 1500.0, .sweep = 2.5, .sweepTime = 0.035, .tone = 1.0, .noise = 0.15,
                    .noiseDecay = 0.01, .band = NoiseBand::Low}},
    Preset{"snare", {.timbre = Timbre::Drum, .gain = 0.45, .attack = 0.001, .decay = 0.07, .send = 0.2,
                     .cutoff = 2500.0, .resonance = 0.8, .sweep = 0.5, .sweepTime = 0.02, .tone = 0.5,
                     .noise = 1.0, .noiseDecay = 0.11, .band = NoiseBand::Mid}},
    Preset{"hat", {.timbre = Timbre::Drum, .gain = 0.22, .attack = 0.0005, .decay = 0.03, .send = 0.1,
                   .cutoff = 7000.0, .tone = 0.0, .noise = 1.0, .noiseDecay = 0.035, .band = NoiseBand::High}},
    Preset{"cymbal", {.timbre = Timbre::Drum, .gain = 0.22, .attack = 0.002, .decay = 0.5, .send = 0.3,
                      .cutoff = 5000.0, .tone = 0.0, .noise = 1.0, .noiseDecay = 0.7, .band = NoiseBand::High}},
    Preset{"thunk", {.timbre = Timbre::Drum, .gain = 0.9, .attack = 0.0005, .decay = 0.07, .send = 0.02,
                     .cutoff = 900.0, .sweep = 1.5, .sweepTime = 0.02, .tone = 1.0, .noise = 0.8,
                     .noiseDecay = 0.03, .band = NoiseBand::Low}},
    Preset{"click", {.timbre = Timbre::Drum, .gain = 0.8, .attack = 0.0002, .decay = 0.006, .send = 0.0,
                     .cutoff = 4000.0, .resonance = 1.2, .tone = 0.4, .noise = 1.0, .noiseDecay = 0.004,
                     .band = NoiseBand::Mid}},
};
// clang-format on

struct NumericField {
    std::string_view key;
    // A pointer to a double member of VoiceParams, so a single table entry can write its field
    // through voice.*field.
    double VoiceParams::*field;
};

// Keys use hyphens where the members use camel case, as "sweep-time" does for sweepTime. The
// timbre is absent, so it can come only from the preset.
constexpr std::array kNumericFields{
    NumericField{"gain", &VoiceParams::gain},
    NumericField{"attack", &VoiceParams::attack},
    NumericField{"decay", &VoiceParams::decay},
    NumericField{"sustain", &VoiceParams::sustain},
    NumericField{"release", &VoiceParams::release},
    NumericField{"send", &VoiceParams::send},
    NumericField{"duty", &VoiceParams::duty},
    NumericField{"ratio", &VoiceParams::ratio},
    NumericField{"index", &VoiceParams::index},
    NumericField{"cutoff", &VoiceParams::cutoff},
    NumericField{"resonance", &VoiceParams::resonance},
    NumericField{"sweep", &VoiceParams::sweep},
    NumericField{"sweep-time", &VoiceParams::sweepTime},
    NumericField{"detune", &VoiceParams::detune},
    NumericField{"vibrato-rate", &VoiceParams::vibratoRate},
    NumericField{"vibrato-depth", &VoiceParams::vibratoDepth},
    NumericField{"tremolo-rate", &VoiceParams::tremoloRate},
    NumericField{"tremolo-depth", &VoiceParams::tremoloDepth},
    NumericField{"tone", &VoiceParams::tone},
    NumericField{"noise", &VoiceParams::noise},
    NumericField{"noise-decay", &VoiceParams::noiseDecay},
};

struct BandName {
    std::string_view name;
    NoiseBand band;
};

constexpr std::array kBandNames{
    BandName{"low", NoiseBand::Low},
    BandName{"mid", NoiseBand::Mid},
    BandName{"high", NoiseBand::High},
};

// Unlike the score parser's number, this accepts no A/B fraction, so overrides must be written as
// decimals such as 0.25.
double parseNumber(std::string_view text)
{
    double value = 0.0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size())
        throw std::runtime_error("not a number: " + std::string(text));
    return value;
}

} // namespace

// Returns a copy of the preset's parameters, so overriding one voice never changes the table or
// any other voice.
VoiceParams voicePreset(std::string_view instrument)
{
    for (const auto& preset : kPresets) {
        if (preset.name == instrument)
            return preset.params;
    }
    throw std::runtime_error("unknown instrument: " + std::string(instrument));
}

void setVoiceParam(VoiceParams& voice, std::string_view key, std::string_view value)
{
    // band is handled first because it is not a double and so cannot sit in kNumericFields; its
    // value must be low, mid or high.
    if (key == "band") {
        for (const auto& band : kBandNames) {
            if (band.name == value) {
                voice.band = band.band;
                return;
            }
        }
        throw std::runtime_error("unknown noise band: " + std::string(value));
    }
    // The keys are distinct, so at most one entry matches. An unknown key throws rather than being
    // ignored, so a misspelt parameter fails the parse.
    for (const auto& numeric : kNumericFields) {
        if (numeric.key == key) {
            // Example: key "cutoff" with value "1200" sets voice.cutoff to 1200.0 through the
            // member pointer.
            voice.*numeric.field = parseNumber(value);
            return;
        }
    }
    throw std::runtime_error("unknown voice parameter: " + std::string(key));
}

} // namespace sounds
