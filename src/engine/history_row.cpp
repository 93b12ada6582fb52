/*
 * Works out how the gamble panel's five-button history row changes as GambleCount advances. It
 * fills buttons 1 to 5, then rotates them so the oldest button moves to the right-hand slot with
 * the newest suit.
 */
#include "history_row.h"

namespace engine {

namespace {

constexpr std::int16_t LastCount = 10;
constexpr std::int16_t FirstRotatingCount = 6;

/// x mod n within 0..n-1, also for a negative x.
int floorMod(int x, int n)
{
    return ((x % n) + n) % n;
}

} // namespace

std::int16_t gambleCountInCycle(std::int16_t gambleCount)
{
    return gambleCount > LastCount ? FirstRotatingCount : gambleCount;
}

HistoryRowUpdate historyRowUpdate(std::int16_t gambleCount)
{
    HistoryRowUpdate update;
    if (gambleCount >= 1 && gambleCount <= HistorySlots) {
        update.iconButton = gambleCount;
        update.showIconButton = true;
        return update;
    }
    if (gambleCount < FirstRotatingCount || gambleCount > LastCount)
        return update;

    const int k = gambleCount - HistorySlots;
    for (int step = 0; step < HistorySlots; ++step) {
        const int j = (k + step) % HistorySlots + 1; // k + 1..5, then 1..k
        // For g = 7 (k = 2): button 3 goes to slot 1, 4 to 2, 5 to 3, 1 to 4 and 2 to 5.
        update.moves.push_back({j, historySlotLeft(floorMod(j - k - 1, HistorySlots) + 1)});
    }
    update.iconButton = k;
    return update;
}

} // namespace engine
