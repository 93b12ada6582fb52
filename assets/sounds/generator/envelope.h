#pragma once

// The loudness contour of a note: a linear attack, an exponential fall towards the sustain level while
// the note is held, and an exponential release after it ends.

#include <algorithm>
#include <cmath>

namespace sounds {

class Envelope {
public:
    /// Level below which a note counts as silent (-80 dB).
    static constexpr double kSilence = 1e-4;

    Envelope(double attack, double decay, double sustain, double release, double gateSeconds)
        : m_attack(std::max(attack, 1e-4)), m_decay(std::max(decay, 1e-4)), m_sustain(sustain),
          m_release(std::max(release, 1e-3)), m_gate(gateSeconds), m_levelAtGate(held(gateSeconds))
    {
    }

    double level(double t) const
    {
        if (t < m_gate)
            return held(t);
        return m_levelAtGate * std::exp(-(t - m_gate) / m_release);
    }

    /// When the level has fallen below kSilence for good.
    double endSeconds() const
    {
        const double silenceTimeConstants = -std::log(kSilence);
        double end = m_gate + m_release * std::max(0.0, std::log(m_levelAtGate / kSilence));
        if (m_sustain <= 0.0)
            end = std::min(end, m_attack + m_decay * silenceTimeConstants);
        return end;
    }

private:
    double held(double t) const
    {
        if (t < m_attack)
            return t / m_attack;
        return m_sustain + (1.0 - m_sustain) * std::exp(-(t - m_attack) / m_decay);
    }

    double m_attack;
    double m_decay;
    double m_sustain;
    double m_release;
    double m_gate;
    double m_levelAtGate;
};

} // namespace sounds
