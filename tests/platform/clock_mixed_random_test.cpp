#include "platform/clock_mixed_random.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <ostream>

namespace {

using platform::ClockMixedRandom;

constexpr std::uint64_t seed = 0x5EED'0000'1234'ABCDULL;

std::uint64_t frozenClock()
{
    return 1'000'000'000ULL;
}
std::uint64_t otherFrozenClock()
{
    return 1'000'000'001ULL;
}

/// A clock that moves on by one nanosecond at every reading.
std::uint64_t nanosecondClock()
{
    static std::uint64_t now = 0;
    return ++now;
}

/// A coarse clock: one 15.625 ms tick every thousand readings, as a slow timer would give.
std::uint64_t coarseClock()
{
    static std::uint64_t readings = 0;
    return (readings++ / 1000) * 15'625'000ULL;
}

/// The whole number 2^53 u, which is exact when u carries 53 random bits.
double scaledTo53Bits(double u)
{
    return std::ldexp(u, 53);
}

struct ClockCase {
    const char* name;
    ClockMixedRandom::ClockReading clock;
};
void PrintTo(const ClockCase& printed, std::ostream* out)
{
    *out << printed.name;
}

class ClockMixedRandomTest : public ::testing::TestWithParam<ClockCase> {};

// Every draw is a 53-bit fraction in [0, 1), and draws differ from their predecessor even when the clock
// has not moved on between them.
TEST_P(ClockMixedRandomTest, DrawsAreDistinctFractionsOfFiftyThreeBits)
{
    ClockMixedRandom random(GetParam().clock, seed);
    double previous = -1.0;
    std::uint64_t lowBitsSeen = 0;
    for (int i = 0; i < 100'000; ++i) {
        const double u = random.reseedAndDraw();
        ASSERT_GE(u, 0.0);
        ASSERT_LT(u, 1.0);
        ASSERT_NE(u, previous) << "draw " << i;
        const double k = scaledTo53Bits(u);
        ASSERT_EQ(k, std::floor(k));
        lowBitsSeen |= static_cast<std::uint64_t>(k) & 0x1F'FFFFULL;
        previous = u;
    }
    EXPECT_EQ(lowBitsSeen, 0x1F'FFFFULL) << "the low bits of the 53 never vary";
}

// The reel stops 1 + floor(22 u) come out about equally often (chi-square below its 0.01% point).
TEST_P(ClockMixedRandomTest, ReelStopsAreRoughlyUniform)
{
    constexpr int stops = 22;
    constexpr int perStop = 10'000;
    ClockMixedRandom random(GetParam().clock, seed);
    std::array<int, stops> counts{};
    for (int i = 0; i < stops * perStop; ++i)
        ++counts[static_cast<std::size_t>(std::floor(stops * random.reseedAndDraw()))];
    double chiSquare = 0.0;
    for (const int count : counts)
        chiSquare += (count - perStop) * static_cast<double>(count - perStop) / perStop;
    EXPECT_LT(chiSquare, 54.2);
}

INSTANTIATE_TEST_SUITE_P(Clocks, ClockMixedRandomTest,
                         ::testing::Values(ClockCase{"Frozen", frozenClock},
                                           ClockCase{"Nanoseconds", nanosecondClock},
                                           ClockCase{"Coarse", coarseClock}),
                         [](const auto& named) { return std::string(named.param.name); });

// The clock reading is mixed into the state rather than replacing it: both the seed and the reading
// change the draw.
TEST(ClockMixedRandom, DrawDependsOnBothStateAndClock)
{
    const double reference = ClockMixedRandom(frozenClock, seed).reseedAndDraw();
    EXPECT_NE(ClockMixedRandom(otherFrozenClock, seed).reseedAndDraw(), reference);
    EXPECT_NE(ClockMixedRandom(frozenClock, seed + 1).reseedAndDraw(), reference);
}

// The game's own generator, on the steady clock, draws distinct fractions in [0, 1).
TEST(ClockMixedRandom, SteadyClockDrawsAreDistinctFractions)
{
    ClockMixedRandom random;
    const double first = random.reseedAndDraw();
    const double second = random.reseedAndDraw();
    EXPECT_GE(first, 0.0);
    EXPECT_LT(first, 1.0);
    EXPECT_GE(second, 0.0);
    EXPECT_LT(second, 1.0);
    EXPECT_NE(first, second);
}

} // namespace
