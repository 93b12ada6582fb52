#pragma once

#include "checks/index_check.h"

#include <array>
#include <cstdint>

namespace engine {

/// A fixed array indexed from 1 to N, as the game's control and field arrays
/// are; element 0 exists and carries no meaning. Read and written with
/// `a(i)`, which keeps the game's procedures close to how they are told.
template <class T, int N> class IndexedArray {
public:
    constexpr T& operator()(int i)
    {
        checks::checkIndex(i, 0, N, "element");
        return m_items[static_cast<std::size_t>(i)];
    }
    constexpr const T& operator()(int i) const
    {
        checks::checkIndex(i, 0, N, "element");
        return m_items[static_cast<std::size_t>(i)];
    }
    static constexpr int size() { return N; }
    constexpr void fill(const T& value) { m_items.fill(value); }
    friend constexpr bool operator==(const IndexedArray&, const IndexedArray&) = default;

private:
    std::array<T, N + 1> m_items{};
};

/// The per-payline (1..20) and per-reel (1..5) arrays of signed 16-bit values.
using PaylineArray = IndexedArray<std::int16_t, 20>;
using ReelArray = IndexedArray<std::int16_t, 5>;

} // namespace engine
