#include "engine/gamble_rules.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using engine::GambleBet;
using engine::GambleBetKind;

constexpr std::int32_t Max32 = std::numeric_limits<std::int32_t>::max();

TEST(GambleStake, BankedSeriesWinningsGoBeforeTheSpinWin)
{
    // TAKE WIN's banked amount is staked whenever it is above 0, the spin's win otherwise.
    EXPECT_EQ(engine::stakeAtDoubleUp(150, 0), 150);
    EXPECT_EQ(engine::stakeAtDoubleUp(150, 300), 300);
    EXPECT_EQ(engine::stakeAtDoubleUp(0, 0), 0);
    EXPECT_EQ(engine::stakeAtDoubleUp(40, -5), 40);
}

TEST(GambleDraw, EachQuarterOfTheDrawIsOneSuitWithItsIcon)
{
    // 1 + floor(4u): [0, .25) Hearts .. [.75, 1) Spades; the icons are images 6..9.
    const struct {
        double u;
        std::int16_t suit;
    } cases[] = {{0.0, 1}, {0.2499999, 1}, {0.25, 2}, {0.5, 3}, {0.7499999, 3}, {0.75, 4}, {0.9999999, 4}};
    for (const auto& c : cases) {
        EXPECT_EQ(engine::drawnSuit(c.u), c.suit) << "u " << c.u;
        EXPECT_EQ(engine::suitIconIndex(c.suit), c.suit + 5) << "u " << c.u;
    }
    EXPECT_EQ(engine::suitIconIndex(0), std::nullopt);
    EXPECT_EQ(engine::suitIconIndex(5), std::nullopt);
}

struct BetCase {
    GambleBet bet;
    std::int16_t drawn;
    bool wins;
};

TEST(GambleBetOutcome, ColourAndSuitBetsWinOnTheirCards)
{
    // Red wins on Hearts and Diamonds, black on Clubs and Spades, a suit bet on its suit only.
    const BetCase cases[] = {
        {{GambleBetKind::Red}, 1, true},     {{GambleBetKind::Red}, 2, false},
        {{GambleBetKind::Red}, 3, true},     {{GambleBetKind::Red}, 4, false},
        {{GambleBetKind::Black}, 1, false},  {{GambleBetKind::Black}, 2, true},
        {{GambleBetKind::Black}, 3, false},  {{GambleBetKind::Black}, 4, true},
        {{GambleBetKind::Suit, 1}, 1, true}, {{GambleBetKind::Suit, 1}, 3, false},
        {{GambleBetKind::Suit, 2}, 2, true}, {{GambleBetKind::Suit, 3}, 3, true},
        {{GambleBetKind::Suit, 4}, 4, true}, {{GambleBetKind::Suit, 4}, 2, false},
        {{GambleBetKind::Black}, 0, false},  {{GambleBetKind::Suit, 0}, 0, false},
    };
    for (const BetCase& c : cases)
        EXPECT_EQ(engine::betWins(c.bet, c.drawn), c.wins)
            << "kind " << int(c.bet.kind) << " suit " << c.bet.suit << " drawn " << c.drawn;
}

TEST(GambleBetOutcome, EachBetReturnsItsStakeOnAverage)
{
    // Over the four equally likely suits a colour bet wins twice at 2x and a suit bet once at 4x.
    const GambleBet bets[] = {{GambleBetKind::Red},     {GambleBetKind::Black},   {GambleBetKind::Suit, 1},
                              {GambleBetKind::Suit, 2}, {GambleBetKind::Suit, 3}, {GambleBetKind::Suit, 4}};
    for (const GambleBet& bet : bets) {
        int returned = 0;
        for (std::int16_t suit = 1; suit <= 4; ++suit)
            returned += engine::betWins(bet, suit) ? engine::betTerms(bet).multiplier : 0;
        EXPECT_EQ(returned, 4) << "kind " << int(bet.kind) << " suit " << bet.suit;
    }
}

TEST(GambleBetTerms, SoundsAndLossDisplayOfEachBet)
{
    // Red WinSound7, black WinSound3, suits 11, 10, 10, 6; only suit bets blank the money win on a loss.
    const struct {
        GambleBet bet;
        engine::GambleBetTerms terms;
    } cases[] = {
        {{GambleBetKind::Red}, {2, 7, false}},     {{GambleBetKind::Black}, {2, 3, false}},
        {{GambleBetKind::Suit, 1}, {4, 11, true}}, {{GambleBetKind::Suit, 2}, {4, 10, true}},
        {{GambleBetKind::Suit, 3}, {4, 10, true}}, {{GambleBetKind::Suit, 4}, {4, 6, true}},
        {{GambleBetKind::Suit, 5}, {4, 0, true}},
    };
    for (const auto& c : cases) {
        const engine::GambleBetTerms terms = engine::betTerms(c.bet);
        EXPECT_EQ(terms.multiplier, c.terms.multiplier) << "suit " << c.bet.suit;
        EXPECT_EQ(terms.winSound, c.terms.winSound) << "suit " << c.bet.suit;
        EXPECT_EQ(terms.blanksMoneyWinOnLoss, c.terms.blanksMoneyWinOnLoss) << "suit " << c.bet.suit;
    }
}

TEST(GambleArithmetic, ProductsThatPass32BitsAreRefused)
{
    // A product up to 2,147,483,647 is made; one coin beyond, the statement is skipped.
    EXPECT_EQ(engine::multipliedStake(150, 2), 300);
    EXPECT_EQ(engine::multipliedStake(0, 4), 0);
    EXPECT_EQ(engine::multipliedStake(Max32 / 2, 2), Max32 - 1);
    EXPECT_EQ(engine::multipliedStake(Max32 / 2 + 1, 2), std::nullopt);
    EXPECT_EQ(engine::multipliedStake(536870911, 4), 2147483644);
    EXPECT_EQ(engine::multipliedStake(536870912, 4), std::nullopt);
}

TEST(GambleArithmetic, CollectTotalIsWorkedLeftToRight)
{
    // total + AtRisk - SpinWin: each partial sum must stay within 32 bits.
    EXPECT_EQ(engine::totalAfterCollect(1000, 150, 150), 1000);
    EXPECT_EQ(engine::totalAfterCollect(1000, 600, 150), 1450);
    EXPECT_EQ(engine::totalAfterCollect(-5, 0, 150), -155);
    // The final value would fit, but the first sum does not.
    EXPECT_EQ(engine::totalAfterCollect(Max32 - 100, 200, 200), std::nullopt);
    EXPECT_EQ(engine::totalAfterCollect(Max32 - 100, 100, 200), Max32 - 200);
    EXPECT_EQ(engine::totalAfterCollect(std::numeric_limits<std::int32_t>::min() + 10, 0, 11), std::nullopt);
}

} // namespace
