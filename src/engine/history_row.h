#pragma once

#include <cstdint>
#include <vector>

namespace engine {

inline constexpr int HistorySlots = 5;
/// Top of the past-history row in the gamble panel (twips).
inline constexpr int HistoryRowTop = 3960;

/// Left (twips) of history slot 1..5, 600 twips apart from 360.
constexpr int historySlotLeft(int slot)
{
    return 360 + 600 * (slot - 1);
}

/// `GambleCount` brought back into its cycle after a bet's advance: a count
/// above 10 becomes 6, so from the first bet it runs 1..10, 6..10, 6...
std::int16_t gambleCountInCycle(std::int16_t gambleCount);

/// One history button moved to a new Left (twips), at the row's top.
struct HistoryMove {
    int button = 0;
    int left = 0;
    friend bool operator==(const HistoryMove&, const HistoryMove&) = default;
};

/// How one bet changes the past-history row.
struct HistoryRowUpdate {
    std::vector<HistoryMove> moves; ///< in the order made
    int iconButton = 0;             ///< button given the new suit icon; 0: none
    bool showIconButton = false;    ///< the button is shown (the row is still filling)
};

/// The update for `GambleCount` g. While g is 1..5 the row fills: button g
/// gets the icon and is shown. For g 6..10, with k = g - 5, button k (the
/// oldest suit) moves to the right-hand slot and takes the new icon while
/// the others move one slot left: button j goes to slot ((j - k - 1) mod 5) + 1,
/// moved in the order j = k + 1..5, then 1..k. Any other g changes nothing.
HistoryRowUpdate historyRowUpdate(std::int16_t gambleCount);

} // namespace engine
