#pragma once

#include "symbols.h"

namespace engine {

/// Line pay, in multiples of the bet per line, of a run of 2..5 of a line
/// symbol from reel 1 (0 where the table has none: only the `Nine` pays 2).
int payTableEntry(Symbol lineSymbol, int runLength);

/// Run length 2..5 that a line code pays for `lineSymbol`, or 0 for none.
/// Codes 21, 41 pay 3; 31 pays 4; 51 pays 5; 15, 25, 35, 45 pay 2 for the `Nine` only.
int paidRunLength(Symbol lineSymbol, int code);

/// Scatter pay, in multiples of the stake, for `ScatterCount` 0..5.
int scatterPayFactor(int scatterCount);

} // namespace engine
