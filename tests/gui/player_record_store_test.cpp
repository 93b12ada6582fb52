// The player record in the settings store: what is written where, and how stored text loads.

#include "cabinet_fixture.h"

namespace {

class PlayerRecordStoreTest : public CabinetFixture {};

TEST_F(PlayerRecordStoreTest, EverySaveWritesTheEightKeysInOrder)
{
    // A save writes all eight keys, in order, under "vesk" and the slot's section, as plain text.
    mod = ModuleValues{};
    mod.winroll = 1;
    mod.reelspeed = 8;
    mod.amountinvested = 20;
    mod.wager = 400;
    mod.total = 380;
    mod.bank = -5;
    mod.games = 20;
    mod.currentplayer = "Mrs. O'Brien, 2nd";
    mod.PlayerSlot = "4";
    window->playerRecord().SavePlayerRecord();

    const std::vector<std::pair<QString, QString>> expected{
        {"winroll", "1"},         {"reelspeed", "8"},
        {"amountinvested", "20"}, {"wager", "400"},
        {"total", "380"},         {"bank", "-5"},
        {"games", "20"},          {"currentplayer", "Mrs. O'Brien, 2nd"}};
    ASSERT_EQ(fakes.settings.writes.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(fakes.settings.writes[i].application, "vesk");
        EXPECT_EQ(fakes.settings.writes[i].section, "player4");
        EXPECT_EQ(fakes.settings.writes[i].key, expected[i].first);
        EXPECT_EQ(fakes.settings.writes[i].value, expected[i].second);
    }
}

TEST_F(PlayerRecordStoreTest, AllSixSlotsRoundTrip)
{
    // Each slot's record comes back as it was saved, and slots keep apart.
    for (int slot = 1; slot <= 6; ++slot) {
        mod.PlayerSlot = QString::number(slot);
        mod.bank = slot * 1000;
        mod.games = slot;
        mod.currentplayer = "Player " + std::to_string(slot);
        mod.reelspeed = 2;
        window->playerRecord().SavePlayerRecord();
    }
    for (int slot = 1; slot <= 6; ++slot) {
        mod = ModuleValues{};
        mod.PlayerSlot = QString::number(slot);
        window->playerRecord().LoadPlayerRecord();
        EXPECT_EQ(mod.bank, slot * 1000);
        EXPECT_EQ(mod.games, slot);
        EXPECT_EQ(mod.currentplayer.str(), "Player " + std::to_string(slot));
        EXPECT_EQ(mod.reelspeed, 2);
    }
}

struct StoredTextCase {
    const char* key;
    const char* stored;
    std::int64_t loaded; // the value the field holds after the load, starting from 0
};

void PrintTo(const StoredTextCase& c, std::ostream* os)
{
    *os << c.key << "=\"" << c.stored << "\"";
}

class DamagedValueTest : public PlayerRecordStoreTest,
                         public ::testing::WithParamInterface<StoredTextCase> {};

TEST_P(DamagedValueTest, LoadsAsTheRuleSays)
{
    // A value that is not a whole number of the field's width leaves the field at 0; the others still load.
    const StoredTextCase c = GetParam();
    fakes.settings.set("player1", "games", "42");
    fakes.settings.set("player1", c.key, c.stored);
    startGame();
    const std::map<std::string, std::int64_t> fields{
        {"bank", mod.bank}, {"winroll", mod.winroll}, {"wager", mod.wager}, {"games", mod.games}};
    EXPECT_EQ(fields.at(c.key), c.loaded);
    if (std::string(c.key) != "games") {
        EXPECT_EQ(mod.games, 42);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Stored, DamagedValueTest,
    ::testing::Values(StoredTextCase{"bank", "abc", 0}, StoredTextCase{"bank", "99999999999", 0},
                      StoredTextCase{"winroll", "70000", 0}, StoredTextCase{"bank", "-5", -5},
                      StoredTextCase{"bank", "", 0}, StoredTextCase{"bank", "12.5", 0},
                      StoredTextCase{"wager", " 300 ", 300}, StoredTextCase{"wager", "3 00", 0},
                      StoredTextCase{"winroll", "1", 1}));

TEST_F(PlayerRecordStoreTest, SaveIsOneWholeWrite)
{
    // The eight keys of a save go to the store in one write, never key by key.
    mod.bank = 5;
    window->playerRecord().SavePlayerRecord();
    EXPECT_EQ(fakes.settings.sectionWrites, 1);
    EXPECT_EQ(fakes.settings.writes.size(), 8u);
}

TEST_F(PlayerRecordStoreTest, StoreThatCannotBeWrittenKeepsTheLastRecord)
{
    // A failed save changes nothing in the store, and the game runs on with its record.
    fakes.settings.set("player1", "bank", "40");
    fakes.settings.set("player1", "games", "2");
    startGame();
    fakes.settings.failWrites = true;
    mod.bank = 99;
    mod.games = 3;
    window->playerRecord().SavePlayerRecord();
    EXPECT_EQ(fakes.settings.value("player1", "bank"), "40");
    EXPECT_EQ(fakes.settings.value("player1", "games"), "2");
    EXPECT_EQ(mod.bank, 99);
    EXPECT_TRUE(window->isVisible());
}

} // namespace
