#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace engine {

/// The twelve reel symbols: ten line symbols, the wild `Map` and the scatter `Rock`.
enum class Symbol : std::uint8_t {
    Kookaburra,
    Cockatoo,
    OperaHouse,
    Kangaroo,
    Koala,
    Echidna,
    King,
    Queen,
    Jack,
    Nine,
    Map,
    Rock
};

inline constexpr int ReelCount = 5;
inline constexpr int StripCellCount = 24;   ///< symbol cells per reel strip
inline constexpr int StopCount = 22;        ///< stops 1..22
inline constexpr int PictureCellCount = 29; ///< cells of a strip picture (100 px each)
inline constexpr int CellTwips = 1500;      ///< height of one cell on screen

enum Row : int { Top = 0, Middle = 1, Bottom = 2 };

constexpr bool isLineSymbol(Symbol s)
{
    return s != Symbol::Map && s != Symbol::Rock;
}
std::string_view symbolName(Symbol s);

/// Symbol on strip cell 1..24 of reel 1..5.
Symbol stripSymbol(int reel, int cell);
/// Symbol drawn in picture cell 1..29 of reel 1..5's strip picture: strip cell
/// k is picture cell k + 1; cells 1 and 26..29 are filler seen only in motion.
Symbol pictureCellSymbol(int reel, int pictureCell);
/// Top, middle and bottom symbols of reel 1..5 at stop 1..22.
std::array<Symbol, 3> rowsShown(int reel, int stop);
/// Grid cell 1..15 of (reel, row): down reels 1, 3, 5 and up reels 2, 4.
int cellNumber(int reel, int row);
/// Top (twips) of a strip picture resting at `stop`.
constexpr std::int32_t targetTop(int stop)
{
    return -stop * CellTwips;
}
/// Reel weights 8, 7, 6, 10, 20: every set of reels has its own sum.
int reelWeight(int reel);
/// A stop 1..22 from a uniform u in [0, 1): 1 + floor(22 u).
int stopFromDraw(double u);
/// 1 + floor(n u): the game's draw of a whole number 1..n.
int drawWhole(int n, double u);

} // namespace engine
