#pragma once

#include <span>

namespace engine {

inline constexpr int PaylineCount = 20;

/// Row (Top/Middle/Bottom) of payline 1..20 on reel 1..5.
int paylineRow(int payline, int reel);
/// Grid cell of payline 1..20 on reel 1..5.
int paylineCell(int payline, int reel);
/// The ascending paylines through (reel, row).
std::span<const int> rowLines(int reel, int row);

} // namespace engine
