// A menu chosen while a handler runs (a spin, a gamble bet, a tick of the presentation, the count-up or the
// auto-play) acts only once that handler has returned, whether it was chosen by its Alt key, through the
// menu bar with the keyboard, or with the mouse; and the close box of a secondary window pressed meanwhile
// closes it only then. The keys take the toolkit's own shortcut path, as the window system's do.

#include "play_moments.h"
#include "series_script.h"
#include "support/window_closing.h"

#include "windows/aboutvantry.h"
#include "windows/frmvantryoptions.h"
#include "windows/vantrypays.h"

#include <QApplication>
#include <QMenuBar>
#include <QTest>

#include <ostream>
#include <string>

namespace {

struct MomentCase {
    const char* name;
    Moment moment;
};
void PrintTo(const MomentCase& printed, std::ostream* out)
{
    *out << printed.name;
}

const MomentCase moments[] = {
    {"Spin", Moment::BaseReelStop},
    {"WinningBetPump", Moment::WinningBetPump},
    {"LosingBetPause", Moment::GambleLossPause},
    {"PresentationTick", Moment::PresentationTick},
    {"CountUpTick", Moment::CountUpTick},
    {"AutoPlayTick", Moment::AutoPlayTick},
};

enum class Item { About, Paytable, Exit, QuickCredit };

struct MenuCase {
    const char* name;
    Item item;
    /// How it is chosen: its Alt key, or the key that selects it in the menu bar's keyboard mode.
    enum class Way { AltKey, MenuBarKeys, Mouse } way;
};
void PrintTo(const MenuCase& printed, std::ostream* out)
{
    *out << printed.name;
}

const MenuCase menus[] = {
    {"AltA", Item::About, MenuCase::Way::AltKey},
    {"AltP", Item::Paytable, MenuCase::Way::AltKey},
    {"AltE", Item::Exit, MenuCase::Way::AltKey},
    {"QuickCreditByMenuBarKeys", Item::QuickCredit, MenuCase::Way::MenuBarKeys},
    {"ExitByMouse", Item::Exit, MenuCase::Way::Mouse},
};

const char* itemName(Item item)
{
    switch (item) {
    case Item::About:
        return "mnuabout";
    case Item::Paytable:
        return "mnuptble";
    case Item::Exit:
        return "mnuexit";
    case Item::QuickCredit:
        return "mnuquickcredit";
    }
    return "";
}

class MenusDuringHandlersTest : public PlayMomentsFixture,
                                public ::testing::WithParamInterface<std::tuple<MomentCase, MenuCase>> {
protected:
    void SetUp() override
    {
        PlayMomentsFixture::SetUp();
        // Window shortcuts, the menu's Alt keys among them, work in the active window only.
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }

    QMenuBar* menuBar() const { return window->menuBar(); }

    /// Chooses the menu item as the player would, through the toolkit's own key and mouse handling.
    void choose(const MenuCase& menu)
    {
        QAction* item = menuItem(itemName(menu.item));
        switch (menu.way) {
        case MenuCase::Way::AltKey: {
            // The "&" of "&about", "&Paytable" and "&exit" marks the letter.
            const QChar letter = item->text().at(item->text().indexOf(QLatin1Char('&')) + 1).toUpper();
            QTest::keyClick(window.get(), Qt::Key(letter.unicode()), Qt::AltModifier);
            return;
        }
        case MenuCase::Way::MenuBarKeys: {
            // Alt alone puts the menu bar in its keyboard mode on the item it last had.
            QTest::keyClick(window.get(), Qt::Key_Alt, Qt::AltModifier);
            ASSERT_EQ(QApplication::focusWidget(), menuBar());
            ASSERT_NE(menuBar()->activeAction(), nullptr);
            const QList<QAction*> items = menuBar()->actions();
            for (qsizetype at = items.indexOf(menuBar()->activeAction()); items.at(at) != item;
                 at = (at + 1) % items.size())
                QTest::keyClick(menuBar(), Qt::Key_Right);
            QTest::keyClick(menuBar(), Qt::Key_Return);
            return;
        }
        case MenuCase::Way::Mouse:
            QTest::mouseClick(menuBar(), Qt::LeftButton, {}, menuBar()->actionGeometry(item).center());
            return;
        }
    }

    /// True while none of the four menu commands has acted since `noteState`.
    bool nothingActed() const
    {
        return window->menus().aboutBox() == nullptr && window->menus().payTable() == nullptr &&
               fakes.programEnd.ends == 0 && fakes.settings.sectionWrites == writesBefore &&
               mod.amountinvested == investedBefore && window->isEnabled();
    }
    void noteState()
    {
        writesBefore = fakes.settings.sectionWrites;
        investedBefore = mod.amountinvested;
    }

    int writesBefore = 0;
    /// Quick Credit puts coins in; nothing else the handlers do changes what was put in.
    std::int32_t investedBefore = 0;
};

TEST_P(MenusDuringHandlersTest, ActsOnlyOnceTheHandlerHasReturned)
{
    const auto& [moment, menu] = GetParam();
    bool actedInside = false;
    runWith(
        moment.moment,
        [&] {
            noteState();
            choose(menu);
            actedInside = !nothingActed();
        },
        [&] { actedInside = actedInside || !nothingActed(); });
    if (HasFatalFailure())
        return;
    EXPECT_FALSE(actedInside) << "the menu acted inside the handler";

    // What the handler left, which the menu command then finds.
    const bool inSeries = fields().FreeSpinsAwarded > 0;
    const bool gambleOpen = shown(pictureBox("pandouble"));
    const std::int32_t atRisk = fields().AtRisk;
    const std::int32_t bankAfterHandler = mod.bank;
    noteState();
    // Closing plays the rest of a series out: blank spins.
    if (inSeries)
        fakes.random.push(series_script::drawsOf(series_script::repeated(
            series_script::Blank, fields().FreeSpinsAwarded - fields().FreeSpinsPlayed)));
    runEventLoopOnce();

    switch (menu.item) {
    case Item::About:
        // No secondary window opens during a free-spin series.
        EXPECT_EQ(window->menus().aboutBox() != nullptr, !inSeries);
        EXPECT_EQ(window->isEnabled(), inSeries);
        break;
    case Item::Paytable:
        EXPECT_EQ(window->menus().payTable() != nullptr, !inSeries);
        EXPECT_EQ(window->isEnabled(), inSeries);
        break;
    case Item::QuickCredit:
        EXPECT_EQ(mod.bank, bankAfterHandler + (inSeries ? 0 : 5000));
        EXPECT_EQ(mod.amountinvested, investedBefore + (inSeries ? 0 : 5000));
        break;
    case Item::Exit: {
        EXPECT_GE(fakes.programEnd.ends, 1);
        // A lost bet's stake stays lost; a won bet's doubled stake comes back; a series is played out.
        const std::int32_t saved =
            fakes.settings.value(QStringLiteral("player1"), QStringLiteral("bank")).toInt();
        EXPECT_EQ(saved, inSeries ? mod.bank : bankAfterHandler + (gambleOpen ? atRisk : 0));
        if (moment.moment == Moment::WinningBetPump) {
            EXPECT_EQ(atRisk, 2 * GambleStake);
        }
        if (moment.moment == Moment::GambleLossPause) {
            EXPECT_FALSE(gambleOpen);
        }
        break;
    }
    }
}

INSTANTIATE_TEST_SUITE_P(MomentsAndMenus, MenusDuringHandlersTest,
                         ::testing::Combine(::testing::ValuesIn(moments), ::testing::ValuesIn(menus)),
                         [](const auto& tested) {
                             return std::string(std::get<0>(tested.param).name) + "_" +
                                    std::get<1>(tested.param).name;
                         });

/// The secondary windows, each opened by its menu over a running presentation.
struct WindowCase {
    const char* name;
    const char* menu;
    QWidget* (*opened)(const Menus&);
};
void PrintTo(const WindowCase& printed, std::ostream* out)
{
    *out << printed.name;
}

class CloseBoxDuringHandlersTest : public PlayMomentsFixture,
                                   public ::testing::WithParamInterface<WindowCase> {};

// The close box of a secondary window pressed during a presentation tick's pause closes the window, and
// gives the cabinet back, only once the tick has ended.
TEST_P(CloseBoxDuringHandlersTest, ClosesOnlyOnceTheTickHasEnded)
{
    const WindowCase& c = GetParam();
    spin(1, stops::NinePairs);
    menuItem(c.menu)->trigger();
    QWidget* opened = c.opened(window->menus());
    ASSERT_NE(opened, nullptr);
    ASSERT_TRUE(timer("Timer1")->isEnabled()) << "the presentation runs on under the window";

    bool closedInside = false;
    fakes.events.onSleep = [&](int) {
        if (opened->isVisible())
            pressCloseBox(*opened);

        closedInside = closedInside || !opened->isVisible() || window->isEnabled();
    };
    timer("Timer1")->tick();
    fakes.events.onSleep = nullptr;
    EXPECT_FALSE(closedInside);
    ASSERT_TRUE(opened->isVisible());

    runEventLoopOnce();
    runDeferredDeletes();
    EXPECT_EQ(c.opened(window->menus()), nullptr);
    EXPECT_TRUE(window->isEnabled());
}

INSTANTIATE_TEST_SUITE_P(
    SecondaryWindows, CloseBoxDuringHandlersTest,
    ::testing::Values(
        WindowCase{"About", "mnuabout", [](const Menus& m) -> QWidget* { return m.aboutBox(); }},
        WindowCase{"Paytable", "mnuptble", [](const Menus& m) -> QWidget* { return m.payTable(); }},
        WindowCase{"Options", "mnuplayer", [](const Menus& m) -> QWidget* { return m.optionsWindow(); }}),
    [](const ::testing::TestParamInfo<WindowCase>& tested) { return std::string(tested.param.name); });

} // namespace
