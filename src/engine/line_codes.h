#pragma once

#include "indexed_array.h"
#include "symbols.h"

#include <array>
#include <cstdint>

namespace engine {

struct VantryFields;

/// The ten line symbols in the order the evaluation reads them on a payline.
inline constexpr std::array<Symbol, 10> EvaluationOrder{
    Symbol::Koala, Symbol::Kookaburra, Symbol::Cockatoo, Symbol::Echidna,  Symbol::OperaHouse,
    Symbol::Nine,  Symbol::King,       Symbol::Queen,    Symbol::Kangaroo, Symbol::Jack};

/// The line-code array of a line symbol (`JackCode`, `KingCode`, ...).
PaylineArray& lineCodes(VantryFields& f, Symbol lineSymbol);
const PaylineArray& lineCodes(const VantryFields& f, Symbol lineSymbol);

/// Bit r-1 set for each reel r named by a line code; 0 for a code that names no set.
unsigned reelsOfCode(int code);

/// Clears what a spin records: every line code of paylines 1..20, `WildLine`,
/// `WildCell`, `ScatterCell` and `ScatterCount`.
void clearSpinRecord(VantryFields& f);

/// Records what reel 1..5 shows at stop 1..22: adds the reel's weight to the
/// code of each shown line symbol (all ten codes for the `Map`) on the
/// paylines through its cell, sets `WildLine`, `WildCell`, `ScatterCell` and
/// counts each `Map` and `Rock` in `ScatterCount`.
void RecordReelRows(VantryFields& f, int reel, int stop);

} // namespace engine
