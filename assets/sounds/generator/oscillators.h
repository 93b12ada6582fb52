#pragma once

// Band-limited waveforms for a phase in [0, 1) advancing by `step` (frequency / sample rate) per sample:
// PolyBLEP rounds each jump over one sample on either side, which keeps aliasing low.

#include <cmath>
#include <numbers>

namespace sounds {

/// Correction for a unit downward jump at phase 0.
inline double polyBlep(double phase, double step)
{
    if (phase < step) {
        const double x = phase / step;
        return x + x - x * x - 1.0;
    }
    if (phase > 1.0 - step) {
        const double x = (phase - 1.0) / step;
        return x * x + x + x + 1.0;
    }
    return 0.0;
}

inline double sawWave(double phase, double step)
{
    return 2.0 * phase - 1.0 - polyBlep(phase, step);
}

/// Pulse of the given duty cycle, with its DC offset removed.
inline double pulseWave(double phase, double step, double duty)
{
    double shifted = phase + 1.0 - duty;
    shifted -= std::floor(shifted);
    const double naive = phase < duty ? 1.0 : -1.0;
    return naive + polyBlep(phase, step) - polyBlep(shifted, step) - (2.0 * duty - 1.0);
}

inline double triangleWave(double phase)
{
    return 1.0 - 4.0 * std::abs(phase - 0.5);
}

inline double sineWave(double phase)
{
    return std::sin(2.0 * std::numbers::pi * phase);
}

/// A phase that wraps at 1.
class Phase {
public:
    double advance(double step)
    {
        const double now = m_value;
        m_value += step;
        m_value -= std::floor(m_value);
        return now;
    }

private:
    double m_value = 0.0;
};

} // namespace sounds
