#pragma once

#include "engine/random_source.h"

#include <cstdint>

namespace simulation {

/// A random source that a seed alone decides, so a simulated run can be
/// repeated: splitmix64, whose output spreads every bit of a counter over
/// the word. Its reseed is a no-op; u has 53 random bits, as the game's has.
class SeededRandom final : public engine::RandomSource {
public:
    explicit SeededRandom(std::uint64_t seed) : m_state(seed) {}

    double reseedAndDraw() override
    {
        m_state += 0x9E3779B97F4A7C15ULL;
        std::uint64_t z = m_state;
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        z ^= z >> 31;
        return static_cast<double>(z >> 11) * 0x1.0p-53;
    }

private:
    std::uint64_t m_state;
};

} // namespace simulation
