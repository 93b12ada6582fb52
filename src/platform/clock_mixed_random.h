#pragma once

#include "platform/services.h"

#include <cstdint>

namespace platform {

/// The game's random source. Each draw first mixes a reading of a
/// high-resolution clock into the generator's state (never replacing it), so
/// that the outcome depends on when the player acts and draws within one
/// clock tick still differ.
class ClockMixedRandom final : public RandomSource {
public:
    /// A clock reading in nanoseconds.
    using ClockReading = std::uint64_t (*)();

    /// Reads the steady clock and starts from a seed of the system's entropy source.
    ClockMixedRandom();
    /// Reads the given clock and starts from the given state.
    ClockMixedRandom(ClockReading clock, std::uint64_t seed);

    double reseedAndDraw() override;

private:
    ClockReading m_clock;
    std::uint64_t m_state;
};

} // namespace platform
