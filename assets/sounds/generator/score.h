#pragma once

// The score of one built-in sound: its stored format, its voices and its notes.

#include <cstdint>
#include <vector>

namespace sounds {

enum class Encoding { Pcm, MsAdpcm };

/// How a finished sound is stored in the game.
struct StoredFormat {
    int resource = 0; // the number in "RESOURCE_ID_nnn"
    Encoding encoding = Encoding::Pcm;
    int rate = 0;         // samples per second
    int bits = 0;         // 8 or 16 for PCM, 4 for ADPCM
    double seconds = 0.0; // playing time
    int transpose = 0;    // semitones added to every note of the score
};

enum class Timbre {
    Bell,     // two-operator FM: a struck bell
    Chime,    // inharmonic partials: glockenspiel, coins
    Pluck,    // Karplus-Strong string
    Pulse,    // band-limited pulse wave: chiptune lead
    Brass,    // detuned saws through an enveloped low-pass
    Triangle, // soft bass
    Buzz,     // saw against a detuned pulse, rattled by tremolo
    Drum,     // pitch-dropping sine plus filtered noise
};

enum class NoiseBand { Low, Mid, High };

/// Everything that shapes the notes of one voice; presets fill it, a score may override any field.
struct VoiceParams {
    Timbre timbre = Timbre::Pulse;
    double gain = 0.5;
    double attack = 0.002;  // seconds to full level
    double decay = 0.5;     // time constant towards the sustain level
    double sustain = 0.0;   // level held while the note is down
    double release = 0.1;   // time constant after the note ends
    double send = 0.2;      // share sent to the reverb and echo
    double duty = 0.5;      // pulse width
    double ratio = 3.5;     // FM modulator to carrier frequency
    double index = 2.0;     // FM depth at the strike
    double cutoff = 0.0;    // Hz; 0 leaves the tone unfiltered
    double resonance = 0.7; // filter Q
    double sweep = 0.0;     // Brass: filter opening; Drum: pitch drop, as multiples of the note
    double sweepTime = 0.04;
    double detune = 0.0; // cents of a second oscillator
    double vibratoRate = 0.0;
    double vibratoDepth = 0.0; // fraction of the frequency
    double tremoloRate = 0.0;
    double tremoloDepth = 0.0;
    double tone = 1.0;  // Drum: level of the sine
    double noise = 0.0; // Drum: level of the noise
    double noiseDecay = 0.05;
    NoiseBand band = NoiseBand::Mid;
};

/// One note (or drum hit) of a voice; times in beats.
struct Note {
    int voice = 0;
    double startBeat = 0.0;
    double beats = 0.0;
    double fromHz = 0.0;
    double toHz = 0.0; // differs from fromHz for a glide
    double velocity = 1.0;
    std::uint32_t seed = 0; // the note's own noise, the same on every repeat
};

struct Reverb {
    double size = 0.5;  // 0..1: how long the room rings
    double level = 0.0; // wet level
};

struct Echo {
    double beats = 0.75;
    double feedback = 0.3;
    double level = 0.0;
};

struct Score {
    StoredFormat format;
    bool loop = false; // the sound repeats seamlessly, so it is one exact musical cycle
    double bpm = 60.0;
    Reverb reverb;
    Echo echo;
    std::vector<VoiceParams> voices;
    std::vector<Note> notes;
};

} // namespace sounds
