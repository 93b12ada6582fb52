#pragma once

// The shared effects that voices send to: a small reverb and a feedback echo.

#include <vector>

namespace sounds {

/// Mono Freeverb-style room: parallel damped combs into series all-passes. `size` in 0..1 sets how long it
/// rings; the result is the wet signal only.
std::vector<double> reverberate(const std::vector<double>& input, double size, double sampleRate);

/// Repeats of the input every `delaySeconds`, each `feedback` times the last and a little darker.
std::vector<double> echo(const std::vector<double>& input, double delaySeconds, double feedback,
                         double sampleRate);

} // namespace sounds
