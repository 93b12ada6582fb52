// The whole game, the real program with its real services, on a real X
// server: the display mode it takes and gives back, the record it saves, the
// large-fonts refusal, and a screenshot of the cabinet.

#include "game_with_input_test.h"

#include "asset_paths.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QSettings>
#include <QSize>
#include <QStringList>

#include <gtest/gtest.h>

#include <optional>
#include <ostream>

/// Sizes in failure messages as "800 x 600".
void PrintTo(const QSize& size, std::ostream* out)
{
    *out << size.width() << " x " << size.height();
}

namespace {

using testing_support::TitleMatch;
using testing_support::WindowId;

using integration::becomes;
using integration::deadline;
const QSize clientArea(639, 442);

/// The row of a capture of the main window where its client area starts: where the top strip of the
/// cabinet picture right of the displays shows unchanged. -1 when it shows nowhere (not drawn, scaled or
/// moved sideways).
int clientAreaTop(const QImage& shown)
{
    static const QRect strip(560, 0, 79, 30);
    static const QImage expected =
        QImage(assets::cabinet()).copy(strip).convertToFormat(QImage::Format_RGB32);
    for (int top = 0; top + strip.height() <= shown.height(); ++top) {
        if (shown.copy(strip.translated(0, top)) == expected)
            return top;
    }
    return -1;
}

/// A fresh X server and home folder for each test.
class GameTest : public GameOnServerTest {
protected:
    using GameOnServerTest::GameOnServerTest;

    std::optional<WindowId> mainWindow() const
    {
        return server->topLevelWindow(mainTitle, TitleMatch::Start);
    }
};

// Start-up takes the display to 800 x 600 and loads slot 1's record; SIGTERM closes the game the way its
// close box does: all eight record values saved, the display given back its 1024 x 768.
TEST_F(GameTest, RunsIn800x600AndSavesAndRestoresTheDisplayOnSigterm)
{
    // A partial record with a reel speed of 0, which start-up raises to 1: what is saved shows both the
    // load and the save went through the real settings file.
    seedRecord("[player1]\nbank=1234\ncurrentplayer=Ann\nreelspeed=0\n");

    launchGame();
    ASSERT_TRUE(becomes([&] { return server->currentMode() == gameMode; }))
        << "still in " << ::testing::PrintToString(server->currentMode());
    ASSERT_TRUE(
        becomes([&] { return server->topLevelWindow(mainTitle + "Ann", TitleMatch::Whole).has_value(); }));

    game->terminate();
    ASSERT_TRUE(game->endsCleanlyWithin(deadline));
    EXPECT_EQ(server->currentMode(), startMode);

    QSettings saved(settingsFile(), QSettings::IniFormat);
    EXPECT_EQ(saved.childGroups(), QStringList{"player1"});
    saved.beginGroup(QStringLiteral("player1"));
    QStringList keys = saved.childKeys();
    keys.sort();
    EXPECT_EQ(keys, (QStringList{"amountinvested", "bank", "currentplayer", "games", "reelspeed", "total",
                                 "wager", "winroll"}));
    EXPECT_EQ(saved.value("bank").toString(), "1234");
    EXPECT_EQ(saved.value("currentplayer").toString(), "Ann");
    EXPECT_EQ(saved.value("reelspeed").toString(), "1");
}

// The cabinet on the screen: the window's client area below the menu bar is 639 x 442 pixels with the
// cabinet picture unscaled at its top left, and the whole of it painted.
TEST_F(GameTest, ShowsTheCabinetIn639x442Pixels)
{
    startGame();
    ASSERT_TRUE(becomes([&] { return clientAreaTop(server->capture(*cabinet)) >= 0; }))
        << "no cabinet painted";
    // The start-up's last displays and the focus frame follow the first paint: the picture is taken once
    // two captures in a row agree.
    const QImage shown = settledCabinet();
    ASSERT_FALSE(shown.isNull()) << "the cabinet never stopped changing";
    ASSERT_EQ(shown.width(), clientArea.width());
    const int top = clientAreaTop(shown);
    ASSERT_GE(top, 1) << "no menu bar above the cabinet";
    // Kept in the build folder for a person to look at, also when the checks below fail.
    const QImage client = shown.copy(0, top, shown.width(), shown.height() - top);
    ASSERT_TRUE(QDir().mkpath(QFileInfo(QStringLiteral(VANTRY_CABINET_SCREENSHOT)).path()));
    EXPECT_TRUE(client.save(QStringLiteral(VANTRY_CABINET_SCREENSHOT)));

    EXPECT_EQ(client.size(), clientArea);
    // The cabinet picture and the reels give tens of thousands; a blank window a handful.
    EXPECT_GT(distinctColours(client), 10000);
}

using LongNameGameTest = GameWithInputTest;

// A name of 20 million characters written into the record by hand: the game starts with the name's first
// 64 characters in its caption, plays a spin, and on SIGTERM saves the spin's wager with the whole name.
TEST_F(LongNameGameTest, StartsPlaysAndSavesTheWholeName)
{
    const QString name = QStringLiteral("Zo\u00EB Lee.").repeated(2'500'000);
    seedRecord("[player1]\nbank=400\namountinvested=400\nwinroll=0\ncurrentplayer=" + name.toUtf8() + '\n');
    ASSERT_NO_FATAL_FAILURE(startGame(name.first(64)));
    EXPECT_TRUE(server->topLevelWindow(mainTitle + name.first(64), TitleMatch::Whole).has_value());
    input->focus(*cabinet);
    // Settled first, so that the next change the cabinet shows is the spin's.
    const QImage before = settledCabinet();
    ASSERT_FALSE(before.isNull()) << "the cabinet never settled";

    input->queueClick(onScreen(135, 6000, 1305, 600)); // play(1): BET 1 at 20 lines
    input->send();
    ASSERT_TRUE(changesFrom(before)) << "the click started no spin";
    game->terminate();
    ASSERT_TRUE(game->endsCleanlyWithin(deadline));

    const auto number = [&](const char* key) { return stored(QLatin1String(key)).toLongLong(); };
    EXPECT_EQ(number("games"), 1);
    EXPECT_EQ(number("wager"), 20);
    EXPECT_EQ(number("bank"), 400 - 20 + number("total"));
    // Compared as a flag: a failure would print two names of 20 million characters.
    EXPECT_TRUE(stored(QStringLiteral("currentplayer")) == name) << "the name saved is not the one stored";
}

class LargeFontsGameTest : public GameTest {
protected:
    LargeFontsGameTest() : GameTest(120) {}
};

// At 120 dots per inch the game only shows the large-fonts box, and once it is answered ends by itself
// with the display untouched and nothing saved.
TEST_F(LargeFontsGameTest, ShowsTheLargeFontsBoxThenEndsWithoutChanges)
{
    launchGame();
    std::optional<WindowId> box;
    ASSERT_TRUE(becomes(
        [&] { return (box = server->topLevelWindow(largeFontsTitle, TitleMatch::Whole)).has_value(); }));
    EXPECT_TRUE(game->running()) << "ended before the box was answered";
    EXPECT_EQ(server->currentMode(), startMode);
    EXPECT_FALSE(mainWindow().has_value());

    server->sendKey(*box, "Return");
    ASSERT_TRUE(game->endsCleanlyWithin(deadline));
    EXPECT_EQ(server->currentMode(), startMode);
    EXPECT_FALSE(QFileInfo::exists(settingsFile()));
}

} // namespace
