#pragma once

// Two-pole state-variable filter (topology-preserving transform): low, band and high outputs at once, and
// stable while its cutoff moves from sample to sample.

#include <algorithm>
#include <cmath>
#include <numbers>

namespace sounds {

class StateVariableFilter {
public:
    struct Outputs {
        double low;
        double band;
        double high;
    };

    void tune(double cutoffHz, double q, double sampleRate)
    {
        const double limited = std::clamp(cutoffHz, 10.0, 0.45 * sampleRate);
        const double g = std::tan(std::numbers::pi * limited / sampleRate);
        m_k = 1.0 / std::max(q, 0.1);
        m_a1 = 1.0 / (1.0 + g * (g + m_k));
        m_a2 = g * m_a1;
        m_a3 = g * m_a2;
    }

    Outputs process(double input)
    {
        const double v3 = input - m_ic2;
        const double v1 = m_a1 * m_ic1 + m_a2 * v3;
        const double v2 = m_ic2 + m_a2 * m_ic1 + m_a3 * v3;
        m_ic1 = 2.0 * v1 - m_ic1;
        m_ic2 = 2.0 * v2 - m_ic2;
        return {v2, v1, input - m_k * v1 - v2};
    }

private:
    double m_k = 1.0;
    double m_a1 = 0.0;
    double m_a2 = 0.0;
    double m_a3 = 0.0;
    double m_ic1 = 0.0;
    double m_ic2 = 0.0;
};

} // namespace sounds
