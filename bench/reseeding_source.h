#pragma once

#include <chrono>
#include <cstdint>

namespace bench {

/// Draws as the game's random source makes them: before every draw a clock
/// reading is mixed into the state (never replacing it), then one splitmix64
/// step gives u in [0, 1) from 53 bits. Its cost is the game's cost per draw.
class ReseedingSource {
public:
    double reseedAndDraw()
    {
        m_state ^= static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
        m_state += 0x9E3779B97F4A7C15u;
        std::uint64_t z = m_state;
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
        z ^= z >> 31;
        return static_cast<double>(z >> 11) * 0x1.0p-53;
    }

private:
    std::uint64_t m_state = 0x853C49E6748FEA9Bu;
};

} // namespace bench
