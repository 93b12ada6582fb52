#pragma once

#include "player_record.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// Which handler writes the statistics: each has headings of its own.
enum class StatisticsPath { Opening, SlotChange, ConfirmedDelete };

/// The statistics labels' texts: the current player's, then games played,
/// total wagered, total won, winning/losing, returned to player and total
/// invested. A figure without a value (nullopt) keeps the label's text: the
/// return when `wager` is 0, the win/loss when it does not fit 32 bits.
struct StatisticsTexts {
    std::string currentPlayer;
    std::array<std::optional<std::string>, 6> figures;

    /// True when a figure could not be computed.
    bool anyFigureKept() const;
};

/// The texts `path` writes for `record`; `NAME` is the player's name in capitals.
StatisticsTexts statisticsTexts(StatisticsPath path, const PlayerRecord& record, std::string_view NAME);

/// The whole part of `total` / `wager` x 100, in double precision; nullopt when `wager` is 0.
std::optional<std::int64_t> returnedPercent(std::int32_t total, std::int32_t wager);

} // namespace engine
