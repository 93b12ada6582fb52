#include "engine/symbols.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace {

using engine::Symbol;
using enum Symbol;

// What each reel shows at its first and last stop, top to bottom.
TEST(ReelStrips, ShowThreeStripCellsFromTheStop)
{
    struct Case {
        int reel;
        int stop;
        std::array<Symbol, 3> shown;
    };
    const std::vector<Case> cases{
        {1, 1, {Rock, Jack, King}},        {1, 22, {Kookaburra, Rock, Nine}},
        {2, 2, {Map, King, Queen}},        {2, 22, {Echidna, Nine, Koala}},
        {3, 22, {King, OperaHouse, Nine}}, {4, 22, {Queen, Kangaroo, OperaHouse}},
        {5, 22, {Jack, Nine, Kangaroo}},   {4, 9, {OperaHouse, Queen, Map}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(engine::rowsShown(c.reel, c.stop), c.shown) << "reel " << c.reel << " stop " << c.stop;
}

// Stop 22 shows the last three strip cells: cell 24 only ever in the bottom row, cell 1 only in the top row.
TEST(ReelStrips, NeverWrap)
{
    for (int reel = 1; reel <= engine::ReelCount; ++reel) {
        const auto last = engine::rowsShown(reel, 22);
        EXPECT_EQ(last[engine::Top], engine::stripSymbol(reel, 22));
        EXPECT_EQ(last[engine::Middle], engine::stripSymbol(reel, 23));
        EXPECT_EQ(last[engine::Bottom], engine::stripSymbol(reel, 24));
        EXPECT_EQ(engine::rowsShown(reel, 1)[engine::Top], engine::stripSymbol(reel, 1));
    }
}

/// A stop and the row in which it shows a symbol.
struct Showing {
    int stop;
    int row;
    bool operator==(const Showing&) const = default;
};

// The stops that show a Rock or a Map, with their rows, are exactly the machine's table; no stop shows both.
TEST(ReelStrips, ScatterAndWildStops)
{
    const std::array<std::vector<Showing>, 5> rocks{{
        {{1, engine::Top},
         {10, engine::Bottom},
         {11, engine::Middle},
         {12, engine::Top},
         {21, engine::Bottom},
         {22, engine::Middle}},
        {{7, engine::Bottom}, {8, engine::Middle}, {9, engine::Top}},
        {{1, engine::Top}},
        {{5, engine::Bottom}, {6, engine::Middle}, {7, engine::Top}},
        {{7, engine::Bottom}, {8, engine::Middle}, {9, engine::Top}},
    }};
    const std::array<std::vector<Showing>, 5> maps{{
        {},
        {{1, engine::Middle}, {2, engine::Top}},
        {{9, engine::Bottom}, {10, engine::Middle}, {11, engine::Top}},
        {{9, engine::Bottom}, {10, engine::Middle}, {11, engine::Top}},
        {},
    }};
    for (int reel = 1; reel <= engine::ReelCount; ++reel) {
        std::vector<Showing> foundRocks;
        std::vector<Showing> foundMaps;
        for (int stop = 1; stop <= engine::StopCount; ++stop) {
            const auto shown = engine::rowsShown(reel, stop);
            for (int row = engine::Top; row <= engine::Bottom; ++row) {
                if (shown[static_cast<std::size_t>(row)] == Rock)
                    foundRocks.push_back({stop, row});
                if (shown[static_cast<std::size_t>(row)] == Map)
                    foundMaps.push_back({stop, row});
            }
        }
        EXPECT_EQ(foundRocks, rocks[static_cast<std::size_t>(reel - 1)]) << "reel " << reel;
        EXPECT_EQ(foundMaps, maps[static_cast<std::size_t>(reel - 1)]) << "reel " << reel;
    }
}

// The strip picture carries strip cell k in picture cell k + 1 and the filler cells above and below it.
TEST(StripPictures, CellsAroundTheStrip)
{
    const std::array<std::array<Symbol, 5>, 5> filler{{
        {Nine, Koala, Queen, King, Kangaroo},
        {King, Map, King, Queen, Jack},
        {Kangaroo, Koala, Queen, Kangaroo, King},
        {Rock, Map, King, Koala, Jack},
        {King, Queen, Kookaburra, Echidna, Queen},
    }};
    for (int reel = 1; reel <= engine::ReelCount; ++reel) {
        const auto& expected = filler[static_cast<std::size_t>(reel - 1)];
        EXPECT_EQ(engine::pictureCellSymbol(reel, 1), expected[0]);
        for (int cell = 26; cell <= 29; ++cell)
            EXPECT_EQ(engine::pictureCellSymbol(reel, cell), expected[static_cast<std::size_t>(cell - 25)]);
        for (int cell = 1; cell <= engine::StripCellCount; ++cell)
            EXPECT_EQ(engine::pictureCellSymbol(reel, cell + 1), engine::stripSymbol(reel, cell));
        // At Top -33000 (stop 22) the window shows picture cells 23 to 25.
        EXPECT_EQ(engine::targetTop(22), -33000);
        const auto shown = engine::rowsShown(reel, 22);
        for (int row = engine::Top; row <= engine::Bottom; ++row)
            EXPECT_EQ(engine::pictureCellSymbol(reel, 23 + row), shown[static_cast<std::size_t>(row)]);
    }
}

// Cells run down reels 1, 3, 5 and up reels 2, 4.
TEST(CellGrid, SerpentineNumbering)
{
    const std::array<std::array<int, 5>, 3> grid{{{1, 6, 7, 12, 13}, {2, 5, 8, 11, 14}, {3, 4, 9, 10, 15}}};
    for (int row = engine::Top; row <= engine::Bottom; ++row) {
        for (int reel = 1; reel <= engine::ReelCount; ++reel) {
            EXPECT_EQ(engine::cellNumber(reel, row),
                      grid[static_cast<std::size_t>(row)][static_cast<std::size_t>(reel - 1)]);
        }
    }
}

// Every one of the 31 sets of reels has its own weight sum, from 6 to 51.
TEST(ReelWeights, EverySetHasItsOwnSum)
{
    std::set<int> sums;
    for (unsigned reels = 1; reels < 32; ++reels) {
        int sum = 0;
        for (int reel = 1; reel <= engine::ReelCount; ++reel) {
            if (reels & (1u << (reel - 1)))
                sum += engine::reelWeight(reel);
        }
        EXPECT_TRUE(sums.insert(sum).second) << "sum " << sum << " named twice";
    }
    EXPECT_EQ(*sums.begin(), 6);
    EXPECT_EQ(*sums.rbegin(), 51);
    EXPECT_EQ(engine::reelWeight(1) + engine::reelWeight(2) + engine::reelWeight(3), 21);
}

// Draws are 1 + the whole part of n u, and stay within 1..n even for u at the edges.
TEST(Draws, WholeNumbersFromUniformValues)
{
    struct Case {
        int n;
        double u;
        int whole;
    };
    const std::vector<Case> cases{
        {22, 0.0, 1},
        {22, 1.0 / 22, 2},
        {22, 0.5, 12},
        {22, 21.0 / 22, 22},
        {22, 0.9999999999999999, 22},
        {4, 0.0, 1},
        {4, 0.2499999, 1},
        {4, 0.25, 2},
        {4, 0.9999999999999999, 4},
        {4, 1.0, 4},
        {4, -0.1, 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(engine::drawWhole(c.n, c.u), c.whole) << c.n << " x " << c.u;
    for (int stop = 1; stop <= engine::StopCount; ++stop)
        EXPECT_EQ(engine::stopFromDraw((stop - 0.5) / 22), stop);
    EXPECT_EQ(engine::stopFromDraw(0.9999999999999999), 22);
}

// Lookups outside the reels, cells and stops end the program rather than read past the tables.
TEST(ReelStripsDeathTest, IndicesOutsideTheTablesEndTheProgram)
{
    EXPECT_DEATH((void)engine::stripSymbol(0, 1), "reel 0 outside 1..5");
    EXPECT_DEATH((void)engine::stripSymbol(1, 25), "strip cell 25 outside 1..24");
    EXPECT_DEATH((void)engine::rowsShown(6, 1), "reel 6 outside 1..5");
    EXPECT_DEATH((void)engine::rowsShown(1, 23), "stop 23 outside 1..22");
    EXPECT_DEATH((void)engine::pictureCellSymbol(1, 30), "picture cell 30 outside 1..29");
    EXPECT_DEATH((void)engine::cellNumber(1, 3), "row 3 outside 0..2");
    EXPECT_DEATH((void)engine::reelWeight(0), "reel 0 outside 1..5");
}

} // namespace
