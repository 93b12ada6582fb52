#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// The current player's record: eight values kept between runs in the
/// player's slot of the settings store.
struct PlayerRecord {
    std::int16_t winroll = 0;        ///< 1 = count wins up, 0 = show at once
    std::int16_t reelspeed = 0;      ///< 1, 2, 4, 8 or 10; larger is slower
    std::int32_t amountinvested = 0; ///< coins put in
    std::int32_t wager = 0;          ///< coins wagered in all
    std::int32_t total = 0;          ///< coins won in all
    std::int32_t bank = 0;           ///< the credit in coins
    std::int32_t games = 0;          ///< spins played
    std::string currentplayer;       ///< the player's name; empty = vacant slot

    friend bool operator==(const PlayerRecord&, const PlayerRecord&) = default;
};

/// Store keys in the order of every save and every load.
inline constexpr std::array<std::string_view, 8> PlayerRecordKeys{
    "winroll", "reelspeed", "amountinvested", "wager", "total", "bank", "games", "currentplayer"};

/// Section of slot "1".."6": "player" followed by the slot.
std::string playerSection(std::string_view slot);

/// The stored text of each key, in key order: numbers as plain decimal
/// digits with a leading "-" when negative, the name unchanged.
std::array<std::string, 8> recordTexts(const PlayerRecord& record);

/// Applies the stored text of one key to the record. A number that is empty,
/// not a whole decimal number, or does not fit the value's width leaves the
/// value as it was (returns false). Blanks around the digits are tolerated;
/// fractions and other notations are refused. The name is taken unchanged.
bool applyRecordText(PlayerRecord& record, std::string_view key, std::string_view text);

/// Whole-number parse used by `applyRecordText`; nullopt when the text is
/// not a whole decimal number within [min, max].
std::optional<std::int64_t> parseWholeNumber(std::string_view text, std::int64_t min, std::int64_t max);

} // namespace engine
