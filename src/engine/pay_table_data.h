#pragma once

#include "symbols.h"

#include <array>

namespace engine::pay_table_data {

/// Line pays for runs of 2, 3, 4 and 5 in multiples of the bet per line, by
/// the symbol's value; only the `Nine` pays a pair.
inline constexpr std::array<std::array<int, 4>, 10> PayTable{{
    {0, 300, 600, 1500}, // Kookaburra
    {0, 100, 250, 800},  // Cockatoo
    {0, 100, 250, 800},  // OperaHouse
    {0, 50, 75, 150},    // Kangaroo
    {0, 20, 40, 125},    // Koala
    {0, 20, 50, 150},    // Echidna
    {0, 15, 50, 175},    // King
    {0, 10, 20, 100},    // Queen
    {0, 5, 20, 100},     // Jack
    {2, 10, 20, 100},    // Nine
}};

/// Run length a code pays: every paying code holds reels 1 and 2, and the
/// run is unbroken from reel 1.
constexpr int runLengthOfCode(Symbol lineSymbol, int code)
{
    switch (code) {
    case 21: // reels 1, 2, 3
    case 41: // reels 1, 2, 3, 5
        return 3;
    case 31: // reels 1, 2, 3, 4
        return 4;
    case 51: // all five
        return 5;
    case 15: // reels 1, 2
    case 25: // reels 1, 2, 4
    case 35: // reels 1, 2, 5
    case 45: // reels 1, 2, 4, 5
        return lineSymbol == Symbol::Nine ? 2 : 0;
    default:
        return 0;
    }
}

constexpr int payOfRun(Symbol lineSymbol, int runLength)
{
    if (!isLineSymbol(lineSymbol) || runLength < 2 || runLength > 5)
        return 0;
    return PayTable[static_cast<std::size_t>(lineSymbol)][static_cast<std::size_t>(runLength - 2)];
}

} // namespace engine::pay_table_data
