/*
 * Compile-time payline geometry: the row each of the 20 paylines crosses on each reel, and an
 * inverse view built from it that lists the paylines through each reel and row. Both tables are
 * indexed from payline and reel numbers that start at 1, so lookups subtract one and check nothing
 * themselves.
 */
#pragma once

#include "paylines.h"
#include "symbols.h"

#include <array>

namespace engine::payline_table {

/// Row of each payline 1..20 on reels 1..5.
inline constexpr std::array<std::array<Row, ReelCount>, PaylineCount> PaylineRows{{
    {Middle, Middle, Middle, Middle, Middle}, // 1
    {Top, Top, Top, Top, Top},                // 2
    {Bottom, Bottom, Bottom, Bottom, Bottom}, // 3
    {Top, Middle, Bottom, Middle, Top},       // 4
    {Bottom, Middle, Top, Middle, Bottom},    // 5
    {Top, Top, Middle, Top, Top},             // 6
    {Bottom, Bottom, Middle, Bottom, Bottom}, // 7
    {Middle, Top, Top, Top, Middle},          // 8
    {Middle, Bottom, Bottom, Bottom, Middle}, // 9
    {Middle, Middle, Top, Middle, Middle},    // 10
    {Middle, Middle, Bottom, Middle, Middle}, // 11
    {Top, Middle, Middle, Middle, Top},       // 12
    {Bottom, Middle, Middle, Middle, Bottom}, // 13
    {Top, Middle, Top, Middle, Top},          // 14
    {Middle, Top, Middle, Top, Middle},       // 15
    {Bottom, Middle, Bottom, Middle, Bottom}, // 16
    {Middle, Bottom, Middle, Bottom, Middle}, // 17
    {Top, Bottom, Top, Bottom, Top},          // 18
    {Bottom, Top, Bottom, Top, Bottom},       // 19
    {Middle, Top, Bottom, Top, Middle},       // 20
}};

constexpr bool isPayline(int payline)
{
    return payline >= 1 && payline <= PaylineCount;
}

// No range check here: payline must be 1..20 and reel 1..5, or the index runs off the table.
constexpr Row rowOf(int payline, int reel)
{
    return PaylineRows[static_cast<std::size_t>(payline - 1)][static_cast<std::size_t>(reel - 1)];
}

/// The ascending paylines through one cell of a reel.
struct RowLineList {
    // Sized for every payline because one cell can lie on all of them; only the first `count`
    // entries hold paylines.
    std::array<int, PaylineCount> lines{};
    int count = 0;
};

/// `RowLines` of every reel and row, derived from the payline rows so that
/// the two views can never disagree.
inline constexpr auto RowLines = [] {
    std::array<std::array<RowLineList, 3>, ReelCount> table{};
    for (int payline = 1; payline <= PaylineCount; ++payline) {
        for (int reel = 1; reel <= ReelCount; ++reel) {
            // Paylines are visited in ascending order, so each list comes out sorted. Reel 1's
            // Middle list, for instance, gets 1, 8, 9, 10, 11, 15, 17, 20 and a count of 8.
            RowLineList& list = table[static_cast<std::size_t>(reel - 1)][rowOf(payline, reel)];
            list.lines[static_cast<std::size_t>(list.count++)] = payline;
        }
    }
    return table;
}();

} // namespace engine::payline_table
