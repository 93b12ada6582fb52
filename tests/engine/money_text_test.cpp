#include "engine/money_text.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace {

// Money text is "$ " and the coins / 100 in their shortest form, with the given separator, negatives
// included.
TEST(MoneyText, ShortestDecimalForm)
{
    constexpr auto Min = std::numeric_limits<std::int64_t>::min();
    constexpr auto Max = std::numeric_limits<std::int64_t>::max();
    struct Case {
        std::int64_t coins;
        char separator;
        const char* text;
    };
    const std::vector<Case> cases{
        {1234, '.', "$ 12.34"},
        {150, '.', "$ 1.5"},
        {100, '.', "$ 1"},
        {5, '.', "$ 0.05"},
        {0, '.', "$ 0"},
        {10, '.', "$ 0.1"},
        {101, '.', "$ 1.01"},
        {123456789, '.', "$ 1234567.89"},
        {1234, ',', "$ 12,34"},
        {150, ',', "$ 1,5"},
        {-250, '.', "$ -2.5"},
        {-5, ',', "$ -0,05"},
        {-100, '.', "$ -1"},
        {std::numeric_limits<std::int32_t>::max(), '.', "$ 21474836.47"},
        {std::numeric_limits<std::int32_t>::min(), '.', "$ -21474836.48"},
        {Max, '.', "$ 92233720368547758.07"},
        {Min, '.', "$ -92233720368547758.08"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(engine::moneyText(c.coins, c.separator), c.text) << c.coins;
}

// A whole amount is its digits with a leading "-" when negative and no separators.
TEST(WholeText, DigitsOnly)
{
    EXPECT_EQ(engine::wholeText(0), "0");
    EXPECT_EQ(engine::wholeText(1234567), "1234567");
    EXPECT_EQ(engine::wholeText(-5), "-5");
    EXPECT_EQ(engine::wholeText(std::numeric_limits<std::int32_t>::min()), "-2147483648");
}

} // namespace
