// A spin of the real program on a real X server, with the player's input
// made through the server while the reels run: clicks and keys made during a
// spin start, buy and change nothing, and a termination signal or the close
// box during the reel stops ends the game at once with the record the
// finished spin leaves.

#include "game_with_input_test.h"

#include <QElapsedTimer>

#include <X11/keysym.h>

#include <gtest/gtest.h>

#include <iostream>
#include <string>

namespace {

using integration::deadline;

enum class CloseRequest { Sigterm, CloseBox };
const char* const CloseRequestNames[] = {"Sigterm", "CloseBox"};

class InputDuringSpinThenCloseTest : public GameWithInputTest,
                                     public ::testing::WithParamInterface<CloseRequest> {};

// One click on BET 1 at 20 lines, followed by three presses of the space bar and a click on COINS that
// the program finds queued behind it: one spin is played and paid, no coin is put in. A request to close
// the game while the slowest reels are still stopping ends it at once, with that spin's record.
TEST_P(InputDuringSpinThenCloseTest, OnlyTheFirstClickPlaysAndTheCloseCutsTheReelStopsShort)
{
    seedRecord("[player1]\nbank=400\namountinvested=400\nreelspeed=10\nwinroll=0\n");
    startGame();
    input->focus(*cabinet);
    // Settled first, so that the next change the cabinet shows is the spin's.
    const QImage before = settledCabinet();
    ASSERT_FALSE(before.isNull()) << "the cabinet never settled";

    // Sent in one piece: the keys and the second click are in the program's queue before its spin ends.
    input->queueClick(onScreen(135, 6000, 1305, 600)); // play(1)
    input->queueKeys({XK_space, XK_space, XK_space});
    input->queueClick(onScreen(6735, 5400, 1360, 600)); // COINSIN
    input->send();

    ASSERT_TRUE(changesFrom(before)) << "the click started no spin";
    QElapsedTimer clock;
    clock.start();
    if (GetParam() == CloseRequest::Sigterm)
        game->terminate();
    else
        input->pressCloseBox(*cabinet);
    ASSERT_TRUE(game->endsCleanlyWithin(deadline));
    std::cout << "[ measured ] exit after " << CloseRequestNames[int(GetParam())]
              << " during the reel stops at reel speed 10: " << clock.elapsed() << " ms\n";

    const auto number = [&](const char* key) { return stored(QLatin1String(key)).toLongLong(); };
    EXPECT_EQ(number("games"), 1);
    EXPECT_EQ(number("wager"), 20);
    EXPECT_EQ(number("amountinvested"), 400);
    // Whatever the spin drew, a free-spin series it started included, its wins went into the credit.
    EXPECT_EQ(number("bank"), 400 - 20 + number("total"));
}

INSTANTIATE_TEST_SUITE_P(Requests, InputDuringSpinThenCloseTest,
                         ::testing::Values(CloseRequest::Sigterm, CloseRequest::CloseBox),
                         [](const auto& named) { return std::string(CloseRequestNames[int(named.param)]); });

} // namespace
