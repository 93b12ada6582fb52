#include "money_text.h"

#include <cstdint>

namespace engine {

std::string wholeText(std::int64_t amount)
{
    return std::to_string(amount);
}

std::string moneyText(std::int64_t coins, char decimalSeparator)
{
    // Work on the magnitude as unsigned so that the most negative amount has one too.
    const bool negative = coins < 0;
    const std::uint64_t magnitude =
        negative ? 0 - static_cast<std::uint64_t>(coins) : static_cast<std::uint64_t>(coins);
    const std::uint64_t cents = magnitude % 100;

    std::string text = "$ ";
    if (negative)
        text += '-';
    text += std::to_string(magnitude / 100);
    if (cents != 0) {
        text += decimalSeparator;
        text += static_cast<char>('0' + cents / 10);
        if (cents % 10 != 0)
            text += static_cast<char>('0' + cents % 10);
    }
    return text;
}

} // namespace engine
