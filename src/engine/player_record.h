#pragma once

#include "shared_text.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

/// The current player's record: eight values kept between runs in the
/// player's slot of the settings store. A new record is all zeros with an
/// empty name.
struct PlayerRecord {
    std::int16_t winroll = 0;        ///< 1 = count wins up, 0 = show at once
    std::int16_t reelspeed = 0;      ///< 1, 2, 4, 8 or 10; larger is slower
    std::int32_t amountinvested = 0; ///< coins put in
    std::int32_t wager = 0;          ///< coins wagered in all
    std::int32_t total = 0;          ///< coins won in all
    std::int32_t bank = 0;           ///< the credit in coins
    std::int32_t games = 0;          ///< spins played
    SharedText currentplayer;        ///< the player's name; empty = vacant slot

    friend bool operator==(const PlayerRecord&, const PlayerRecord&) = default;
};

/// One stored value of the record: its store key and the field it belongs
/// to. The field's type is its width: a 16- or 32-bit whole number, or text.
struct RecordField {
    std::string_view key;
    std::variant<std::int16_t PlayerRecord::*, std::int32_t PlayerRecord::*, SharedText PlayerRecord::*>
        field;
};

/// The record's fields in the order of every save and every load.
inline constexpr std::array<RecordField, 8> PlayerRecordFields{{
    {"winroll", &PlayerRecord::winroll},
    {"reelspeed", &PlayerRecord::reelspeed},
    {"amountinvested", &PlayerRecord::amountinvested},
    {"wager", &PlayerRecord::wager},
    {"total", &PlayerRecord::total},
    {"bank", &PlayerRecord::bank},
    {"games", &PlayerRecord::games},
    {"currentplayer", &PlayerRecord::currentplayer},
}};

/// Store keys in the order of every save and every load.
inline constexpr std::array<std::string_view, PlayerRecordFields.size()> PlayerRecordKeys = [] {
    std::array<std::string_view, PlayerRecordFields.size()> keys;
    for (std::size_t i = 0; i < keys.size(); ++i)
        keys[i] = PlayerRecordFields[i].key;
    return keys;
}();

/// Section of slot "1".."6": "player" followed by the slot.
std::string playerSection(std::string_view slot);

/// The stored text of each key, in key order: numbers as plain decimal
/// digits with a leading "-" when negative, the name unchanged.
std::array<std::string, PlayerRecordFields.size()> recordTexts(const PlayerRecord& record);

/// Applies the stored text of one key to the record. A number that is empty,
/// not a whole decimal number, or does not fit the value's width leaves the
/// value as it was (returns false). Blanks around the digits are tolerated;
/// fractions and other notations are refused. The name is taken unchanged.
bool applyRecordText(PlayerRecord& record, std::string_view key, std::string_view text);

/// Whole-number parse used by `applyRecordText`: decimal digits with an
/// optional sign, blanks (spaces, tabs) around them allowed; nullopt when the
/// text is anything else or the number is outside [min, max].
std::optional<std::int64_t> parseWholeNumber(std::string_view text, std::int64_t min, std::int64_t max);

} // namespace engine
