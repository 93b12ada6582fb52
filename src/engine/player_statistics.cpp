/*
 * Builds the statistics label texts for one of three display paths from a player record. Headings
 * differ by path and by whether any games were played. With no games, every path except the
 * confirmed delete shows the headings alone. Otherwise each figure is its heading followed by a
 * computed value, and a value that cannot be computed leaves the figure unset, so the label keeps
 * its text.
 */
#include "player_statistics.h"

#include "checked_arithmetic.h"
#include "money_text.h"

#include <cmath>

namespace engine {

namespace {

/// The headings of one label on each path, blanks as the player sees them.
struct FigureHeadings {
    std::string_view withValue;    // games not 0, and the confirmed delete
    std::string_view openingEmpty; // the opening with games 0: heading alone
    std::string_view slotEmpty;    // the slot change with games 0: heading alone
};

// Rows follow the order of StatisticsTexts::figures. The trailing blanks are part of the visible
// text, so editing them changes what the player sees.
constexpr std::array<FigureHeadings, 6> Headings{{
    {"Games Played            ", "Games Played      ", "Games Played          "},
    {"Total Wagered           ", "Total Wagered     ", "Total Wagered         "},
    {"Total Won                   ", "Total Won      ", "Total Won          "},
    {"Winning/Losing           ", "Winning/Losing     ", "Winning/Losing      "},
    {"Returned To Player     % ", "Returned To Player     ", "Returned To Player "},
    {"Total Invested             ", "Total Invested      ", "Total Invested     "},
}};

constexpr std::size_t ReturnedFigure = 4;

// The difference is taken in 64 bits and then narrowed. The result is nullopt when checkedAssign
// refuses the narrowing, which leaves that label unchanged.
std::optional<std::int64_t> winningLosing(const PlayerRecord& record)
{
    std::int32_t difference = 0;
    if (!checkedAssign(difference, std::int64_t{record.bank} - record.amountinvested))
        return std::nullopt;
    return difference;
}

std::string_view currentPlayerHeading(StatisticsPath path, std::int32_t games)
{
    // The opening always uses the longer heading; the slot change uses it only when no games were
    // played.
    if (path == StatisticsPath::Opening || (path == StatisticsPath::SlotChange && games == 0))
        return "Current Player    ";
    return "Current Player   ";
}

} // namespace

bool StatisticsTexts::anyFigureKept() const
{
    for (const auto& figure : figures) {
        if (!figure)
            return true;
    }
    return false;
}

std::optional<std::int64_t> returnedPercent(std::int32_t total, std::int32_t wager)
{
    if (wager == 0)
        return std::nullopt;
    // Truncates toward zero: 1 won on 3 wagered gives 33.
    return static_cast<std::int64_t>(std::trunc(double(total) / double(wager) * 100.0));
}

StatisticsTexts statisticsTexts(StatisticsPath path, const PlayerRecord& record, std::string_view NAME)
{
    StatisticsTexts texts;
    texts.currentPlayer = std::string(currentPlayerHeading(path, record.games)) + std::string(NAME);

    if (path != StatisticsPath::ConfirmedDelete && record.games == 0) {
        for (std::size_t i = 0; i < Headings.size(); ++i) {
            const FigureHeadings& heading = Headings[i];
            texts.figures[i] =
                std::string(path == StatisticsPath::Opening ? heading.openingEmpty : heading.slotEmpty);
        }
        return texts;
    }

    const std::array<std::optional<std::int64_t>, 6> values{
        record.games, record.wager, record.total, winningLosing(record),
        // The delete writes the return's heading alone.
        path == StatisticsPath::ConfirmedDelete ? std::nullopt : returnedPercent(record.total, record.wager),
        record.amountinvested};
    for (std::size_t i = 0; i < Headings.size(); ++i) {
        const std::string heading(Headings[i].withValue);
        if (values[i])
            texts.figures[i] = heading + wholeText(*values[i]);
        else if (path == StatisticsPath::ConfirmedDelete && i == ReturnedFigure)
            texts.figures[i] = heading;
    }
    return texts;
}

} // namespace engine
