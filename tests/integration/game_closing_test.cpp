// How the real game ends on a real X server when things go wrong around it: its X connection killed
// from outside, the game itself killed, a second copy started beside it, a lock left damaged by a crash,
// and a settings folder in every bad state.

#include "game_on_server_test.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>

#include <X11/Xlib.h>

#include <gtest/gtest.h>

#include <functional>
#include <iostream>
#include <optional>
#include <ostream>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

namespace {

using testing_support::TitleMatch;
using testing_support::WindowId;

using integration::becomes;
using integration::deadline;

/// Closes the X connection of the client that owns the window, as a window manager's "kill" does.
void killClientOf(const QString& displayName, WindowId window)
{
    ::Display* connection = XOpenDisplay(displayName.toLocal8Bit().constData());
    ASSERT_NE(connection, nullptr);
    XKillClient(connection, window);
    XSync(connection, False);
    XCloseDisplay(connection);
}

using GameClosingTest = GameOnServerTest;

// The window system kills the game's X connection: the game still saves its record and gives the display
// back its 1024 x 768, over a connection of its own.
TEST_F(GameClosingTest, LostXConnectionSavesAndRestoresTheDisplay)
{
    seedRecord("[player1]\nbank=1234\ncurrentplayer=Ann\nreelspeed=0\n");
    startGame(QStringLiteral("Ann"));

    killClientOf(server->displayName(), *cabinet);
    ASSERT_TRUE(game->endsWithin(deadline));
    EXPECT_EQ(server->currentMode(), startMode);
    EXPECT_EQ(stored(QStringLiteral("bank")), QStringLiteral("1234"));
    EXPECT_EQ(stored(QStringLiteral("currentplayer")), QStringLiteral("Ann"));
    // Start-up raised the stored 0 to 1: the record was written by this run.
    EXPECT_EQ(stored(QStringLiteral("reelspeed")), QStringLiteral("1"));
}

// A game killed outright cannot give the display back, but the next copy, taking over its lock, gives back
// the user's 1024 x 768 rather than the 800 x 600 it finds, and leaves no file of the mode behind.
TEST_F(GameClosingTest, CopyAfterAKilledOneGivesBackTheUsersMode)
{
    startGame();
    game->kill();
    EXPECT_EQ(server->currentMode(), gameMode);
    ASSERT_TRUE(QFileInfo::exists(userModeFile()));

    startGame();
    game->terminate();
    ASSERT_TRUE(game->endsCleanlyWithin(deadline));
    EXPECT_EQ(server->currentMode(), startMode);
    EXPECT_FALSE(QFileInfo::exists(userModeFile()));
}

// A second copy says the game is already running and ends, leaving the display mode and the record to
// the first copy, which still gives back 1024 x 768 and saves its own record when it ends.
TEST_F(GameClosingTest, SecondCopyLeavesModeAndRecordToTheFirst)
{
    seedRecord("[player1]\nbank=500\ncurrentplayer=Ann\n");
    startGame(QStringLiteral("Ann"));

    GameProcess second(*server, home.path());
    ASSERT_TRUE(second.started());
    std::optional<WindowId> box;
    ASSERT_TRUE(becomes(
        [&] { return (box = server->topLevelWindow(secondCopyTitle, TitleMatch::Whole)).has_value(); }));
    EXPECT_EQ(server->currentMode(), gameMode);
    server->sendKey(*box, "Return");
    ASSERT_TRUE(second.endsCleanlyWithin(deadline));
    EXPECT_EQ(server->currentMode(), gameMode);
    EXPECT_EQ(stored(QStringLiteral("reelspeed")), QString()) << "the second copy saved a record";

    ASSERT_TRUE(QFileInfo::exists(userModeFile())) << "the second copy removed the first one's file";

    game->terminate();
    ASSERT_TRUE(game->endsCleanlyWithin(deadline));
    EXPECT_EQ(server->currentMode(), startMode);
    EXPECT_FALSE(QFileInfo::exists(userModeFile()));
    EXPECT_EQ(stored(QStringLiteral("bank")), QStringLiteral("500"));
    EXPECT_EQ(stored(QStringLiteral("reelspeed")), QStringLiteral("1"));
}

/// What a copy that crashed, lost power or ran an older build left at the lock's path.
struct LeftLock {
    const char* name;
    std::function<void(const QString& lock)> plant;
};
void PrintTo(const LeftLock& printed, std::ostream* out)
{
    *out << printed.name;
}

class LeftLockTest : public GameClosingTest, public ::testing::WithParamInterface<LeftLock> {};

// Whatever stands at the lock's path, the next copy takes the lock over and runs, and a second copy still
// says the game is already running and ends.
TEST_P(LeftLockTest, NextCopyRunsAndASecondOneEnds)
{
    const QString runtime = home.filePath(QStringLiteral("runtime"));
    ASSERT_TRUE(QDir().mkpath(runtime));
    GetParam().plant(runtime + QStringLiteral("/vantry.lock"));
    startGame();

    GameProcess second(*server, home.path());
    ASSERT_TRUE(second.started());
    std::optional<WindowId> box;
    ASSERT_TRUE(becomes(
        [&] { return (box = server->topLevelWindow(secondCopyTitle, TitleMatch::Whole)).has_value(); }));
    server->sendKey(*box, "Return");
    ASSERT_TRUE(second.endsCleanlyWithin(deadline));
    EXPECT_TRUE(game->running());

    game->terminate();
    ASSERT_TRUE(game->endsCleanlyWithin(deadline));
    EXPECT_EQ(server->currentMode(), startMode);
}

INSTANTIATE_TEST_SUITE_P(
    Leftovers, LeftLockTest,
    ::testing::Values(
        // A crash or power cut between making the file and writing it.
        LeftLock{"EmptyFile",
                 [](const QString& lock) {
                     QFile empty(lock);
                     ASSERT_TRUE(empty.open(QIODevice::WriteOnly));
                 }},
        LeftLock{"DanglingLink",
                 [](const QString& lock) { ASSERT_TRUE(QFile::link(lock + QStringLiteral(".gone"), lock)); }},
        // The lock file of an older build, written under a host name the machine no longer has.
        LeftLock{"LockOfAnotherHost",
                 [](const QString& lock) {
                     QFile written(lock);
                     ASSERT_TRUE(written.open(QIODevice::WriteOnly));
                     written.write(QByteArray::number(::getpid()) + "\nvantry\nanother-host\n");
                 }}),
    [](const auto& named) { return std::string(named.param.name); });

struct BadFolder {
    const char* name;
    std::function<void(const QString& folder, const QString& file)> prepare;
    /// Whether the record can be saved there.
    bool saves;
};
void PrintTo(const BadFolder& printed, std::ostream* out)
{
    *out << printed.name;
}

class BadSettingsFolderTest : public GameClosingTest, public ::testing::WithParamInterface<BadFolder> {};

// Whatever the settings folder holds, SIGTERM ends the game, with the display given back and the record
// saved where it can be. How long the end took is printed, not judged.
TEST_P(BadSettingsFolderTest, SigtermEndsTheGame)
{
    GetParam().prepare(settingsFolder(), settingsFile());
    startGame();

    QElapsedTimer clock;
    clock.start();
    game->terminate();
    ASSERT_TRUE(game->endsCleanlyWithin(deadline));
    std::cout << "[ measured ] exit after SIGTERM with " << GetParam().name << ": " << clock.elapsed()
              << " ms\n";
    EXPECT_EQ(server->currentMode(), startMode);
    if (GetParam().saves) {
        EXPECT_EQ(stored(QStringLiteral("reelspeed")), QStringLiteral("1"));
    }
    ::chmod(QFile::encodeName(settingsFolder()).constData(), 0755);
}

INSTANTIATE_TEST_SUITE_P(
    Folders, BadSettingsFolderTest,
    ::testing::Values(
        BadFolder{"FileOf50MB",
                  [](const QString&, const QString& file) {
                      QFile big(file);
                      ASSERT_TRUE(big.open(QIODevice::WriteOnly));
                      const QByteArray section = "note=" + QByteArray(1000, 'n') + '\n';
                      for (int n = 0; n < 50 * 1024; ++n)
                          big.write("[other" + QByteArray::number(n) + "]\n" + section);
                  },
                  true},
        BadFolder{"LockIsAFolder",
                  [](const QString&, const QString& file) { ASSERT_TRUE(QDir().mkpath(file + ".lock/x")); },
                  true},
        BadFolder{"StaleLock",
                  [](const QString&, const QString& file) {
                      QFile lock(file + ".lock");
                      ASSERT_TRUE(lock.open(QIODevice::WriteOnly));
                      lock.write("999999\nvantry\nsomehost\n");
                  },
                  true},
        BadFolder{"FileIsAFolder",
                  [](const QString&, const QString& file) { ASSERT_TRUE(QDir().mkpath(file)); }, false},
        BadFolder{"ReadOnlyFolder",
                  [](const QString& folder, const QString&) {
                      ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), 0555), 0);
                  },
                  false}),
    [](const auto& named) { return std::string(named.param.name); });

} // namespace
