/*
 * Tests the conversion of a PlayerRecord to and from its stored texts. recordTexts gives eight
 * strings in the order of PlayerRecordKeys, and applyRecordText parses one key's text back into
 * the record, so the round trip pairs each text with its key by position. A number applies only as
 * a whole decimal that fits its field, with surrounding whitespace and one leading plus allowed;
 * other text returns false and leaves the field alone. parseWholeNumber is also checked against a
 * caller's range up to the 64-bit bounds.
 */
#include "engine/player_record.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace {

// Each slot's section is "player" followed by the slot.
TEST(PlayerRecord, SectionOfASlot)
{
    // The slot arrives as text and is appended as it is.
    EXPECT_EQ(engine::playerSection("1"), "player1");
    EXPECT_EQ(engine::playerSection("6"), "player6");
}

// The stored texts are the numbers as plain digits in key order and the name unchanged.
TEST(PlayerRecord, TextsInKeyOrder)
{
    engine::PlayerRecord record;
    record.winroll = 1;
    record.reelspeed = 10;
    record.amountinvested = 2000;
    record.wager = 1500;
    record.total = 1420;
    record.bank = -5;
    record.games = 75;
    // Spaces, comma and punctuation in the name must come back untouched, so the name is stored
    // without quoting or trimming.
    record.currentplayer = " Jo, the 2nd! ";
    // Key order is winroll, reelspeed, amountinvested, wager, total, bank, games, then the name.
    EXPECT_EQ(engine::recordTexts(record),
              (std::array<std::string, 8>{"1", "10", "2000", "1500", "1420", "-5", "75", " Jo, the 2nd! "}));
}

// Texts written by a save load back into an equal record.
TEST(PlayerRecord, RoundTrip)
{
    engine::PlayerRecord record;
    record.winroll = 0;
    record.reelspeed = 4;
    // The 32-bit extremes on two fields check that sign and full width survive text and parse.
    record.amountinvested = std::numeric_limits<std::int32_t>::max();
    record.wager = 77;
    record.total = std::numeric_limits<std::int32_t>::min();
    record.bank = -1;
    record.games = 3;
    record.currentplayer = "Ann Lee";
    const auto texts = engine::recordTexts(record);
    engine::PlayerRecord loaded;
    // Relies on recordTexts following PlayerRecordKeys order; a reordering on either side fails
    // the equality below.
    for (std::size_t i = 0; i < texts.size(); ++i)
        EXPECT_TRUE(engine::applyRecordText(loaded, engine::PlayerRecordKeys[i], texts[i]));
    EXPECT_EQ(loaded, record);
}

struct TextCase {
    std::string_view key;
    std::string_view text;
    bool applies;
    std::int64_t value; ///< the key's value afterwards; 7 = left as it was
};

class RecordText : public ::testing::TestWithParam<TextCase> {};

// A stored number applies only as a whole decimal number that fits its key's width; otherwise the value
// stays.
TEST_P(RecordText, AppliesOnlyWholeNumbersThatFit)
{
    const TextCase& c = GetParam();
    engine::PlayerRecord record;
    // Every field the case may read starts at 7, the value the cases expect when a text is
    // refused.
    record.winroll = 7;
    record.reelspeed = 7;
    record.bank = 7;
    record.games = 7;
    EXPECT_EQ(engine::applyRecordText(record, c.key, c.text), c.applies);
    // Any key other than the first three reads bank, so the cases use only these four keys.
    const std::int64_t value = c.key == "winroll"     ? record.winroll
                               : c.key == "reelspeed" ? record.reelspeed
                               : c.key == "games"     ? record.games
                                                      : record.bank;
    EXPECT_EQ(value, c.value);
}

// bank takes 2147483647 but not 2147483648, and winroll takes 32767 but not 70000 or -32769,
// showing their widths; 29 characters of leading zeros still give 12 while a 30-digit value fails,
// so the limit is the value, not the length.
INSTANTIATE_TEST_SUITE_P(
    Texts, RecordText,
    ::testing::Values(TextCase{"bank", "20", true, 20}, TextCase{"bank", "-5", true, -5},
                      TextCase{"bank", "  42 ", true, 42}, TextCase{"bank", "\t+13", true, 13},
                      TextCase{"bank", "2147483647", true, 2147483647},
                      TextCase{"bank", "-2147483648", true, -2147483648LL},
                      TextCase{"bank", "2147483648", false, 7}, TextCase{"bank", "99999999999", false, 7},
                      TextCase{"bank", "00000000000000000000000000012", true, 12},
                      TextCase{"bank", "123456789012345678901234567890", false, 7},
                      TextCase{"bank", "abc", false, 7}, TextCase{"bank", "", false, 7},
                      TextCase{"bank", "   ", false, 7}, TextCase{"bank", "-", false, 7},
                      TextCase{"bank", "1.5", false, 7}, TextCase{"bank", "1e3", false, 7},
                      TextCase{"bank", "12abc", false, 7}, TextCase{"bank", "- 5", false, 7},
                      TextCase{"bank", "+-5", false, 7}, TextCase{"bank", "++5", false, 7},
                      TextCase{"bank", "+", false, 7}, TextCase{"bank", "1 000", false, 7},
                      TextCase{"bank", "0x10", false, 7}, TextCase{"winroll", "70000", false, 7},
                      TextCase{"winroll", "32767", true, 32767}, TextCase{"winroll", "-32769", false, 7},
                      TextCase{"reelspeed", "0", true, 0}, TextCase{"games", "99999999999", false, 7}));

// The name is taken unchanged, even empty; an unknown key changes nothing.
TEST(PlayerRecord, NameAndUnknownKeys)
{
    engine::PlayerRecord record;
    record.currentplayer = "old";
    // The name returns true and keeps its surrounding spaces; the empty string is accepted too.
    EXPECT_TRUE(engine::applyRecordText(record, "currentplayer", "  Mo & Jo  "));
    EXPECT_EQ(record.currentplayer.str(), "  Mo & Jo  ");
    EXPECT_TRUE(engine::applyRecordText(record, "currentplayer", ""));
    EXPECT_EQ(record.currentplayer.str(), "");
    const engine::PlayerRecord before = record;
    // An unknown key returns false and leaves every field as it was.
    EXPECT_FALSE(engine::applyRecordText(record, "credit", "5"));
    EXPECT_EQ(record, before);
}

// Whole numbers are checked against the range asked for.
TEST(ParseWholeNumber, WithinTheGivenRange)
{
    EXPECT_EQ(engine::parseWholeNumber("15", 1, 22), 15);
    // 23 and 0 fall outside 1..22 and give no value rather than a clamped one.
    EXPECT_EQ(engine::parseWholeNumber("23", 1, 22), std::nullopt);
    EXPECT_EQ(engine::parseWholeNumber("0", 1, 22), std::nullopt);
    constexpr auto Min = std::numeric_limits<std::int64_t>::min();
    constexpr auto Max = std::numeric_limits<std::int64_t>::max();
    EXPECT_EQ(engine::parseWholeNumber("-9223372036854775808", Min, Max), Min);
    EXPECT_EQ(engine::parseWholeNumber("9223372036854775807", Min, Max), Max);
    // One past either 64-bit bound fails, and 2 to the 64th fails instead of wrapping to 0.
    EXPECT_EQ(engine::parseWholeNumber("9223372036854775808", Min, Max), std::nullopt);
    EXPECT_EQ(engine::parseWholeNumber("-9223372036854775809", Min, Max), std::nullopt);
    EXPECT_EQ(engine::parseWholeNumber("18446744073709551616", Min, Max), std::nullopt);
}

} // namespace
