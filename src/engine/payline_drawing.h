#pragma once

#include <array>
#include <cstdint>

namespace engine {

/// A straight segment in twips of the main window's client area.
struct Segment {
    int x1, y1, x2, y2;
    friend constexpr bool operator==(const Segment&, const Segment&) = default;
};

/// Drawing colour of payline 1..20 as stored, &HBBGGRR.
std::uint32_t paylineColour(int payline);
/// The six segments of payline 1..20, in the order of `Lineflash(1..6)`.
const std::array<Segment, 6>& paylineSegments(int payline);
/// Left, Top (twips) of the badge `l(k)` of payline 1..20.
std::array<int, 2> badgePosition(int payline);

} // namespace engine
