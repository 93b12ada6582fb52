// Indices into the game's arrays are checked in every build, Release included.

#include "engine/indexed_array.h"

#include <gtest/gtest.h>

namespace {

// Element 0 and elements 1..N are the array's own; element 0 carries no meaning but exists.
TEST(IndexedArray, ElementsZeroToNAreItsOwn)
{
    engine::ReelArray reels;
    for (int reel = 0; reel <= engine::ReelArray::size(); ++reel)
        reels(reel) = static_cast<std::int16_t>(10 * reel);
    const engine::ReelArray& read = reels;
    EXPECT_EQ(read(0), 0);
    EXPECT_EQ(read(5), 50);
}

// One past either end ends the program with the index named, instead of touching the next field.
TEST(IndexedArrayDeathTest, AnIndexOutsideTheArrayEndsTheProgram)
{
    engine::PaylineArray codes;
    const engine::PaylineArray& constCodes = codes;
    EXPECT_DEATH(codes(21) = 1, "element 21 outside 0..20");
    EXPECT_DEATH((void)constCodes(-1), "element -1 outside 0..20");
}

} // namespace
