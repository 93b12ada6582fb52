/*
 * Maps bet buttons 1..6 to bets per line and back through one table; any unknown value gives 0.
 */
#include "bet_buttons.h"

#include <algorithm>
#include <array>

namespace engine {

namespace {

/// Bet per line of buttons 1..6.
constexpr std::array<std::int16_t, 6> BetOfButton{1, 2, 3, 5, 10, 20};

} // namespace

int betButtonOfBet(std::int16_t betPerLine)
{
    const auto bet = std::find(BetOfButton.begin(), BetOfButton.end(), betPerLine);
    // Position plus one: bet 5 sits at position 3, which gives button 4.
    return bet == BetOfButton.end() ? 0 : int(bet - BetOfButton.begin()) + 1;
}

std::int16_t betOfBetButton(int index)
{
    return index >= 1 && index <= int(BetOfButton.size()) ? BetOfButton[std::size_t(index - 1)] : 0;
}

} // namespace engine
