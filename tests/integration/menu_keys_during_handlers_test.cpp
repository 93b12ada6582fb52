// Menu keys pressed during a handler of the real program, on a real X server, act only once the handler
// has returned, and then as they would have one after the other: Alt+E pressed while a lost DOUBLE UP bet
// pauses exits with the stake lost, as the exit menu chosen after the bet would, and never hands the stake
// back; Alt+A and Alt+P pressed during a spin open the about box alone, as the pay table's key finds the
// main window disabled under it.

#include "game_with_input_test.h"

#include <QStringList>

#include <X11/keysym.h>

#include <gtest/gtest.h>

#include <initializer_list>
#include <optional>

namespace {

using integration::becomes;
using integration::deadline;

/// The draw that makes 1 + floor(n u) come out as `whole`.
double forWhole(int whole, int n)
{
    return (whole - 0.5) / n;
}

QString scriptOf(std::initializer_list<double> draws)
{
    QStringList values;
    for (double u : draws)
        values << QString::number(u, 'g', 17);
    return values.join(QLatin1Char(','));
}

using MenuKeysDuringHandlersTest = GameWithInputTest;

TEST_F(MenuKeysDuringHandlersTest, AltEDuringALostBetsPauseLeavesTheStakeLost)
{
    seedRecord("[player1]\nbank=100000\namountinvested=100000\nreelspeed=10\nwinroll=0\n");
    // The spin: a pair of Nines on reels 1 and 2, paying 2 on each of two paylines at 1 coin a line, then
    // the payout control's draw. The card: a club, so that a bet on hearts loses.
    const int spinDraws = 6;
    const QString draws = scriptOf({forWhole(2, 22), forWhole(3, 22), forWhole(2, 22), forWhole(1, 22),
                                    forWhole(1, 22), forWhole(1, 4), forWhole(2, 4)});
    startGame(QString(), {.path = QStringLiteral(VANTRY_SCRIPTED_GAME_PROGRAM), .scriptedDraws = draws});
    input->focus(*cabinet);
    input->queueClick(onScreen(135, 6000, 1305, 600)); // play(1)
    input->send();
    ASSERT_TRUE(game->drawsWithin(spinDraws, deadline)) << "the click started no spin";

    // DOUBLE UP takes effect once the reels have stopped (a click during the spin is dropped), and a bet on
    // hearts once the panel is open; until then each click finds nothing to press.
    const QPoint doubleUp = onScreen(8100, 5400, 1400, 1200);
    const QPoint hearts = onScreen(1680 + 240, 480 + 1080, 810, 810); // suitbet(1) in the panel
    ASSERT_TRUE(becomes([&] {
        input->queueClick(doubleUp);
        input->queueClick(hearts);
        input->send();
        return game->drawsWithin(spinDraws + 1, std::chrono::milliseconds(200));
    })) << "the card was never drawn";

    // The card has just been drawn: the bet slides its LOSE banner and pauses for 3 seconds.
    input->typeKeys({XK_e}, XK_Alt_L);
    ASSERT_TRUE(game->endsCleanlyWithin(deadline)) << "Alt+E did not exit";

    const auto number = [&](const char* key) { return stored(QLatin1String(key)).toLongLong(); };
    EXPECT_EQ(number("games"), 1);
    EXPECT_EQ(number("wager"), 20);
    EXPECT_EQ(number("total"), 4);
    EXPECT_EQ(number("amountinvested"), 100000);
    // The 4 won went into the gamble and were lost there.
    EXPECT_EQ(number("bank"), 100000 - 20);
}

TEST_F(MenuKeysDuringHandlersTest, AltAThenAltPDuringASpinOpenTheAboutBoxAlone)
{
    seedRecord("[player1]\nbank=100000\namountinvested=100000\nreelspeed=10\nwinroll=0\n");
    // A spin that wins nothing (a series would keep every menu shut).
    const QString draws = scriptOf({forWhole(2, 22), forWhole(10, 22), forWhole(2, 22), forWhole(1, 22),
                                    forWhole(1, 22), forWhole(1, 4)});
    startGame(QString(), {.path = QStringLiteral(VANTRY_SCRIPTED_GAME_PROGRAM), .scriptedDraws = draws});
    input->focus(*cabinet);
    // Sent in one piece: the keys are in the program's queue behind the click that starts the spin.
    input->queueClick(onScreen(135, 6000, 1305, 600)); // play(1)
    input->queueKeys({XK_a}, XK_Alt_L);
    input->queueKeys({XK_p}, XK_Alt_L);
    input->send();

    std::optional<testing_support::WindowId> about;
    ASSERT_TRUE(becomes([&] {
        return (about = server->topLevelWindow(QStringLiteral("About Vantry"),
                                               testing_support::TitleMatch::Whole))
            .has_value();
    })) << "Alt+A opened no about box";
    // Whatever the keys opened has been shown by the time the program has answered a later request: closing
    // the about box.
    input->pressCloseBox(*about);
    ASSERT_TRUE(becomes([&] {
        return !server->topLevelWindow(QStringLiteral("About Vantry"), testing_support::TitleMatch::Whole);
    })) << "the about box did not close";
    EXPECT_FALSE(
        server->topLevelWindow(QStringLiteral("VANTRY PAYTABLE"), testing_support::TitleMatch::Whole))
        << "the pay table opened over the about box";
    EXPECT_TRUE(game->running());
}

} // namespace
