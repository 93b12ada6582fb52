#include "paylines.h"

#include "payline_table.h"
#include "reel_data.h"

#include <stdexcept>

namespace engine {

namespace {

void requirePaylineAndReel(int payline, int reel)
{
    if (!payline_table::isPayline(payline))
        throw std::out_of_range("payline outside 1..20");
    if (!reel_data::isReel(reel))
        throw std::out_of_range("reel outside 1..5");
}

} // namespace

int paylineRow(int payline, int reel)
{
    requirePaylineAndReel(payline, reel);
    return payline_table::rowOf(payline, reel);
}

int paylineCell(int payline, int reel)
{
    requirePaylineAndReel(payline, reel);
    return reel_data::gridCell(reel, payline_table::rowOf(payline, reel));
}

std::span<const int> rowLines(int reel, int row)
{
    if (!reel_data::isReel(reel) || !reel_data::isRow(row))
        throw std::out_of_range("no such reel or row");
    const auto& list =
        payline_table::RowLines[static_cast<std::size_t>(reel - 1)][static_cast<std::size_t>(row)];
    return {list.lines.data(), static_cast<std::size_t>(list.count)};
}

} // namespace engine
