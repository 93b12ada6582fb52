#include "clock_mixed_random.h"

#include <chrono>
#include <random>

#if defined(__x86_64__) || defined(__i386__)
#include <x86intrin.h>
#endif

namespace platform {

namespace {

constexpr std::uint64_t goldenGamma = 0x9E3779B97F4A7C15ULL;

/// The splitmix64 finaliser: a bijection that spreads every input bit over the whole word.
constexpr std::uint64_t mix64(std::uint64_t z)
{
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

/// The cheapest fine-grained clock there is: the processor's time-stamp
/// counter where it has one (a spin reseeds six times, so the clock read is
/// much of a spin's cost), else the steady clock in nanoseconds.
std::uint64_t cycleClock()
{
#if defined(__x86_64__) || defined(__i386__)
    return __rdtsc();
#else
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    return static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count());
#endif
}

std::uint64_t entropySeed()
{
    std::random_device device;
    return (std::uint64_t{device()} << 32) ^ device();
}

} // namespace

ClockMixedRandom::ClockMixedRandom() : ClockMixedRandom(cycleClock, entropySeed()) {}

ClockMixedRandom::ClockMixedRandom(ClockReading clock, std::uint64_t seed) : m_clock(clock), m_state(seed) {}

double ClockMixedRandom::reseedAndDraw()
{
    // splitmix64 of the state with the reading mixed in: the old state is kept, so draws within one
    // clock tick still differ.
    m_state = mix64((m_state ^ m_clock()) + goldenGamma);
    // The top 53 bits fill a double's mantissa exactly: u = k / 2^53, k < 2^53.
    return static_cast<double>(m_state >> 11) * 0x1.0p-53;
}

} // namespace platform
