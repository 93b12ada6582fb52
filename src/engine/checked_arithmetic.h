#pragma once

#include <concepts>
#include <cstdint>
#include <limits>

namespace engine {

/// Stores `value` in `target` when it fits the target's width. A value that
/// does not fit leaves the target as it was and returns false: the game's
/// statements that would overflow are skipped, never wrapped.
template <std::integral T> constexpr bool checkedAssign(T& target, std::int64_t value)
{
    if (value < std::numeric_limits<T>::min() || value > std::numeric_limits<T>::max())
        return false;
    target = static_cast<T>(value);
    return true;
}

/// `target += delta`, skipped (returning false) when the sum would leave the
/// target's width.
template <std::integral T> constexpr bool checkedAdd(T& target, std::int64_t delta)
{
    return checkedAssign(target, static_cast<std::int64_t>(target) + delta);
}

} // namespace engine
