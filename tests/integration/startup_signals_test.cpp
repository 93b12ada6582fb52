// A request to end the real game at any moment of its start-up, on a real X server: the game always ends,
// the display is 1024 x 768 again, and the record is what it was. A SIGHUP the game was started to ignore
// leaves it running.

#include "game_on_server_test.h"
#include "game_with_input_test.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QImage>
#include <QSize>
#include <QString>

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <functional>
#include <iostream>
#include <ostream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace {

using namespace std::chrono_literals;
using integration::becomes;
using integration::deadline;
using testing_support::TitleMatch;

/// A whole record, each value one that start-up keeps as it is.
const std::vector<std::pair<QString, QString>> seededRecord{
    {QStringLiteral("winroll"), QStringLiteral("1")},
    {QStringLiteral("reelspeed"), QStringLiteral("4")},
    {QStringLiteral("amountinvested"), QStringLiteral("800")},
    {QStringLiteral("wager"), QStringLiteral("460")},
    {QStringLiteral("total"), QStringLiteral("395")},
    {QStringLiteral("bank"), QStringLiteral("735")},
    {QStringLiteral("games"), QStringLiteral("23")},
    {QStringLiteral("currentplayer"), QStringLiteral("Ann")},
};

class StartupSignalsTest;

struct StartupMoment {
    std::string name;
    /// Waits, from the launch, for the moment the signal is sent.
    std::function<void(StartupSignalsTest&)> reach;
    int signal;
};
void PrintTo(const StartupMoment& printed, std::ostream* out)
{
    *out << printed.name;
}

class StartupSignalsTest : public GameOnServerTest, public ::testing::WithParamInterface<StartupMoment> {
public:
    bool windowShows() const { return server->topLevelWindow(mainTitle, TitleMatch::Start).has_value(); }
    bool displaySwitched() const { return server->currentMode() == gameMode; }
};

/// A moment given by the time since the launch alone: where it falls in the start-up depends on the
/// machine, and the outcome must not.
std::function<void(StartupSignalsTest&)> after(std::chrono::milliseconds delay)
{
    return [delay](StartupSignalsTest&) { std::this_thread::sleep_for(delay); };
}

// However early or late the signal comes, the game ends, gives the display back and leaves the record as
// it was (saved, if at all, only once read, and then as read). How long the end took is printed, not
// judged.
TEST_P(StartupSignalsTest, GameEndsWithDisplayAndRecordAsTheyWere)
{
    QByteArray record = "[player1]\n";
    for (const auto& [key, value] : seededRecord)
        record += key.toUtf8() + '=' + value.toUtf8() + '\n';
    seedRecord(record);

    launchGame();
    GetParam().reach(*this);
    QElapsedTimer clock;
    clock.start();
    game->sendSignal(GetParam().signal);

    ASSERT_TRUE(game->endsWithin(deadline)) << "the signal was lost";
    // Before the game's own start the signal's default action ends it: also without changing anything.
    const char* const how = game->endsCleanlyWithin(0ms) ? "ended" : "was ended by the signal";
    std::cout << "[ measured ] " << GetParam().name << ": " << how << ", " << clock.elapsed()
              << " ms after the signal\n";
    EXPECT_EQ(server->currentMode(), startMode);
    for (const auto& [key, value] : seededRecord)
        EXPECT_EQ(stored(key), value) << key.toStdString();
}

std::vector<StartupMoment> startupMoments()
{
    const auto displaySwitched = [](StartupSignalsTest& test) {
        ASSERT_TRUE(becomes([&] { return test.displaySwitched(); }));
    };
    // The start-up sound plays from the end of the window's load.
    const auto windowShows = [](StartupSignalsTest& test) {
        ASSERT_TRUE(becomes([&] { return test.windowShows(); }));
    };
    std::vector<StartupMoment> moments;
    for (const std::chrono::milliseconds delay :
         {0ms, 25ms, 50ms, 75ms, 100ms, 125ms, 150ms, 200ms, 300ms, 500ms})
        moments.push_back({"SigtermAfter" + std::to_string(delay.count()) + "ms", after(delay), SIGTERM});
    moments.push_back({"SighupAfter100ms", after(100ms), SIGHUP});
    moments.push_back({"SigintAfter150ms", after(150ms), SIGINT});
    moments.push_back({"SigtermOnceTheDisplaySwitched", displaySwitched, SIGTERM});
    moments.push_back({"SighupOnceTheDisplaySwitched", displaySwitched, SIGHUP});
    moments.push_back({"SigtermDuringTheStartupSound", windowShows, SIGTERM});
    return moments;
}

INSTANTIATE_TEST_SUITE_P(Moments, StartupSignalsTest, ::testing::ValuesIn(startupMoments()),
                         [](const auto& named) { return named.param.name; });

using StartupBoxSignalsTest = GameOnServerTest;

// The box of a second copy answers a signal, and that copy ends, leaving the display and the record to
// the first.
TEST_F(StartupBoxSignalsTest, SecondCopysBoxEndsOnSigterm)
{
    seedRecord("[player1]\nbank=500\ncurrentplayer=Ann\nreelspeed=2\n");
    startGame(QStringLiteral("Ann"));

    GameProcess second(*server, home.path());
    ASSERT_TRUE(second.started());
    ASSERT_TRUE(
        becomes([&] { return server->topLevelWindow(secondCopyTitle, TitleMatch::Whole).has_value(); }));
    second.sendSignal(SIGTERM);
    ASSERT_TRUE(second.endsCleanlyWithin(deadline));
    EXPECT_TRUE(game->running());
    EXPECT_EQ(server->currentMode(), gameMode);

    game->terminate();
    ASSERT_TRUE(game->endsCleanlyWithin(deadline));
    EXPECT_EQ(server->currentMode(), startMode);
    EXPECT_EQ(stored(QStringLiteral("bank")), QStringLiteral("500"));
}

using IgnoredHangupTest = GameWithInputTest;

// Started with SIGHUP ignored, as `nohup` starts it, the game keeps running through a SIGHUP: it still
// takes clicks on COINS made after the signal, the second once the first has shown (by then a close that
// the signal asked for would have been carried out), and only the SIGTERM that comes next ends it, the way
// closing does, saving the coins put in.
TEST_F(IgnoredHangupTest, SighupLeavesTheGameRunning)
{
    startGame(QString(), {.ignoredSignals = {SIGHUP}});
    input->focus(*cabinet);
    QImage shown = settledCabinet();
    ASSERT_FALSE(shown.isNull()) << "the cabinet never settled";

    game->sendSignal(SIGHUP);
    for (int click = 1; click <= 2; ++click) {
        input->queueClick(onScreen(6735, 5400, 1360, 600)); // COINSIN
        input->send();
        ASSERT_TRUE(changesFrom(shown)) << "the game did not answer click " << click << " after SIGHUP";
        shown = settledCabinet();
        ASSERT_FALSE(shown.isNull()) << "the cabinet never settled after click " << click;
    }
    EXPECT_TRUE(game->running());
    EXPECT_EQ(server->currentMode(), gameMode);

    game->terminate();
    ASSERT_TRUE(game->endsCleanlyWithin(deadline));
    EXPECT_EQ(server->currentMode(), startMode);
    EXPECT_EQ(stored(QStringLiteral("bank")), QStringLiteral("40"));
}

class LargeFontsBoxSignalsTest : public GameOnServerTest {
protected:
    LargeFontsBoxSignalsTest() : GameOnServerTest(120) {}
};

// At 120 dots per inch the large-fonts box answers a signal too: the game ends with nothing changed.
TEST_F(LargeFontsBoxSignalsTest, LargeFontsBoxEndsOnSigterm)
{
    launchGame();
    ASSERT_TRUE(
        becomes([&] { return server->topLevelWindow(largeFontsTitle, TitleMatch::Whole).has_value(); }));
    game->terminate();
    ASSERT_TRUE(game->endsCleanlyWithin(deadline));
    EXPECT_EQ(server->currentMode(), startMode);
    EXPECT_FALSE(QFileInfo::exists(settingsFile()));
}

} // namespace
