// How the machine comes up and goes down, on the offscreen platform.

#include "cabinet_fixture.h"

#include "platform/image_control.h"
#include "platform/interval_timer.h"
#include "platform/label.h"
#include "platform/panel.h"
#include "platform/picture_box.h"

#include <QApplication>

namespace {

using StartupExitTest = CabinetFixture;

TEST_F(StartupExitTest, StartsInTheReadyState)
{
    // Start-up reads slot 1, switches to 800 x 600, shows the credit and 20 lines, plays the start-up sound.
    fakes.settings.set("player1", "bank", "1234");
    fakes.settings.set("player1", "currentplayer", "Bluey Heeler");
    fakes.settings.set("player1", "reelspeed", "4");
    startGame();

    EXPECT_EQ(window->windowTitle(), "Current Player       Bluey Heeler");
    EXPECT_EQ(window->pos(), QPoint(0, 0));
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(fakes.display.modeRequests, (std::vector<std::pair<int, int>>{{800, 600}}));
    EXPECT_EQ(mod.PlayerSlot, "1");
    EXPECT_EQ(mod.reelspeed, 4);
    EXPECT_EQ(label("PANELBANK")->caption(), "1234");
    EXPECT_EQ(label("Lblcredit")->caption(), "$ 12.34");
    EXPECT_EQ(label("LABWIN")->caption(), " ");
    EXPECT_EQ(label("lblwin")->caption(), "");
    EXPECT_EQ(label("lbllast")->caption(), "");
    EXPECT_EQ(label("spinsleft")->caption(), "");
    EXPECT_TRUE(pictureBox("LABLASTBET")->isVisible());
    EXPECT_FALSE(pictureBox("LABTHISWIN")->isVisible());
    EXPECT_FALSE(label("Lblcurrentwin")->isVisible());
    for (int i = 1; i <= 6; ++i)
        EXPECT_TRUE(play(i)->isVisible() && play(i)->isEnabled());
    for (int i = 1; i <= 5; ++i)
        EXPECT_TRUE(payline(i)->isVisible() && payline(i)->isEnabled());
    EXPECT_TRUE(pictureButton("doublebutton")->isVisible());
    EXPECT_FALSE(pictureButton("doublebutton")->isEnabled());
    EXPECT_FALSE(pictureButton("takewin")->isVisible());
    EXPECT_FALSE(panel("pannomoney")->isVisible());
    EXPECT_FALSE(pictureBox("pandouble")->isVisible());
    EXPECT_EQ(fields().NumLines, 20);
    EXPECT_EQ(fields().BetPerLine, 0);
    EXPECT_TRUE(keyPreview());
    EXPECT_EQ(window->focusWidget(), play(1));
    ASSERT_EQ(fakes.sound.played.size(), 1u);
    EXPECT_EQ(fakes.sound.played[0].wave, wave(Sound::Startup));
    EXPECT_FALSE(wave(Sound::Startup).isEmpty());
    EXPECT_FALSE(mod.ClickSound.isEmpty());
    for (auto* timer : {timer("Timer1"), timer("Timer2"), timer("Timer4"), timer("timerwild"),
                        timer("Timerwincounter"), timer("Timerrespin")})
        EXPECT_FALSE(timer->isEnabled());
}

TEST_F(StartupExitTest, FirstStartOnAnEmptyStore)
{
    // Nothing stored: the caption alone, credit 0, reel speed 1, counter off, statistics 0.
    startGame();
    EXPECT_EQ(window->windowTitle(), "Current Player       ");
    EXPECT_EQ(label("Lblcredit")->caption(), "$ 0");
    EXPECT_EQ(mod.reelspeed, 1);
    EXPECT_EQ(mod.winroll, 0);
    EXPECT_EQ(mod.games + mod.wager + mod.total + mod.amountinvested, 0);
}

TEST_F(StartupExitTest, LargeFontsEndTheProgramBeforeChangingAnything)
{
    // A screen not at 96 dots per inch: the message, then the end; no mode switch, no sound, no save.
    fakes.display.dpi = 120;
    startGame();

    EXPECT_EQ(mod.ScreenDpi, 120);
    ASSERT_EQ(fakes.messages.shown.size(), 1u);
    EXPECT_EQ(fakes.messages.shown[0].title, "               LARGE FONTS BEING USED !!!");
    EXPECT_EQ(fakes.messages.shown[0].style, platform::MessageBoxStyle::InformationOk);
    const QStringList lines = fakes.messages.shown[0].prompt.split(QChar(13));
    ASSERT_EQ(lines.size(), 12); // eleven lines, each ended by a carriage return
    EXPECT_EQ(lines[0], "You are still using Large Fonts!!,This Game Will Not Run Correctly.");
    EXPECT_EQ(lines[7], "Select SMALL Fonts (or 96 DPI)");
    EXPECT_EQ(lines[9], "");
    EXPECT_EQ(lines[10], "To Change Back After Do The Reverse :-");
    EXPECT_EQ(fakes.programEnd.ends, 1);
    EXPECT_TRUE(fakes.display.modeRequests.empty());
    EXPECT_TRUE(fakes.sound.played.empty());
    EXPECT_TRUE(fakes.settings.writes.empty());
}

TEST_F(StartupExitTest, ExitMenuSavesTwiceAndRestoresTheDisplay)
{
    // The exit menu saves, restores and closes; the closing saves and restores again with the same values.
    startGame();
    mod.bank = 777;
    fakes.sound.played.clear();
    menuItem("mnuexit")->trigger();

    ASSERT_EQ(fakes.settings.writes.size(), 16u);
    for (std::size_t i = 0; i < 8; ++i) {
        EXPECT_EQ(fakes.settings.writes[i].key, fakes.settings.writes[i + 8].key);
        EXPECT_EQ(fakes.settings.writes[i].value, fakes.settings.writes[i + 8].value);
    }
    EXPECT_EQ(fakes.settings.value("player1", "bank"), "777");
    ASSERT_EQ(fakes.sound.played.size(), 2u);
    EXPECT_EQ(fakes.sound.played[0].wave, mod.ClickSound);
    EXPECT_EQ(fakes.sound.played[1].wave, mod.ClickSound);
    const std::vector<std::pair<int, int>> modes{{800, 600}, {0, 0}, {0, 0}};
    EXPECT_EQ(fakes.display.modeRequests, modes);
    EXPECT_EQ(fakes.programEnd.ends, 1);
}

TEST_F(StartupExitTest, ClosingDuringAnOpenGambleReturnsTheAmountAtRisk)
{
    // The amount at risk goes back to the credit, as TAKE WIN returns it but without its sound, before the
    // record is saved; the total keeps the win staked, and the display is restored.
    startGame();
    mod.bank = 500;
    mod.total = 900;
    fields().SpinWin = 40;
    pictureButton("doublebutton")->setEnabled(true);
    click(pictureButton("doublebutton"));
    ASSERT_EQ(mod.bank, 460);
    fakes.sound.played.clear();
    window->close();
    EXPECT_EQ(fakes.settings.value("player1", "bank"), "500");
    EXPECT_EQ(fakes.settings.value("player1", "total"), "900");
    EXPECT_EQ(takePlayedSounds(), std::vector<QByteArray>{mod.ClickSound});
    EXPECT_EQ(fakes.display.modeRequests.back(), std::make_pair(0, 0));
    EXPECT_EQ(fakes.programEnd.ends, 1);
}

} // namespace
