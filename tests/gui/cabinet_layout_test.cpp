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
    const char* name;
    std::function<QWidget*(const vantry&)> control;
    QRect pixels; // geometry in its container; an empty size checks the position only
    bool visible;
    bool enabled;
};

void PrintTo(const ControlCase& c, std::ostream* os)
{
    *os << c.name;
}

const ControlCase controlCases[] = {
    // Top displays (labels sized to their text are checked by position).
    {"PANELBANK", [](const vantry& w) { return w.PANELBANK; }, {53, 13, 0, 0}, true, true},
    {"Lblcredit", [](const vantry& w) { return w.Lblcredit; }, {153, 0, 73, 17}, true, true},
    {"LABWIN", [](const vantry& w) { return w.LABWIN; }, {240, 13, 0, 0}, true, true},
    {"lblwin", [](const vantry& w) { return w.lblwin; }, {300, 0, 57, 17}, true, true},
    {"LABLASTBET", [](const vantry& w) { return w.LABLASTBET; }, {359, 0, 187, 19}, true, true},
    {"LABTHISWIN", [](const vantry& w) { return w.LABTHISWIN; }, {364, 0, 180, 20}, false, true},
    {"Lblcurrentwin", [](const vantry& w) { return w.Lblcurrentwin; }, {430, 13, 0, 0}, false, true},
    {"spinsleft", [](const vantry& w) { return w.spinsleft; }, {253, 380, 0, 0}, true, true},
    // Reel windows, strips and cell boxes.
    {"Picture1", [](const vantry& w) { return w.Picture1; }, {53, 53, 100, 300}, true, true},
    {"Picture3", [](const vantry& w) { return w.Picture3; }, {273, 53, 100, 300}, true, true},
    {"Picture5", [](const vantry& w) { return w.Picture5; }, {493, 53, 100, 300}, true, true},
    {"reel1", [](const vantry& w) { return w.reel1; }, {0, 0, 100, 2900}, true, true},
    {"reel2", [](const vantry& w) { return w.reel2; }, {0, -3, 100, 2900}, true, true},
    {"flasher(1)", [](const vantry& w) { return w.flasher(1); }, {0, 0, 100, 100}, false, true},
    {"flasher(4)", [](const vantry& w) { return w.flasher(4); }, {0, 200, 100, 100}, false, true},
    {"flasher(6)", [](const vantry& w) { return w.flasher(6); }, {0, 0, 100, 100}, false, true},
    {"flasher(14)", [](const vantry& w) { return w.flasher(14); }, {0, 100, 100, 100}, false, true},
    // Payline badges.
    {"l(4)", [](const vantry& w) { return w.l(4); }, {8, 48, 30, 30}, true, true},
    {"l(5)", [](const vantry& w) { return w.l(5); }, {8, 327, 30, 30}, true, true},
    {"l(12)", [](const vantry& w) { return w.l(12); }, {605, 48, 30, 30}, true, true},
    {"l(19)", [](const vantry& w) { return w.l(19); }, {605, 327, 30, 30}, true, true},
    // Buttons.
    {"payline(1)", [](const vantry& w) { return w.payline(1); }, {9, 360, 87, 40}, true, true},
    {"payline(4)", [](const vantry& w) { return w.payline(4); }, {273, 360, 87, 40}, true, true},
    {"COINSIN", [](const vantry& w) { return w.COINSIN; }, {449, 360, 91, 40}, true, true},
    {"play(1)", [](const vantry& w) { return w.play(1); }, {9, 400, 87, 40}, true, true},
    {"play(6)", [](const vantry& w) { return w.play(6); }, {449, 400, 91, 40}, true, true},
    {"doublebutton", [](const vantry& w) { return w.doublebutton; }, {540, 360, 93, 80}, true, false},
    {"takewin", [](const vantry& w) { return w.takewin; }, {368, 376, 141, 40}, false, true},
    // Panels.
    {"pannomoney", [](const vantry& w) { return w.pannomoney; }, {152, 176, 329, 41}, false, true},
    {"pandouble", [](const vantry& w) { return w.pandouble; }, {112, 32, 257, 357}, false, true},
    // Gamble-panel controls, inside the panel's one-pixel border.
    {"risklab", [](const vantry& w) { return w.risklab; }, {33, 4, 193, 27}, true, true},
    {"lblsuit", [](const vantry& w) { return w.lblsuit; }, {17, 36, 174, 27}, false, true},
    {"piccardholder", [](const vantry& w) { return w.piccardholder; }, {73, 73, 102, 155}, true, true},
    {"suitbet(2)", [](const vantry& w) { return w.suitbet(2); }, {180, 73, 54, 54}, true, true},
    {"suitbet(3)", [](const vantry& w) { return w.suitbet(3); }, {17, 177, 54, 54}, true, true},
    {"betred", [](const vantry& w) { return w.betred; }, {5, 233, 68, 30}, true, true},
    {"cancelbet", [](const vantry& w) { return w.cancelbet; }, {74, 233, 104, 30}, true, true},
    {"betblack", [](const vantry& w) { return w.betblack; }, {180, 233, 68, 30}, true, true},
    {"historypic(1)", [](const vantry& w) { return w.historypic(1); }, {25, 265, 33, 33}, false, false},
    {"historypic(5)", [](const vantry& w) { return w.historypic(5); }, {185, 265, 33, 33}, false, false},
    {"gamblewin", [](const vantry& w) { return w.gamblewin; }, {48, 334, 150, 30}, false, true},
};

class ControlLayoutTest : public CabinetFixture, public ::testing::WithParamInterface<ControlCase> {};

TEST_P(ControlLayoutTest, StandsWhereTheCabinetPutsIt)
{
    // Each control's geometry, visibility and enabled state when the window is created.
    const ControlCase& c = GetParam();
    window->show();
    QWidget* control = c.control(*window);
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
        {window->Timer1, 200},    {window->Timer2, 200},          {window->Timer4, 100},
        {window->timerwild, 200}, {window->Timerwincounter, 100}, {window->Timerrespin, 4000}};
    for (const auto& [timer, interval] : timers) {
        EXPECT_EQ(timer->interval(), interval);
        EXPECT_FALSE(timer->isEnabled());
    }
}

TEST_F(CabinetLayoutTest, ImageListsHoldTheirPictures)
{
    // The four image lists with their counts and image sizes; badges show the lit pictures of linepics.
    EXPECT_EQ(window->linepics.count(), 40);
    EXPECT_EQ(window->ImageList1.count(), 13);
    EXPECT_EQ(window->ImageList2.count(), 24);
    EXPECT_EQ(window->imagelistcards.count(), 9);
    EXPECT_EQ(window->linepics.picture(40).size(), QSize(30, 30));
    EXPECT_EQ(window->ImageList1.picture(13).size(), QSize(100, 100));
    EXPECT_EQ(window->ImageList2.picture(24).size(), QSize(100, 100));
    EXPECT_EQ(window->imagelistcards.picture(5).size(), QSize(100, 153));
    for (int k = 1; k <= 20; ++k)
        EXPECT_EQ(window->l(k)->picture().toImage(), window->linepics.picture(k).toImage()) << k;
    EXPECT_EQ(window->piccardholder->picture().toImage(), window->imagelistcards.picture(5).toImage());
}

TEST_F(CabinetLayoutTest, SurfaceDrawingLiesBeneathWindowedControls)
{
    // Labels and images stack below every picture box, button and panel; the gamble panel is on top.
    const QList<QWidget*> siblings = window->surface->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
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
    EXPECT_EQ(siblings.back(), window->pandouble);

    const QList<QWidget*> inReel = window->Picture2->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    EXPECT_EQ(inReel.front(), window->reel2);
}

TEST_F(CabinetLayoutTest, SegmentsShowOnlyBetweenTheReelWindows)
{
    // A segment drawn across reel windows 1 and 2 is hidden by the windows and shows in the gap.
    window->show();
    window->Lineflash(1)->setEnds(700, 3090, 2600, 3090);
    window->Lineflash(1)->setBorderColor(QColor(0, 255, 0));
    window->Lineflash(1)->setVisible(true);
    const QImage shot = window->surface->grab().toImage();
    EXPECT_EQ(shot.pixelColor(157, 206), QColor(0, 255, 0)); // the gap between reels 1 and 2
    EXPECT_NE(shot.pixelColor(120, 206), QColor(0, 255, 0)); // inside reel window 1
}

} // namespace

namespace {

TEST_F(CabinetLayoutTest, OverlayLeavesTheBadgesWhiteTransparent)
{
    // A multiplier badge drawn over a wild frame shows the frame through the badge's white.
    const QImage wild = window->ImageList2.picture(1).toImage();
    const QImage badge = window->ImageList2.picture(9).toImage();
    const QImage both = window->ImageList2.overlay(1, 9).toImage();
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
