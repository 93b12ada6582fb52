#pragma once

#include "symbols.h"

#include <array>

namespace engine::reel_data {

using enum Symbol;

/// Strip cells 1..24 of each reel, from the top of the strip. Reel 1 carries
/// three `Rock`s and no `Map`; reels 2..4 one of each; reel 5 one `Rock`.
inline constexpr std::array<std::array<Symbol, StripCellCount>, ReelCount> ReelStrip{{
    {Rock, Jack,    King,  Nine,     Kangaroo, Jack,       Koala, Nine,     Queen, Echidna,    Nine, Rock,
     Jack, Echidna, Queen, Cockatoo, Jack,     OperaHouse, King,  Kangaroo, King,  Kookaburra, Rock, Nine},
    {Nine, Map,      King, Queen, Nine,     Jack,     Queen, Echidna, Rock,       Koala,   OperaHouse, Queen,
     Jack, Cockatoo, King, Nine,  Kangaroo, Cockatoo, Queen, Jack,    Kookaburra, Echidna, Nine,       Koala},
    {Rock,       Nine,       Queen, Kangaroo, OperaHouse, Jack, Koala,      Kangaroo,
     Echidna,    OperaHouse, Map,   Nine,     Kangaroo,   Jack, Queen,      Koala,
     Kookaburra, Cockatoo,   Nine,  Koala,    Jack,       King, OperaHouse, Nine},
    {Koala,      OperaHouse, Echidna,  King, Nine,  Echidna, Rock,     Koala,
     OperaHouse, Queen,      Map,      Jack, Nine,  King,    Kangaroo, Nine,
     Jack,       Kookaburra, Cockatoo, Nine, Koala, Queen,   Kangaroo, OperaHouse},
    {Nine,  Kangaroo, King,       Queen,   OperaHouse, Koala,      Jack, Kookaburra,
     Rock,  Koala,    Nine,       Echidna, Queen,      OperaHouse, Jack, Kangaroo,
     Koala, Cockatoo, Kookaburra, Echidna, King,       Jack,       Nine, Kangaroo},
}};

/// Weights of reels 1..5; every set of reels has its own sum.
inline constexpr std::array<int, ReelCount> ReelWeight{8, 7, 6, 10, 20};

/// The largest line code: every reel showing the symbol.
inline constexpr int LargestCode = [] {
    int sum = 0;
    for (int weight : ReelWeight)
        sum += weight;
    return sum;
}();

constexpr bool isReel(int reel)
{
    return reel >= 1 && reel <= ReelCount;
}
constexpr bool isStop(int stop)
{
    return stop >= 1 && stop <= StopCount;
}
constexpr bool isRow(int row)
{
    return row >= Top && row <= Bottom;
}

/// Strip cell `stop + row`, the one a reel at `stop` shows in `row`.
constexpr Symbol shownSymbol(int reel, int stop, int row)
{
    return ReelStrip[static_cast<std::size_t>(reel - 1)][static_cast<std::size_t>(stop - 1 + row)];
}

/// Grid cells run down reels 1, 3, 5 and up reels 2, 4.
constexpr int gridCell(int reel, int row)
{
    return reel % 2 == 1 ? 3 * (reel - 1) + row + 1 : 3 * reel - row;
}

} // namespace engine::reel_data
