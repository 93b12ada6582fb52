#include "engine/bet_buttons.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Each bet per line finds the button that chooses it; a bet no button has finds none.
TEST(BetButtons, ButtonOfEachBet)
{
    const std::vector<std::pair<std::int16_t, int>> cases{{1, 1},  {2, 2}, {3, 3}, {5, 4},  {10, 5},
                                                          {20, 6}, {0, 0}, {4, 0}, {-1, 0}, {21, 0}};
    for (const auto& [bet, button] : cases)
        EXPECT_EQ(engine::betButtonOfBet(bet), button) << "bet " << bet;
}

} // namespace
