#pragma once

#include "indexed_array.h"
#include "paylines.h"

#include <array>
#include <cstdint>
#include <cstring>

namespace engine::code_lanes {

/// The values of consecutive paylines side by side, so that a spin's codes
/// are read and written a block at a time (GCC/Clang vector types: SSE2 or
/// NEON instructions, plain code elsewhere). Paylines 1..20 are three blocks,
/// 1..8 and 9..16 wide and 17..20 narrow; every access to the code arrays on
/// the spin's hot path uses these same blocks, so that each read finds the
/// block that the last write left whole. Why not a plain loop per payline:
/// recording the rows that way costs a paid spin about a fifth more time in
/// engine_bench, and evaluating every payline that way half again; the tests
/// hold both block forms to the plain rule (RecordReelRows and LinePays
/// "MatchesThePlainRule...").
using WideLanes = std::int16_t __attribute__((vector_size(16)));
using NarrowLanes = std::int16_t __attribute__((vector_size(8)));

using WideUnsignedLanes = std::uint16_t __attribute__((vector_size(16)));
using NarrowUnsignedLanes = std::uint16_t __attribute__((vector_size(8)));

/// The unsigned lanes of the same width, for arithmetic that wraps.
template <class Lanes> struct UnsignedLanesFor;
template <> struct UnsignedLanesFor<WideLanes> {
    using type = WideUnsignedLanes;
};
template <> struct UnsignedLanesFor<NarrowLanes> {
    using type = NarrowUnsignedLanes;
};
template <class Lanes> using UnsignedLanesOf = typename UnsignedLanesFor<Lanes>::type;

/// A value per payline 1..20, at index payline - 1.
using PaylineValues = std::array<std::int16_t, PaylineCount>;

/// Calls `visit(lanes, firstPayline)` for each block, `lanes` giving its type.
template <class Visit> [[gnu::always_inline]] inline void forEachBlock(Visit&& visit)
{
    visit(WideLanes{}, 1);
    visit(WideLanes{}, 9);
    visit(NarrowLanes{}, 17);
}

template <class Lanes> Lanes load(const PaylineArray& values, int firstPayline)
{
    Lanes lanes;
    std::memcpy(&lanes, &values(firstPayline), sizeof lanes);
    return lanes;
}

template <class Lanes> Lanes load(const PaylineValues& values, int firstPayline)
{
    Lanes lanes;
    std::memcpy(&lanes, &values[static_cast<std::size_t>(firstPayline - 1)], sizeof lanes);
    return lanes;
}

template <class Lanes> void store(PaylineArray& values, int firstPayline, Lanes lanes)
{
    std::memcpy(&values(firstPayline), &lanes, sizeof lanes);
}

template <class Lanes> void store(PaylineValues& values, int firstPayline, Lanes lanes)
{
    std::memcpy(&values[static_cast<std::size_t>(firstPayline - 1)], &lanes, sizeof lanes);
}

/// Adds a value to each payline 1..20. The sums wrap at 16 bits, so that no
/// value is ever undefined; a spin's codes start cleared and never pass 51,
/// so no spin reaches the wrap, and testing every lane for it would cost the
/// spin a good part of its time.
[[gnu::always_inline]] inline void addToPaylines(PaylineArray& values, const PaylineValues& additions)
{
    forEachBlock([&](auto lanes, int first) {
        using Unsigned = UnsignedLanesOf<decltype(lanes)>;
        store(values, first, load<Unsigned>(values, first) + load<Unsigned>(additions, first));
    });
}

/// Sets paylines 1..20 (and the unused element 0) to 0.
[[gnu::always_inline]] inline void clearPaylines(PaylineArray& values)
{
    values(0) = 0;
    forEachBlock([&](auto lanes, int first) { store(values, first, decltype(lanes){}); });
}

} // namespace engine::code_lanes
