#pragma once

#include <cstdint>
#include <string>

namespace engine {

/// A whole amount: decimal digits, a leading "-" when negative, no separators.
std::string wholeText(std::int64_t amount);

/// Money text of an amount of coins: "$ " followed by coins / 100 in its
/// shortest form (at most two decimals, no trailing zeros, no point for a
/// whole number), with the given decimal separator: 1234 -> "$ 12.34",
/// 150 -> "$ 1.5", 100 -> "$ 1", 5 -> "$ 0.05", -250 -> "$ -2.5".
std::string moneyText(std::int64_t coins, char decimalSeparator = '.');

} // namespace engine
