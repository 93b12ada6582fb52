// The cabinet as created: positions, visibility, state and stacking of its controls.

#include "cabinet_fixture.h"

#include "platform/cabinet_surface.h"
#include "platform/image_control.h"
#include "platform/interval_timer.h"
#include "platform/label.h"
#include "platform/panel.h"
#include "platform/picture_box.h"

#include <QAction>
#include <QMenuBar>

#include <functional>

namespace {

struct ControlCase {
    const char* name; // the control's name, also its object name
    QRect pixels;     // geometry in its container; an empty size checks the position only
    bool visible;
    bool enabled;
};

void PrintTo(const ControlCase& c, std::ostream* os)
{
    *os << c.name;
}

const ControlCase controlCases[] = {
    // Top displays (labels sized to their text are checked by position).
    {"PANELBANK", {53, 13, 0, 0}, true, true},
    {"Lblcredit", {153, 0, 73, 17}, true, true},
    {"LABWIN", {240, 13, 0, 0}, true, true},
    {"lblwin", {300, 0, 57, 17}, true, true},
    {"LABLASTBET", {359, 0, 187, 19}, true, true},
    {"LABTHISWIN", {364, 0, 180, 20}, false, true},
    {"Lblcurrentwin", {430, 13, 0, 0}, false, true},
    {"spinsleft", {253, 380, 0, 0}, true, true},
    // Reel windows, strips and cell boxes.
    {"Picture1", {53, 53, 100, 300}, true, true},
    {"Picture3", {273, 53, 100, 300}, true, true},
    {"Picture5", {493, 53, 100, 300}, true, true},
    {"reel1", {0, 0, 100, 2900}, true, true},
    {"reel2", {0, -3, 100, 2900}, true, true},
    {"flasher(1)", {0, 0, 100, 100}, false, true},
    {"flasher(4)", {0, 200, 100, 100}, false, true},
    {"flasher(6)", {0, 0, 100, 100}, false, true},
    {"flasher(14)", {0, 100, 100, 100}, false, true},
    // Payline badges.
    {"l(4)", {8, 48, 30, 30}, true, true},
    {"l(5)", {8, 327, 30, 30}, true, true},
    {"l(12)", {605, 48, 30, 30}, true, true},
    {"l(19)", {605, 327, 30, 30}, true, true},
    // Buttons.
    {"payline(1)", {9, 360, 87, 40}, true, true},
    {"payline(4)", {273, 360, 87, 40}, true, true},
    {"COINSIN", {449, 360, 91, 40}, true, true},
    {"play(1)", {9, 400, 87, 40}, true, true},
    {"play(6)", {449, 400, 91, 40}, true, true},
    {"doublebutton", {540, 360, 93, 80}, true, false},
    {"takewin", {368, 376, 141, 40}, false, true},
    // Panels.
    {"pannomoney", {152, 176, 329, 41}, false, true},
    {"pandouble", {112, 32, 257, 357}, false, true},
    // Gamble-panel controls, inside the panel's one-pixel border.
    {"risklab", {33, 4, 193, 27}, true, true},
    {"lblsuit", {17, 36, 174, 27}, false, true},
    {"piccardholder", {73, 73, 102, 155}, true, true},
    {"suitbet(2)", {180, 73, 54, 54}, true, true},
    {"suitbet(3)", {17, 177, 54, 54}, true, true},
    {"betred", {5, 233, 68, 30}, true, true},
    {"cancelbet", {74, 233, 104, 30}, true, true},
    {"betblack", {180, 233, 68, 30}, true, true},
    {"historypic(1)", {25, 265, 33, 33}, false, false},
    {"historypic(5)", {185, 265, 33, 33}, false, false},
    {"gamblewin", {48, 334, 150, 30}, false, true},
};

class ControlLayoutTest : public CabinetFixture, public ::testing::WithParamInterface<ControlCase> {};

TEST_P(ControlLayoutTest, StandsWhereTheCabinetPutsIt)
{
    // Each control's geometry, visibility and enabled state when the window is created.
    const ControlCase& c = GetParam();
    window->show();
    QWidget* control = find<QWidget>(QString::fromLatin1(c.name));
    ASSERT_NE(control, nullptr);
    if (c.pixels.size().isEmpty())
        EXPECT_EQ(control->pos(), c.pixels.topLeft());
    else
        EXPECT_EQ(control->geometry(), c.pixels);
    EXPECT_EQ(control->isVisibleTo(control->parentWidget()), c.visible);
    EXPECT_EQ(control->isEnabled(), c.enabled);
}

INSTANTIATE_TEST_SUITE_P(Cabinet, ControlLayoutTest, ::testing::ValuesIn(controlCases));

using CabinetLayoutTest = CabinetFixture;

TEST_F(CabinetLayoutTest, WindowIsAFixedCabinetWithItsMenuBar)
{
    // The client area is 639 x 442 pixels under a menu bar of five items; the window cannot be resized.
    window->show();
    EXPECT_EQ(window->centralWidget()->size(), QSize(639, 442));
    EXPECT_EQ(window->minimumSize(), window->maximumSize());
    EXPECT_EQ(window->windowTitle(), "slots_Vantry");
    QStringList captions;
    for (QAction* action : window->menuBar()->actions())
        captions << action->text();
    EXPECT_EQ(captions, QStringList({"&about", "&Paytable", "Options", "Quick Credit", "&exit"}));
    EXPECT_FALSE(window->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(window->windowFlags() & Qt::WindowMaximizeButtonHint);
}

TEST_F(CabinetLayoutTest, TimersExistStoppedWithTheirIntervals)
{
    // Six timers, none running when the window is created.
    const std::pair<platform::IntervalTimer*, int> timers[] = {
        {timer("Timer1"), 200},    {timer("Timer2"), 200},          {timer("Timer4"), 100},
        {timer("timerwild"), 200}, {timer("Timerwincounter"), 100}, {timer("Timerrespin"), 4000}};
    for (const auto& [timer, interval] : timers) {
        EXPECT_EQ(timer->interval(), interval);
        EXPECT_FALSE(timer->isEnabled());
    }
}

TEST_F(CabinetLayoutTest, ImageListsHoldTheirPictures)
{
    // The four image lists with their counts and image sizes; badges show the lit pictures of linepics.
    EXPECT_EQ(window->reels().linepics().count(), 40);
    EXPECT_EQ(window->reels().ImageList1().count(), 13);
    EXPECT_EQ(window->reels().ImageList2().count(), 24);
    EXPECT_EQ(window->gamblePanel().imagelistcards().count(), 9);
    EXPECT_EQ(window->reels().linepics().picture(40).size(), QSize(30, 30));
    EXPECT_EQ(window->reels().ImageList1().picture(13).size(), QSize(100, 100));
    EXPECT_EQ(window->reels().ImageList2().picture(24).size(), QSize(100, 100));
    EXPECT_EQ(window->gamblePanel().imagelistcards().picture(5).size(), QSize(100, 153));
    for (int k = 1; k <= 20; ++k)
        EXPECT_EQ(l(k)->picture().toImage(), window->reels().linepics().picture(k).toImage()) << k;
    EXPECT_EQ(imageControl("piccardholder")->picture().toImage(),
              window->gamblePanel().imagelistcards().picture(5).toImage());
}

TEST_F(CabinetLayoutTest, SurfaceDrawingLiesBeneathWindowedControls)
{
    // Labels and images stack below every picture box, button and panel; the gamble panel is on top.
    const QList<QWidget*> siblings = surface()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    int lastSurfaceDrawn = -1;
    int firstWindowed = int(siblings.size());
    for (int i = 0; i < siblings.size(); ++i) {
        const bool drawnOnSurface =
            qobject_cast<platform::Label*>(siblings[i]) || qobject_cast<platform::ImageControl*>(siblings[i]);
        if (drawnOnSurface)
            lastSurfaceDrawn = i;
        else
            firstWindowed = std::min(firstWindowed, i);
    }
    EXPECT_LT(lastSurfaceDrawn, firstWindowed);
    EXPECT_EQ(siblings.back(), pictureBox("pandouble"));

    const QList<QWidget*> inReel = pictureBox("Picture2")->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    EXPECT_EQ(inReel.front(), imageControl("reel2"));
}

TEST_F(CabinetLayoutTest, SegmentsShowOnlyBetweenTheReelWindows)
{
    // A segment drawn across reel windows 1 and 2 is hidden by the windows and shows in the gap.
    window->show();
    Lineflash(1)->setEnds(700, 3090, 2600, 3090);
    Lineflash(1)->setBorderColor(QColor(0, 255, 0));
    Lineflash(1)->setVisible(true);
    const QImage shot = surface()->grab().toImage();
    EXPECT_EQ(shot.pixelColor(157, 206), QColor(0, 255, 0)); // the gap between reels 1 and 2
    EXPECT_NE(shot.pixelColor(120, 206), QColor(0, 255, 0)); // inside reel window 1
}

} // namespace

namespace {

TEST_F(CabinetLayoutTest, OverlayLeavesTheBadgesWhiteTransparent)
{
    // A multiplier badge drawn over a wild frame shows the frame through the badge's white.
    const QImage wild = window->reels().ImageList2().picture(1).toImage();
    const QImage badge = window->reels().ImageList2().picture(9).toImage();
    const QImage both = window->reels().ImageList2().overlay(1, 9).toImage();
    ASSERT_EQ(both.size(), wild.size());
    int badgePixels = 0;
    for (int y = 0; y < both.height(); ++y) {
        for (int x = 0; x < both.width(); ++x) {
            const bool white = badge.pixelColor(x, y) == QColor(Qt::white);
            badgePixels += white ? 0 : 1;
            EXPECT_EQ(both.pixelColor(x, y), white ? wild.pixelColor(x, y) : badge.pixelColor(x, y))
                << x << "," << y;
            if (HasFailure())
                return;
        }
    }
    EXPECT_GT(badgePixels, 100);
}

} // namespace
