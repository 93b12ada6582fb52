/*
 * Pay-table lookups: line pays and run lengths are passed to pay_table_data, and the scatter
 * factor comes from a local table by scatter count.
 */
#include "pay_table.h"

#include "pay_table_data.h"

#include <array>

namespace engine {

namespace {

constexpr std::array<int, 6> ScatterPayFactor{0, 0, 1, 5, 10, 20};

} // namespace

int payTableEntry(Symbol lineSymbol, int runLength)
{
    return pay_table_data::payOfRun(lineSymbol, runLength);
}

int paidRunLength(Symbol lineSymbol, int code)
{
    return pay_table_data::runLengthOfCode(lineSymbol, code);
}

int scatterPayFactor(int scatterCount)
{
    // Counts outside 0 to 5 give 0.
    if (scatterCount < 0 || scatterCount > 5)
        return 0;
    return ScatterPayFactor[static_cast<std::size_t>(scatterCount)];
}

} // namespace engine
