#pragma once

#include <cstdint>
#include <optional>

namespace engine {

struct PlayerRecord;

/// The three kinds of gamble bet: on the card's colour or on its suit.
enum class GambleBetKind { Red, Black, Suit };

/// One bet on the next card; `suit` (1..4) is the suit bet on by a suit bet.
struct GambleBet {
    GambleBetKind kind = GambleBetKind::Red;
    std::int16_t suit = 0;
};

/// What a bet pays and sounds like.
struct GambleBetTerms {
    std::int32_t multiplier = 0;       ///< factor applied to the amount at risk on a win
    int winSound = 0;                  ///< `WinSound1`..`WinSound14` played on a win; 0: none
    bool blanksMoneyWinOnLoss = false; ///< a loss clears `lblwin` (suit bets only)
};

/// The amount at risk when the gamble opens: the banked series winnings
/// `takenWin` when above 0, otherwise the last spin's win.
std::int32_t stakeAtDoubleUp(std::int32_t spinWin, std::int32_t takenWin);

/// The drawn card's suit 1..4 (Hearts, Clubs, Diamonds, Spades) from u in
/// [0, 1): 1 + floor(4 u), each suit with probability 1/4.
std::int16_t drawnSuit(double u);

/// The `imagelistcards` image of a suit's icon: 6..9 for suits 1..4;
/// nullopt for any other value, which leaves the icon as it was.
std::optional<std::int16_t> suitIconIndex(std::int16_t suit);

/// Whether a bet wins on the drawn suit: red on Hearts or Diamonds (1, 3),
/// black on Clubs or Spades (2, 4), a suit bet on its own suit.
bool betWins(GambleBet bet, std::int16_t drawnSuit);

/// The terms of a bet: colours pay 2 times (red with `WinSound7`, black with
/// `WinSound3`), suits 4 times (Hearts `WinSound11`, Clubs and Diamonds
/// `WinSound10`, Spades `WinSound6`) and blank the money win when they lose.
GambleBetTerms betTerms(GambleBet bet);

/// `amount` x `multiplier` as 32-bit coins; nullopt when the product would
/// leave 32 bits (the statement that needed it is skipped).
std::optional<std::int32_t> multipliedStake(std::int32_t amount, std::int32_t multiplier);

/// `total` after a collect, `total` + `atRisk` - `spinWin` worked left to
/// right in 32 bits; nullopt when either step would leave 32 bits, so that
/// the total keeps its value.
std::optional<std::int32_t> totalAfterCollect(std::int32_t total, std::int32_t atRisk, std::int32_t spinWin);

/// The collect's coins: `atRisk` back into the credit, and the total raised
/// by the gain on what DOUBLE UP `staked` (the win staked is in the total
/// already). A statement that would leave 32 bits is skipped.
void CollectAtRisk(PlayerRecord& p, std::int32_t atRisk, std::int32_t staked);

} // namespace engine
