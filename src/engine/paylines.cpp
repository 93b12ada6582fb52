/*
 * Puts range-checked entry points in front of the unchecked payline tables, passing each index
 * through checkIndex before any lookup.
 */
#include "paylines.h"

#include "checks/index_check.h"
#include "payline_table.h"
#include "reel_data.h"

namespace engine {

namespace {

void requirePaylineAndReel(int payline, int reel)
{
    checks::checkIndex(payline, 1, PaylineCount, "payline");
    checks::checkIndex(reel, 1, ReelCount, "reel");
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
    // Turns the payline's row on this reel into a grid cell number; grid cells run down odd reels
    // and up even ones.
    return reel_data::gridCell(reel, payline_table::rowOf(payline, reel));
}

std::span<const int> rowLines(int reel, int row)
{
    checks::checkIndex(reel, 1, ReelCount, "reel");
    checks::checkIndex(row, Top, Bottom, "row");
    const auto& list =
        payline_table::RowLines[static_cast<std::size_t>(reel - 1)][static_cast<std::size_t>(row)];
    // The span views the constexpr list itself, cut to its count.
    return {list.lines.data(), static_cast<std::size_t>(list.count)};
}

} // namespace engine
