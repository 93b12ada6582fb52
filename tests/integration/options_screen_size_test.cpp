// The options window of the real program on a real X server, driven by the
// keyboard and the pointer through the server's input: the screen size it
// switches at once, the cabinet it moves and sizes, the mode the exit gives
// back, and a screenshot of the window.

#include "game_with_input_test.h"

#include "platform/twips.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QRect>

#include <X11/keysym.h>

#include <gtest/gtest.h>

#include <optional>
#include <ostream>

namespace {

using testing_support::TitleMatch;
using testing_support::WindowId;

using integration::becomes;
using integration::deadline;
const QString optionsTitle = QStringLiteral("Vantry Options");

class OptionsScreenSizeTest : public GameWithInputTest {
protected:
    /// Chooses "Options" on the menu bar from the keyboard: Alt, then right past "about" and "Paytable".
    void chooseOptions()
    {
        input->focus(*cabinet);
        input->typeKeys({XK_Alt_L});
        input->typeKeys({XK_Right, XK_Right, XK_Return});
    }

    /// A capture of the window once it shows something other than `beneath`, what lay under it before it
    /// opened, and two captures in a row agree: the window has painted itself.
    QImage paintedCapture(WindowId window, const QImage& beneath)
    {
        QImage last;
        QImage painted;
        becomes([&] {
            const QImage now = server->capture(window);
            if (!now.isNull() && now != beneath && now == last)
                painted = now;
            last = now;
            return !painted.isNull();
        });
        return painted;
    }
};

/// A point of a control in the options window: the control's twips position within its containers, plus
/// a few pixels into it.
QPoint pointIn(int leftTwips, int topTwips, QPoint offsetPixels)
{
    return platform::pixelPoint(leftTwips, topTwips) + offsetPixels;
}

// "640 X 480  Large" switches the display at once and puts the cabinet, 9765 x 7365 twips, at the screen's
// top left; the exit menu then gives back the user's mode, and the next start takes 800 x 600 again.
TEST_F(OptionsScreenSizeTest, LargeSwitchesTheModeAtOnceAndExitGivesItBack)
{
    startGame();
    const QRect optionsArea = platform::pixelRect(930, 1305, 8880, 4530);
    QImage beneath;
    ASSERT_TRUE(becomes([&] {
        beneath =
            server->capture(*cabinet).copy(optionsArea.translated(-input->geometry(*cabinet).topLeft()));
        return distinctColours(beneath) > 1000;
    })) << "no cabinet painted where the options window opens";
    chooseOptions();
    std::optional<WindowId> options;
    ASSERT_TRUE(becomes([&] { return (options = server->topLevelWindow(optionsTitle, TitleMatch::Whole)); }))
        << "the Options menu opened no window";

    // Kept in the build folder for a person to look at, beside the cabinet's.
    const QImage shown = paintedCapture(*options, beneath);
    ASSERT_FALSE(shown.isNull()) << "the options window did not paint";
    ASSERT_TRUE(QDir().mkpath(QFileInfo(QStringLiteral(VANTRY_OPTIONS_SCREENSHOT)).path()));
    EXPECT_TRUE(shown.save(QStringLiteral(VANTRY_OPTIONS_SCREENSHOT)));
    EXPECT_EQ(shown.size(), QSize(platform::pixels(8880), platform::pixels(4530)));

    // SSOption2 lies in Frame1 (6840, 240) in Framemain (0, 120), at (120, 480): its indicator's middle.
    input->click(*options, pointIn(0 + 6840 + 120, 120 + 240 + 480, {8, 10}));
    EXPECT_TRUE(becomes([&] { return server->currentMode() == QSize(640, 480); }))
        << "still in " << server->currentMode().width() << " x " << server->currentMode().height();
    const QRect large(0, 0, platform::pixels(9765), platform::pixels(7365));
    EXPECT_TRUE(becomes([&] { return input->geometry(*cabinet) == large; }))
        << "the cabinet stands at " << input->geometry(*cabinet).x() << ", " << input->geometry(*cabinet).y()
        << " in " << input->geometry(*cabinet).width() << " x " << input->geometry(*cabinet).height();

    // O.K. (Framemain (0, 120), at (5400, 3720)) gives the cabinet back; its exit menu ends the game.
    input->click(*options, pointIn(0 + 5400, 120 + 3720, {20, 12}));
    ASSERT_TRUE(becomes([&] { return !server->topLevelWindow(optionsTitle, TitleMatch::Whole); }));
    input->focus(*cabinet);
    input->typeKeys({XK_e}, XK_Alt_L);
    ASSERT_TRUE(game->endsCleanlyWithin(deadline));
    EXPECT_EQ(server->currentMode(), startMode);

    game.reset();
    startGame();
}

} // namespace
