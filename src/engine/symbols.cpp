/*
 * Looks up reel symbols by reel, strip cell, picture cell, stop and row, with each entry point
 * checking its indices before it reads the reel_data tables, and turns a uniform draw into a whole
 * number 1..n. A strip picture wraps the 24 strip cells with one filler cell above and four below,
 * so pictureCellSymbol sends cell 1 and cells 26..29 to the filler and every other cell to
 * stripSymbol one cell up.
 */
#include "symbols.h"

#include "checks/index_check.h"
#include "reel_data.h"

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

// Indexed by the Symbol's underlying value, so the order must follow the enum's declaration.
constexpr std::array<std::string_view, 12> SymbolNames{"Kookaburra", "Cockatoo", "OperaHouse", "Kangaroo",
                                                       "Koala",      "Echidna",  "King",       "Queen",
                                                       "Jack",       "Nine",     "Map",        "Rock"};

} // namespace

std::string_view symbolName(Symbol s)
{
    checks::checkIndex(static_cast<int>(s), 0, int(SymbolNames.size()) - 1, "symbol");
    return SymbolNames[static_cast<std::size_t>(s)];
}

Symbol stripSymbol(int reel, int cell)
{
    checks::checkIndex(reel, 1, ReelCount, "reel");
    checks::checkIndex(cell, 1, StripCellCount, "strip cell");
    return ReelStrip[static_cast<std::size_t>(reel - 1)][static_cast<std::size_t>(cell - 1)];
}

Symbol pictureCellSymbol(int reel, int pictureCell)
{
    checks::checkIndex(reel, 1, ReelCount, "reel");
    checks::checkIndex(pictureCell, 1, PictureCellCount, "picture cell");
    const StripFiller& filler = Filler[static_cast<std::size_t>(reel - 1)];
    if (pictureCell == 1)
        return filler.above;
    // Picture cell 26 reads below[26 - 24 - 2] = below[0] and cell 29 reads below[3]; cells 2..25
    // fall through to strip cells 1..24.
    if (pictureCell > StripCellCount + 1)
        return filler.below[static_cast<std::size_t>(pictureCell - StripCellCount - 2)];
    return stripSymbol(reel, pictureCell - 1);
}

std::array<Symbol, 3> rowsShown(int reel, int stop)
{
    checks::checkIndex(reel, 1, ReelCount, "reel");
    checks::checkIndex(stop, 1, StopCount, "stop");
    return {shownSymbol(reel, stop, Top), shownSymbol(reel, stop, Middle), shownSymbol(reel, stop, Bottom)};
}

int cellNumber(int reel, int row)
{
    checks::checkIndex(reel, 1, ReelCount, "reel");
    checks::checkIndex(row, Top, Bottom, "row");
    return gridCell(reel, row);
}

int reelWeight(int reel)
{
    checks::checkIndex(reel, 1, ReelCount, "reel");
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
    // The negated test also sends NaN to 1, since every comparison with NaN is false.
    if (!(scaled >= 0.0))
        return 1;
    // Example: n = 22 and u = 0.5 give scaled 11 and the result 12; a u so close to 1 that 22u
    // rounds to 22 is held at 22.
    if (scaled >= static_cast<double>(n))
        return n;
    return 1 + static_cast<int>(scaled); // truncation is the whole part of a value >= 0
}

} // namespace engine
