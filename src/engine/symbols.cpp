#include "symbols.h"

#include "reel_data.h"

#include <stdexcept>

namespace engine {

namespace {

using namespace reel_data;

/// Picture cells that are no strip cells: cell 1 above the strip and cells
/// 26..29 below it, seen only while a reel moves.
struct StripFiller {
    Symbol above;
    std::array<Symbol, 4> below;
};
constexpr std::array<StripFiller, ReelCount> Filler{{
    {Nine, {Koala, Queen, King, Kangaroo}},
    {King, {Map, King, Queen, Jack}},
    {Kangaroo, {Koala, Queen, Kangaroo, King}},
    {Rock, {Map, King, Koala, Jack}},
    {King, {Queen, Kookaburra, Echidna, Queen}},
}};

constexpr std::array<std::string_view, 12> SymbolNames{"Kookaburra", "Cockatoo", "OperaHouse", "Kangaroo",
                                                       "Koala",      "Echidna",  "King",       "Queen",
                                                       "Jack",       "Nine",     "Map",        "Rock"};

void requireReel(int reel)
{
    if (!isReel(reel))
        throw std::out_of_range("reel outside 1..5");
}

void requireStop(int stop)
{
    if (!isStop(stop))
        throw std::out_of_range("stop outside 1..22");
}

} // namespace

std::string_view symbolName(Symbol s)
{
    return SymbolNames.at(static_cast<std::size_t>(s));
}

Symbol stripSymbol(int reel, int cell)
{
    requireReel(reel);
    if (cell < 1 || cell > StripCellCount)
        throw std::out_of_range("strip cell outside 1..24");
    return ReelStrip[static_cast<std::size_t>(reel - 1)][static_cast<std::size_t>(cell - 1)];
}

Symbol pictureCellSymbol(int reel, int pictureCell)
{
    requireReel(reel);
    if (pictureCell < 1 || pictureCell > PictureCellCount)
        throw std::out_of_range("picture cell outside 1..29");
    const StripFiller& filler = Filler[static_cast<std::size_t>(reel - 1)];
    if (pictureCell == 1)
        return filler.above;
    if (pictureCell > StripCellCount + 1)
        return filler.below[static_cast<std::size_t>(pictureCell - StripCellCount - 2)];
    return stripSymbol(reel, pictureCell - 1);
}

std::array<Symbol, 3> rowsShown(int reel, int stop)
{
    requireReel(reel);
    requireStop(stop);
    return {shownSymbol(reel, stop, Top), shownSymbol(reel, stop, Middle), shownSymbol(reel, stop, Bottom)};
}

int cellNumber(int reel, int row)
{
    requireReel(reel);
    if (!isRow(row))
        throw std::out_of_range("row outside top..bottom");
    return gridCell(reel, row);
}

int reelWeight(int reel)
{
    requireReel(reel);
    return ReelWeight[static_cast<std::size_t>(reel - 1)];
}

int stopFromDraw(double u)
{
    return drawWhole(StopCount, u);
}

int drawWhole(int n, double u)
{
    // n u can round up to n for u just below 1; the draw never leaves 1..n.
    const double scaled = static_cast<double>(n) * u;
    if (!(scaled >= 0.0))
        return 1;
    if (scaled >= static_cast<double>(n))
        return n;
    return 1 + static_cast<int>(scaled); // truncation is the whole part of a value >= 0
}

} // namespace engine
