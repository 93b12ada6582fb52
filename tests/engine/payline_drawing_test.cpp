#include "engine/payline_drawing.h"
#include "engine/paylines.h"
#include "engine/symbols.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace {

constexpr std::array<int, 3> RowY{1710, 3090, 4440};

/// Segment index (0-based) of the left end, the right end and the four gaps of a payline.
struct Pieces {
    std::size_t left;
    std::size_t right;
    std::array<std::size_t, 4> gaps;
};

Pieces piecesOf(int payline)
{
    if (payline == 1)
        return {0, 5, {1, 2, 3, 4}};
    if (payline == 15)
        return {3, 5, {0, 1, 2, 4}};
    return {4, 5, {0, 1, 2, 3}};
}

// Paylines 4 and 20 share a colour; every other payline has its own.
TEST(PaylineDrawing, Colours)
{
    EXPECT_EQ(engine::paylineColour(4), 0xC000C0u);
    EXPECT_EQ(engine::paylineColour(20), 0xC000C0u);
    EXPECT_EQ(engine::paylineColour(1), 0xFFFF00u);
    EXPECT_EQ(engine::paylineColour(18), 0x0080FFu);
    std::set<std::uint32_t> colours;
    for (int payline = 1; payline <= engine::PaylineCount; ++payline)
        colours.insert(engine::paylineColour(payline));
    EXPECT_EQ(colours.size(), 19u);
}

// Every end piece lies on the row of the payline's cell on reel 1 (left) or reel 5 (right), outside the
// reels.
TEST(PaylineDrawing, EndPiecesOnTheOuterRows)
{
    for (int payline = 1; payline <= engine::PaylineCount; ++payline) {
        const auto& segments = engine::paylineSegments(payline);
        const Pieces pieces = piecesOf(payline);
        const engine::Segment& left = segments[pieces.left];
        const engine::Segment& right = segments[pieces.right];
        const int leftY = RowY[static_cast<std::size_t>(engine::paylineRow(payline, 1))];
        const int rightY = RowY[static_cast<std::size_t>(engine::paylineRow(payline, 5))];
        EXPECT_EQ(left.y1, leftY) << "payline " << payline;
        EXPECT_EQ(left.y2, leftY) << "payline " << payline;
        EXPECT_LT(std::min(left.x1, left.x2), 800) << "payline " << payline;
        EXPECT_EQ(right.y1, rightY) << "payline " << payline;
        EXPECT_EQ(right.y2, rightY) << "payline " << payline;
        EXPECT_GT(std::max(right.x1, right.x2), 8890) << "payline " << payline;
    }
}

// Every gap piece joins the rows of the reels beside it: level where the row stays, sloping towards each
// reel's row.
TEST(PaylineDrawing, GapPiecesJoinNeighbouringRows)
{
    for (int payline = 1; payline <= engine::PaylineCount; ++payline) {
        const auto& segments = engine::paylineSegments(payline);
        const Pieces pieces = piecesOf(payline);
        for (int gap = 1; gap <= 4; ++gap) {
            const engine::Segment& s = segments[pieces.gaps[static_cast<std::size_t>(gap - 1)]];
            const int before = engine::paylineRow(payline, gap);
            const int after = engine::paylineRow(payline, gap + 1);
            // Y at the end nearer the reel on the left, and at the end nearer the reel on the right.
            const int nearBefore = s.x1 < s.x2 ? s.y1 : s.y2;
            const int nearAfter = s.x1 < s.x2 ? s.y2 : s.y1;
            if (before == after) {
                EXPECT_EQ(nearBefore, RowY[static_cast<std::size_t>(before)]) << "payline " << payline;
                EXPECT_EQ(nearAfter, RowY[static_cast<std::size_t>(before)]) << "payline " << payline;
            }
            else {
                EXPECT_EQ(nearBefore < nearAfter, before < after) << "payline " << payline << " gap " << gap;
            }
        }
    }
}

// Badges 1..10 stand left of reel 1 and 11..20 right of reel 5, each column ordered by the reel-1 row.
TEST(PaylineDrawing, BadgeColumns)
{
    for (int column = 0; column < 2; ++column) {
        int lowestRowSoFar = engine::Top;
        std::array<std::pair<int, int>, 10> byTop{};
        for (int i = 0; i < 10; ++i) {
            const int payline = column * 10 + i + 1;
            const auto [left, top] = engine::badgePosition(payline);
            EXPECT_EQ(left, column == 0 ? 120 : 9070) << "payline " << payline;
            byTop[static_cast<std::size_t>(i)] = {top, engine::paylineRow(payline, 1)};
        }
        std::sort(byTop.begin(), byTop.end());
        for (const auto& [top, row] : byTop) {
            EXPECT_GE(row, lowestRowSoFar) << "badge at " << top;
            lowestRowSoFar = row;
        }
    }
    EXPECT_EQ(engine::badgePosition(1), (std::array<int, 2>{120, 3040}));
    EXPECT_EQ(engine::badgePosition(20), (std::array<int, 2>{9070, 3510}));
}

// Paylines outside 1..20 have no drawing: asking for one ends the program.
TEST(PaylineDrawingDeathTest, PaylinesOutsideTheTableEndTheProgram)
{
    EXPECT_DEATH((void)engine::paylineColour(0), "payline 0 outside 1..20");
    EXPECT_DEATH((void)engine::paylineSegments(21), "payline 21 outside 1..20");
    EXPECT_DEATH((void)engine::badgePosition(-1), "payline -1 outside 1..20");
}

} // namespace
