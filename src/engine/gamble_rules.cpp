/*
 * Rules of the double-up gamble: the stake at risk, the suit drawn from a uniform number, whether
 * a colour or suit bet wins, and what it pays and plays. It also holds the coin arithmetic of a
 * collect. Sums go through checkedAdd and checkedAssign, and a step that would leave 32 bits
 * yields nullopt or is skipped, so the field keeps its value.
 */
#include "gamble_rules.h"

#include "checked_arithmetic.h"
#include "player_record.h"
#include "symbols.h"

#include <array>

namespace engine {

namespace {

constexpr int SuitCount = 4;
// The suit icons follow each other in imagelistcards from index 6, one per suit in suit order.
constexpr std::int16_t FirstSuitIcon = 6;

/// Win sound of a won suit bet, by suit 1..4.
constexpr std::array<int, SuitCount> SuitWinSound{11, 10, 10, 6};

bool isSuit(std::int16_t suit)
{
    return suit >= 1 && suit <= SuitCount;
}

bool isRed(std::int16_t suit)
{
    return suit == 1 || suit == 3;
}

} // namespace

std::int32_t stakeAtDoubleUp(std::int32_t spinWin, std::int32_t takenWin)
{
    return takenWin > 0 ? takenWin : spinWin;
}

std::int16_t drawnSuit(double u)
{
    return static_cast<std::int16_t>(drawWhole(SuitCount, u));
}

std::optional<std::int16_t> suitIconIndex(std::int16_t suit)
{
    if (!isSuit(suit))
        return std::nullopt;
    // For example, suit 3 (Diamonds) maps to image 8.
    return static_cast<std::int16_t>(FirstSuitIcon + suit - 1);
}

bool betWins(GambleBet bet, std::int16_t drawnSuit)
{
    if (!isSuit(drawnSuit))
        return false;
    switch (bet.kind) {
    case GambleBetKind::Red:
        return isRed(drawnSuit);
    case GambleBetKind::Black:
        return !isRed(drawnSuit);
    case GambleBetKind::Suit:
        return bet.suit == drawnSuit;
    }
    return false;
}

GambleBetTerms betTerms(GambleBet bet)
{
    switch (bet.kind) {
    case GambleBetKind::Red:
        return {2, 7, false};
    case GambleBetKind::Black:
        return {2, 3, false};
    case GambleBetKind::Suit:
        // An invalid suit keeps the 4x factor but plays no sound.
        return {4, isSuit(bet.suit) ? SuitWinSound[static_cast<std::size_t>(bet.suit - 1)] : 0, true};
    }
    return {};
}

std::optional<std::int32_t> multipliedStake(std::int32_t amount, std::int32_t multiplier)
{
    std::int32_t product = 0;
    if (!checkedAssign(product, std::int64_t{amount} * multiplier))
        return std::nullopt;
    return product;
}

std::optional<std::int32_t> totalAfterCollect(std::int32_t total, std::int32_t atRisk, std::int32_t spinWin)
{
    // Total 500, atRisk 80 and spinWin 20 give 560; if the first step overflows, the second is not
    // tried.
    if (!checkedAdd(total, atRisk) || !checkedAdd(total, -std::int64_t{spinWin}))
        return std::nullopt;
    return total;
}

void CollectAtRisk(PlayerRecord& p, std::int32_t atRisk, std::int32_t staked)
{
    checkedAdd(p.bank, atRisk);
    if (const auto total = totalAfterCollect(p.total, atRisk, staked))
        p.total = *total;
}

} // namespace engine
