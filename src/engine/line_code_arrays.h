/*
 * Maps each symbol to the VantryFields member that holds its per-payline line code, so code that
 * walks symbols reaches the right array through a member pointer. The table is indexed by the
 * symbol's numeric value, so its order must follow the symbol values. Its last two entries are
 * null, and lineCodeArray returns that null for them without a check.
 */
#pragma once

#include "symbols.h"
#include "vantry_fields.h"

#include <array>

namespace engine {

/// The line-code array of each symbol, indexed by the symbol's value; the
/// `Map` and the `Rock` have none.
inline constexpr std::array<PaylineArray VantryFields::*, 12> LineCodeArray{&VantryFields::KookaburraCode,
                                                                            &VantryFields::CockatooCode,
                                                                            &VantryFields::OperaHouseCode,
                                                                            &VantryFields::KangarooCode,
                                                                            &VantryFields::KoalaCode,
                                                                            &VantryFields::EchidnaCode,
                                                                            &VantryFields::KingCode,
                                                                            &VantryFields::QueenCode,
                                                                            &VantryFields::JackCode,
                                                                            &VantryFields::NineCode,
                                                                            nullptr,
                                                                            nullptr};

constexpr PaylineArray VantryFields::*lineCodeArray(Symbol lineSymbol)
{
    // The symbol's value must lie in 0 to 11; values 10 and 11 give nullptr.
    return LineCodeArray[static_cast<std::size_t>(lineSymbol)];
}

} // namespace engine
