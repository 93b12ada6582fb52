/*
 * Checks the payline lookups against literal tables: the grid cell each payline crosses on each
 * reel, the paylines passing through each reel row, and that indices out of range abort with a
 * message naming the bad value. The cell check also runs paylineRow through cellNumber, so the row
 * table and the cell table must agree with each other as well as with the literals.
 */
#include "engine/paylines.h"
#include "engine/symbols.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Each payline crosses the grid cells of the machine's payline table.
TEST(Paylines, CellsOfEachPayline)
{
    // Row p - 1 holds payline p's cells for reels 1 to 5; each reel owns three consecutive cell
    // numbers, 1..3 for reel 1 up to 13..15 for reel 5, so payline 1 crosses reel 3 at cell 8.
    const std::array<std::array<int, 5>, 20> cells{{
        {2, 5, 8, 11, 14}, {1, 6, 7, 12, 13}, {3, 4, 9, 10, 15}, {1, 5, 9, 11, 13}, {3, 5, 7, 11, 15},
        {1, 6, 8, 12, 13}, {3, 4, 8, 10, 15}, {2, 6, 7, 12, 14}, {2, 4, 9, 10, 14}, {2, 5, 7, 11, 14},
        {2, 5, 9, 11, 14}, {1, 5, 8, 11, 13}, {3, 5, 8, 11, 15}, {1, 5, 7, 11, 13}, {2, 6, 8, 12, 14},
        {3, 5, 9, 11, 15}, {2, 4, 8, 10, 14}, {1, 4, 7, 10, 13}, {3, 6, 9, 12, 15}, {2, 6, 9, 12, 14},
    }};
    for (int payline = 1; payline <= engine::PaylineCount; ++payline) {
        for (int reel = 1; reel <= engine::ReelCount; ++reel) {
            const int cell = cells[static_cast<std::size_t>(payline - 1)][static_cast<std::size_t>(reel - 1)];
            EXPECT_EQ(engine::paylineCell(payline, reel), cell) << "payline " << payline << " reel " << reel;
            // Holds only if cellNumber maps the payline's row on this reel back to the same cell,
            // so editing one table alone fails here.
            EXPECT_EQ(engine::cellNumber(reel, engine::paylineRow(payline, reel)), cell);
        }
    }
}

// Seen from each cell, the paylines through it are the machine's lists; reels 1 and 5, and 2 and 4, agree.
TEST(Paylines, RowLinesOfEachCell)
{
    using Lists = std::array<std::vector<int>, 3>;
    // Indexed by row 0..2, with paylines in ascending order because the whole vector is compared;
    // each reel's three lists together hold all 20 paylines once, e.g. 6 + 8 + 6 for the outer
    // reels.
    const Lists outer{{{2, 4, 6, 12, 14, 18}, {1, 8, 9, 10, 11, 15, 17, 20}, {3, 5, 7, 13, 16, 19}}};
    const Lists inner{{{2, 6, 8, 15, 19, 20}, {1, 4, 5, 10, 11, 12, 13, 14, 16}, {3, 7, 9, 17, 18}}};
    const Lists centre{{{2, 5, 8, 10, 14, 18}, {1, 6, 7, 12, 13, 15, 17}, {3, 4, 9, 11, 16, 19, 20}}};
    const std::array<const Lists*, 5> byReel{&outer, &inner, &centre, &inner, &outer};
    for (int reel = 1; reel <= engine::ReelCount; ++reel) {
        for (int row = engine::Top; row <= engine::Bottom; ++row) {
            const auto lines = engine::rowLines(reel, row);
            // Copying into a vector makes the check cover order and length, not just membership.
            EXPECT_EQ(std::vector<int>(lines.begin(), lines.end()),
                      (*byReel[static_cast<std::size_t>(reel - 1)])[static_cast<std::size_t>(row)])
                << "reel " << reel << " row " << row;
        }
    }
}

// Paylines, reels and rows outside 1..20, 1..5 and top..bottom end the program.
TEST(PaylinesDeathTest, IndicesOutsideTheTableEndTheProgram)
{
    EXPECT_DEATH((void)engine::paylineCell(0, 1), "payline 0 outside 1..20");
    EXPECT_DEATH((void)engine::paylineCell(21, 1), "payline 21 outside 1..20");
    EXPECT_DEATH((void)engine::paylineRow(1, 6), "reel 6 outside 1..5");
    // The regex must match the engine's message text; rows count from 0 while paylines and reels
    // count from 1, so row 3 is the first bad row.
    EXPECT_DEATH((void)engine::rowLines(1, 3), "row 3 outside 0..2");
}

} // namespace
