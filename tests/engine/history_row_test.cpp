#include "engine/history_row.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace {

using engine::HistoryMove;

TEST(GambleCountCycle, CountsAboveTenComeBackToSix)
{
    // The count runs 1..10 and then 6..10 for ever.
    std::int16_t count = 0;
    std::vector<std::int16_t> seen;
    for (int bet = 0; bet < 16; ++bet) {
        ++count;
        count = engine::gambleCountInCycle(count);
        seen.push_back(count);
    }
    EXPECT_EQ(seen, (std::vector<std::int16_t>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 6, 7, 8, 9, 10, 6}));
}

TEST(HistoryRowUpdate, FillingShowsOneMoreButtonEachBet)
{
    // Counts 1..5 give button g its icon and show it, moving nothing.
    for (std::int16_t g = 1; g <= 5; ++g) {
        const engine::HistoryRowUpdate update = engine::historyRowUpdate(g);
        EXPECT_TRUE(update.moves.empty()) << "g " << g;
        EXPECT_EQ(update.iconButton, g);
        EXPECT_TRUE(update.showIconButton) << "g " << g;
    }
}

TEST(HistoryRowUpdate, RotationMovesTheOldestButtonToTheRight)
{
    // Counts 6..10: the moves in their order, and button g - 5 takes the new icon without being shown.
    const std::array<std::vector<HistoryMove>, 5> expected{{
        {{2, 360}, {3, 960}, {4, 1560}, {5, 2160}, {1, 2760}},
        {{3, 360}, {4, 960}, {5, 1560}, {1, 2160}, {2, 2760}},
        {{4, 360}, {5, 960}, {1, 1560}, {2, 2160}, {3, 2760}},
        {{5, 360}, {1, 960}, {2, 1560}, {3, 2160}, {4, 2760}},
        {{1, 360}, {2, 960}, {3, 1560}, {4, 2160}, {5, 2760}},
    }};
    for (std::int16_t g = 6; g <= 10; ++g) {
        const engine::HistoryRowUpdate update = engine::historyRowUpdate(g);
        EXPECT_EQ(update.moves, expected[static_cast<std::size_t>(g - 6)]) << "g " << g;
        EXPECT_EQ(update.iconButton, g - 5);
        EXPECT_FALSE(update.showIconButton) << "g " << g;
    }
}

TEST(HistoryRowUpdate, RowReadsTheLastFiveDrawsOldestFirst)
{
    // Through fifteen bets, reading the buttons by their slots gives the last five draws in order.
    std::array<int, 6> iconOf{};   // draw shown by button 1..5
    std::array<int, 6> slotLeft{}; // Left of button 1..5
    for (int b = 1; b <= 5; ++b)
        slotLeft[b] = engine::historySlotLeft(b);
    std::int16_t count = 0;
    for (int draw = 1; draw <= 15; ++draw) {
        count = engine::gambleCountInCycle(static_cast<std::int16_t>(count + 1));
        const engine::HistoryRowUpdate update = engine::historyRowUpdate(count);
        for (const HistoryMove& move : update.moves)
            slotLeft[move.button] = move.left;
        iconOf[update.iconButton] = draw;
        if (draw < 5)
            continue;
        std::array<int, 5> row{};
        for (int b = 1; b <= 5; ++b)
            row[static_cast<std::size_t>((slotLeft[b] - 360) / 600)] = iconOf[b];
        EXPECT_EQ(row, (std::array<int, 5>{draw - 4, draw - 3, draw - 2, draw - 1, draw})) << "draw " << draw;
    }
}

TEST(HistoryRowUpdate, CountsOutsideTheCycleChangeNothing)
{
    // 0 (no bet yet) and values beyond 10 name no case.
    for (std::int16_t g : {std::int16_t{0}, std::int16_t{11}, std::int16_t{-1}}) {
        const engine::HistoryRowUpdate update = engine::historyRowUpdate(g);
        EXPECT_TRUE(update.moves.empty());
        EXPECT_EQ(update.iconButton, 0);
        EXPECT_FALSE(update.showIconButton);
    }
}

} // namespace
