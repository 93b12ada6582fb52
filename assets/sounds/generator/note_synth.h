#pragma once

// Synthesis of a single note by its voice's timbre.

#include "score.h"

#include <cstdint>
#include <vector>

namespace sounds {

/// A note as the synthesiser sees it: times in seconds.
struct NoteEvent {
    double gateSeconds = 0.0; // how long the note is held
    double fromHz = 0.0;
    double toHz = 0.0;
    double velocity = 1.0;
    std::uint32_t seed = 0;
};

/// The note's samples at `sampleRate`, from its strike (at zero level) until it has died away, scaled by
/// the voice's gain and the note's velocity.
std::vector<double> synthesiseNote(const VoiceParams& voice, const NoteEvent& note, double sampleRate);

} // namespace sounds
