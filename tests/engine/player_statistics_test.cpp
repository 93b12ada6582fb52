/*
 * Tests the statistics panel texts for each StatisticsPath. statisticsTexts takes a path, a player
 * record and the name to show, and returns a current-player line plus six figure lines; a figure
 * that cannot be computed is an empty optional, and anyFigureKept reports whether any is empty.
 * The spacing between label and value changes with the path and with whether games were played, so
 * every expected string is compared exactly. returnedPercent is tested on its own for truncation,
 * sign and a zero wager.
 */
#include "engine/player_statistics.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <limits>
#include <optional>
#include <string>

namespace {

using engine::StatisticsPath;
using Figure = std::optional<std::string>;

// Figures run games played, wagered, won, winning/losing, returned percent, invested.
struct StatisticsCase {
    const char* name;
    StatisticsPath path;
    std::int32_t games, wager, total, bank, amountinvested;
    // Expected header text, not an input: the shown name comes from the argument to
    // statisticsTexts, not from the record.
    std::string currentPlayer;
    std::array<Figure, 6> figures;
};

engine::PlayerRecord recordOf(const StatisticsCase& c)
{
    engine::PlayerRecord record;
    record.games = c.games;
    record.wager = c.wager;
    record.total = c.total;
    record.bank = c.bank;
    record.amountinvested = c.amountinvested;
    // Every case uses this name, while the expected lines show "ANN", proving the header ignores
    // the stored name.
    record.currentplayer = "Ann";
    return record;
}

class StatisticsTextsTest : public ::testing::TestWithParam<StatisticsCase> {};

// Every path writes its own headings, blanks included; a figure that cannot be computed keeps its label.
TEST_P(StatisticsTextsTest, HeadingsAndValues)
{
    const StatisticsCase& c = GetParam();
    const engine::StatisticsTexts texts = engine::statisticsTexts(c.path, recordOf(c), "ANN");
    EXPECT_EQ(texts.currentPlayer, c.currentPlayer);
    EXPECT_EQ(texts.figures, c.figures);
    // Some figure is kept exactly when an expected figure is empty.
    const bool kept = std::any_of(c.figures.begin(), c.figures.end(), [](const Figure& f) { return !f; });
    EXPECT_EQ(texts.anyFigureKept(), kept);
}

// 32-bit bounds used to push winning/losing and the return past 32 bits.
constexpr std::int32_t Max = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t Min = std::numeric_limits<std::int32_t>::min();

INSTANTIATE_TEST_SUITE_P(
    EveryPath, StatisticsTextsTest,
    ::testing::Values(
        StatisticsCase{"OpeningWithGames",
                       StatisticsPath::Opening,
                       40,
                       600,
                       540,
                       4200,
                       5000,
                       "Current Player    ANN",
                       {"Games Played            40", "Total Wagered           600",
                        "Total Won                   540", "Winning/Losing           -800",
                        "Returned To Player     % 90", "Total Invested             5000"}},
        StatisticsCase{"OpeningWithoutGames",
                       StatisticsPath::Opening,
                       0,
                       0,
                       0,
                       700,
                       500,
                       "Current Player    ANN",
                       {"Games Played      ", "Total Wagered     ", "Total Won      ", "Winning/Losing     ",
                        "Returned To Player     ", "Total Invested      "}},
        StatisticsCase{"SlotChangeWithGames",
                       StatisticsPath::SlotChange,
                       3,
                       1000,
                       950,
                       100,
                       0,
                       "Current Player   ANN",
                       {"Games Played            3", "Total Wagered           1000",
                        "Total Won                   950", "Winning/Losing           100",
                        "Returned To Player     % 95", "Total Invested             0"}},
        StatisticsCase{"SlotChangeWithoutGames",
                       StatisticsPath::SlotChange,
                       0,
                       5,
                       5,
                       5,
                       5,
                       "Current Player    ANN",
                       {"Games Played          ", "Total Wagered         ", "Total Won          ",
                        "Winning/Losing      ", "Returned To Player ", "Total Invested     "}},
        StatisticsCase{"ConfirmedDelete",
                       StatisticsPath::ConfirmedDelete,
                       0,
                       0,
                       0,
                       0,
                       0,
                       "Current Player   ANN",
                       {"Games Played            0", "Total Wagered           0",
                        "Total Won                   0", "Winning/Losing           0",
                        "Returned To Player     % ", "Total Invested             0"}},
        StatisticsCase{"ReturnPast100",
                       StatisticsPath::SlotChange,
                       2,
                       3,
                       1000,
                       0,
                       0,
                       "Current Player   ANN",
                       {"Games Played            2", "Total Wagered           3",
                        "Total Won                   1000", "Winning/Losing           0",
                        "Returned To Player     % 33333", "Total Invested             0"}},
        StatisticsCase{"GamesWithoutWagerKeepsTheReturn",
                       StatisticsPath::Opening,
                       5,
                       0,
                       10,
                       10,
                       0,
                       "Current Player    ANN",
                       {"Games Played            5", "Total Wagered           0",
                        "Total Won                   10", "Winning/Losing           10", std::nullopt,
                        "Total Invested             0"}},
        StatisticsCase{"WinLossPast32BitsKeepsItsLabel",
                       StatisticsPath::SlotChange,
                       1,
                       10,
                       0,
                       Max,
                       -1,
                       "Current Player   ANN",
                       {"Games Played            1", "Total Wagered           10",
                        "Total Won                   0", std::nullopt, "Returned To Player     % 0",
                        "Total Invested             -1"}},
        StatisticsCase{"WinLossAtTheLowestValue",
                       StatisticsPath::SlotChange,
                       1,
                       10,
                       0,
                       Min + 1,
                       1,
                       "Current Player   ANN",
                       {"Games Played            1", "Total Wagered           10",
                        "Total Won                   0", "Winning/Losing           -2147483648",
                        "Returned To Player     % 0", "Total Invested             1"}}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

// The return is the whole part of total / wager x 100 in double precision, the fraction dropped.
TEST(ReturnedPercent, WholePartInDoublePrecision)
{
    EXPECT_EQ(engine::returnedPercent(950, 1000), 95);
    EXPECT_EQ(engine::returnedPercent(0, 1000), 0);
    // 66.67 truncates to 66, and -66.67 to -66, towards zero rather than down.
    EXPECT_EQ(engine::returnedPercent(2, 3), 66);
    EXPECT_EQ(engine::returnedPercent(-2, 3), -66);
    // Max x 100 exceeds 32 bits, so the result must be held as 64 bits.
    EXPECT_EQ(engine::returnedPercent(Max, 1), std::int64_t{Max} * 100);
    EXPECT_EQ(engine::returnedPercent(10, 0), std::nullopt);
    // A zero wager gives no value even when the total is zero too.
    EXPECT_EQ(engine::returnedPercent(0, 0), std::nullopt);
}

} // namespace
