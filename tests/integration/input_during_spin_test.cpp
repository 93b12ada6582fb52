// A spin of the real program on a real X server, with the player's input
// made through the server while the reels run: clicks and keys made during a
// spin start, buy and change nothing, and a termination signal during the reel
// stops ends the game at once with the record the finished spin leaves.

#include "game_process.h"
#include "polling.h"
#include "server_input.h"

#include "xorg_server_test.h"

#include "platform/twips.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QSettings>
#include <QTemporaryDir>

#include <X11/keysym.h>

#include <gtest/gtest.h>

#include <iostream>
#include <optional>

namespace {

using integration::becomes;
using integration::deadline;
using integration::ServerInput;
using testing_support::TitleMatch;
using testing_support::WindowId;

const QString mainTitle = QStringLiteral("Current Player       ");
/// The cabinet's client area under the menu bar, in pixels.
constexpr int clientHeight = 442;

class InputDuringSpinTest : public XorgServerTest {
protected:
    void SetUp() override
    {
        XorgServerTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        ASSERT_TRUE(home.isValid());
        input.emplace(server->displayName());
        ASSERT_TRUE(input->ready()) << "the server offers no XTEST input";
    }

    void seedRecord(const QByteArray& text) const
    {
        ASSERT_TRUE(QDir().mkpath(home.filePath(QStringLiteral(".config/vesk"))));
        QFile seeded(settingsFile());
        ASSERT_TRUE(seeded.open(QIODevice::WriteOnly));
        seeded.write(text);
    }

    void startGame()
    {
        game.emplace(*server, home.path());
        ASSERT_TRUE(game->started()) << "cannot run " << VANTRY_GAME_PROGRAM;
        ASSERT_TRUE(becomes([&] { return server->currentMode() == QSize(800, 600); }));
        ASSERT_TRUE(
            becomes([&] { return (cabinet = server->topLevelWindow(mainTitle, TitleMatch::Start)); }));
    }

    /// The middle of a control of the cabinet on the screen, from its place in twips.
    QPoint onScreen(int leftTwips, int topTwips, int widthTwips, int heightTwips) const
    {
        const QRect window = input->geometry(*cabinet);
        const QPoint clientTopLeft = window.topLeft() + QPoint(0, window.height() - clientHeight);
        return clientTopLeft + platform::pixelRect(leftTwips, topTwips, widthTwips, heightTwips).center();
    }

    /// Polls until the cabinet shows something else than `before`: the spin has begun to show.
    bool changesFrom(const QImage& before)
    {
        return becomes([&] {
            const QImage now = server->capture(*cabinet);
            return !now.isNull() && now != before;
        });
    }

    QString settingsFile() const { return home.filePath(QStringLiteral(".config/vesk/vantry.ini")); }
    std::int64_t stored(const char* key) const
    {
        return QSettings(settingsFile(), QSettings::IniFormat)
            .value(QStringLiteral("player1/") + QLatin1String(key))
            .toLongLong();
    }

    QTemporaryDir home;
    std::optional<ServerInput> input;
    std::optional<GameProcess> game;
    std::optional<WindowId> cabinet;
};

// One click on BET 1 at 20 lines, followed by three presses of the space bar and a click on COINS that
// the program finds queued behind it: one spin is played and paid, no coin is put in; SIGTERM while the
// slowest reels are still stopping ends the game with that spin's record.
TEST_F(InputDuringSpinTest, OnlyTheFirstClickPlaysAndSigtermCutsTheReelStopsShort)
{
    seedRecord("[player1]\nbank=400\namountinvested=400\nreelspeed=10\nwinroll=0\n");
    startGame();
    input->focus(*cabinet);
    const QImage before = server->capture(*cabinet);
    ASSERT_FALSE(before.isNull());

    // Sent in one piece: the keys and the second click are in the program's queue before its spin ends.
    input->queueClick(onScreen(135, 6000, 1305, 600)); // play(1)
    input->queueKeys({XK_space, XK_space, XK_space});
    input->queueClick(onScreen(6735, 5400, 1360, 600)); // COINSIN
    input->send();

    ASSERT_TRUE(changesFrom(before)) << "the click started no spin";
    QElapsedTimer clock;
    clock.start();
    game->terminate();
    ASSERT_TRUE(game->endsCleanlyWithin(deadline));
    std::cout << "[ measured ] exit after SIGTERM during the reel stops at reel speed 10: " << clock.elapsed()
              << " ms\n";

    EXPECT_EQ(stored("games"), 1);
    EXPECT_EQ(stored("wager"), 20);
    EXPECT_EQ(stored("amountinvested"), 400);
    // Whatever the spin drew, a free-spin series it started included, its wins went into the credit.
    EXPECT_EQ(stored("bank"), 400 - 20 + stored("total"));
}

} // namespace
