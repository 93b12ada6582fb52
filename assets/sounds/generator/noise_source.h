#pragma once

// Seeded pseudo-random numbers: every build of a sound draws the same noise.

#include <cstdint>

namespace sounds {

/// SplitMix64: small, fast and fully determined by its seed.
class NoiseSource {
public:
    explicit NoiseSource(std::uint64_t seed) : m_state(seed) {}

    /// Uniform in [0, 1).
    double uniform()
    {
        m_state += 0x9E3779B97F4A7C15ULL;
        std::uint64_t z = m_state;
        z = (z ^ (z >> 30U)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27U)) * 0x94D049BB133111EBULL;
        z ^= z >> 31U;
        return static_cast<double>(z >> 11U) * 0x1.0p-53;
    }

    /// Uniform in [-1, 1).
    double bipolar() { return 2.0 * uniform() - 1.0; }

private:
    std::uint64_t m_state;
};

} // namespace sounds
