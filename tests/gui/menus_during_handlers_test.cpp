// A menu chosen while a handler runs (a spin, a gamble bet, a tick of the presentation, the count-up or the
// auto-play) acts only once that handler has returned, whether it was chosen by its Alt key, through the
// menu bar with the keyboard, or with the mouse; and the close box of a secondary window pressed meanwhile
// closes it only then. Several choices made meanwhile act as they would have one after the other then:
// none is lost, and none reaches the main window once an earlier one has opened a window over it. The keys
// take the toolkit's own shortcut path, as the window system's do.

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
#include <utility>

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

enum class Item { About, Paytable, Options, Exit, QuickCredit };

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
    {"OptionsByMenuBarKeys", Item::Options, MenuCase::Way::MenuBarKeys},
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
    case Item::Options:
        return "mnuplayer";
    case Item::Exit:
        return "mnuexit";
    case Item::QuickCredit:
        return "mnuquickcredit";
    }
    return "";
}

/// The cabinet at the moments of play, with the menu bar's items chosen as the player chooses them.
class MenuChoosingFixture : public PlayMomentsFixture {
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
};

class MenusDuringHandlersTest : public MenuChoosingFixture,
                                public ::testing::WithParamInterface<std::tuple<MomentCase, MenuCase>> {
protected:
    /// True while none of the four menu commands has acted since `noteState`.
    bool nothingActed() const
    {
        return window->menus().aboutBox() == nullptr && window->menus().payTable() == nullptr &&
               window->menus().optionsWindow() == nullptr && fakes.programEnd.ends == 0 &&
               fakes.settings.sectionWrites == writesBefore && mod.amountinvested == investedBefore &&
               window->isEnabled();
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
    case Item::Options:
        // Nor the options window while DOUBLE UP is in play.
        EXPECT_EQ(window->menus().optionsWindow() != nullptr, !inSeries && !gambleOpen);
        EXPECT_EQ(window->isEnabled(), inSeries || gambleOpen);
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

/// What menu choices leave: the windows open, the coins put in, and the menu's clicks played.
struct MenuOutcome {
    bool about = false;
    bool paytable = false;
    bool options = false;
    std::int32_t coinsPutIn = 0;
    int clicks = 0;
    bool operator==(const MenuOutcome&) const = default;
};
void PrintTo(const MenuOutcome& printed, std::ostream* out)
{
    *out << "{about " << printed.about << ", paytable " << printed.paytable << ", options " << printed.options
         << ", coins put in " << printed.coinsPutIn << ", clicks " << printed.clicks << "}";
}

/// Two menu choices made one after the other, and what they leave when made between handlers.
struct PairCase {
    const char* name;
    MenuCase first;
    MenuCase second;
    MenuOutcome outcome;
};
void PrintTo(const PairCase& printed, std::ostream* out)
{
    *out << printed.name;
}

const MenuCase altA{"AltA", Item::About, MenuCase::Way::AltKey};
const MenuCase altP{"AltP", Item::Paytable, MenuCase::Way::AltKey};
const MenuCase optionsByKeys{"OptionsByMenuBarKeys", Item::Options, MenuCase::Way::MenuBarKeys};
const MenuCase quickCreditByKeys{"QuickCreditByMenuBarKeys", Item::QuickCredit, MenuCase::Way::MenuBarKeys};
const MenuCase aboutByMouse{"AboutByMouse", Item::About, MenuCase::Way::Mouse};
const MenuCase paytableByMouse{"PaytableByMouse", Item::Paytable, MenuCase::Way::Mouse};

// Once a window is open the main window is disabled, and its menu bar takes no second choice; Quick Credit
// opens none, so both act.
const PairCase pairs[] = {
    {"AboutThenPaytable", altA, altP, {.about = true, .clicks = 1}},
    {"PaytableTwice", altP, altP, {.paytable = true, .clicks = 1}},
    {"AboutThenPaytableByMouse", aboutByMouse, paytableByMouse, {.about = true, .clicks = 1}},
    // The options window plays a click of its own as it opens on the current slot.
    {"OptionsThenPaytable", optionsByKeys, altP, {.options = true, .clicks = 2}},
    {"QuickCreditTwice", quickCreditByKeys, quickCreditByKeys, {.coinsPutIn = 10000, .clicks = 2}},
};

class MenuPairFixture : public MenuChoosingFixture {
protected:
    void noteState()
    {
        investedBefore = mod.amountinvested;
        fakes.sound.played.clear();
    }

    MenuOutcome outcome() const
    {
        const auto open = [](const QWidget* shownWindow) { return shownWindow && shownWindow->isVisible(); };
        int clicks = 0;
        for (const auto& played : fakes.sound.played)
            clicks += played.wave == wave(Sound::Click) ? 1 : 0;
        return {open(window->menus().aboutBox()), open(window->menus().payTable()),
                open(window->menus().optionsWindow()), mod.amountinvested - investedBefore, clicks};
    }

    /// While a window is open over it, the cabinet takes no click: BET starts no spin.
    void expectBetStartsNoSpinUnderAnOpenWindow()
    {
        if (window->isEnabled())
            return;
        const std::int32_t games = mod.games;
        const std::int32_t bank = mod.bank;
        fakes.random.pushStops(stops::NoWin);
        click(play(1));
        runEventLoopOnce();
        EXPECT_EQ(mod.games, games);
        EXPECT_EQ(mod.bank, bank);
    }

    std::int32_t investedBefore = 0;
};

class MenuPairBetweenHandlersTest : public MenuPairFixture, public ::testing::WithParamInterface<PairCase> {};

// Made between handlers, the pair leaves what the table says: the reference for the same pair made
// during a handler.
TEST_P(MenuPairBetweenHandlersTest, LeavesWhatTheTableSays)
{
    noteState();
    choose(GetParam().first);
    runEventLoopOnce();
    choose(GetParam().second);
    runEventLoopOnce();
    if (HasFatalFailure())
        return;
    EXPECT_EQ(outcome(), GetParam().outcome);
    expectBetStartsNoSpinUnderAnOpenWindow();
}

INSTANTIATE_TEST_SUITE_P(Pairs, MenuPairBetweenHandlersTest, ::testing::ValuesIn(pairs),
                         [](const auto& tested) { return std::string(tested.param.name); });

class MenuPairDuringHandlersTest : public MenuPairFixture,
                                   public ::testing::WithParamInterface<std::tuple<MomentCase, PairCase>> {};

// Made during a spin, a lost bet's pause or a presentation tick, the pair acts once the handler has ended
// as it would have one choice after the other then: a second window never opens over the first, a bet made
// after them does not spin under it, and no choice is lost.
TEST_P(MenuPairDuringHandlersTest, ActsAsMadeOneAfterTheOtherOnceTheHandlerHasEnded)
{
    const auto& [moment, pair] = GetParam();
    const bool opensWindow = pair.outcome.about || pair.outcome.paytable || pair.outcome.options;
    runWith(moment.moment, [&] {
        noteState();
        choose(pair.first);
        choose(pair.second);
        // A bet made after them finds the window open.
        if (opensWindow)
            click(play(1));
    });
    if (HasFatalFailure())
        return;
    EXPECT_EQ(outcome(), MenuOutcome{}) << "a choice acted inside the handler";

    noteState();
    const std::int32_t games = mod.games;
    runEventLoopOnce();
    EXPECT_EQ(outcome(), pair.outcome);
    EXPECT_EQ(mod.games, games) << "a spin started";
    expectBetStartsNoSpinUnderAnOpenWindow();
}

const MomentCase pairMoments[] = {
    {"Spin", Moment::BaseReelStop},
    {"LosingBetPause", Moment::GambleLossPause},
    {"PresentationTick", Moment::PresentationTick},
};

INSTANTIATE_TEST_SUITE_P(MomentsAndPairs, MenuPairDuringHandlersTest,
                         ::testing::Combine(::testing::ValuesIn(pairMoments), ::testing::ValuesIn(pairs)),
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

/// A close box and a click on the cabinet beneath, held in one tick.
struct CloseAndClickCase {
    const char* name;
    bool closeBoxFirst;
};
void PrintTo(const CloseAndClickCase& printed, std::ostream* out)
{
    *out << printed.name;
}

class CloseBoxAndCabinetClickTest : public PlayMomentsFixture,
                                    public ::testing::WithParamInterface<CloseAndClickCase> {};

// Held in a presentation tick, the pay table's close box and a click on a line button act in their order:
// the click made after the close finds the cabinet enabled again and plays 1 line; the one made before it
// finds the cabinet disabled under the pay table and does nothing.
TEST_P(CloseBoxAndCabinetClickTest, ActInTheirOrderOnceTheTickHasEnded)
{
    spin(1, stops::NinePairs);
    menuItem("mnuptble")->trigger();
    QWidget* pays = window->menus().payTable();
    ASSERT_NE(pays, nullptr);
    ASSERT_EQ(fields().NumLines, 20);

    ASSERT_TRUE(timer("Timer1")->isEnabled()) << "the presentation runs on under the pay table";
    bool pressed = false;
    fakes.events.onSleep = [&](int) {
        if (std::exchange(pressed, true))
            return;
        if (GetParam().closeBoxFirst)
            pressCloseBox(*pays);
        click(payline(1));
        if (!GetParam().closeBoxFirst)
            pressCloseBox(*pays);
    };
    timer("Timer1")->tick();
    fakes.events.onSleep = nullptr;
    ASSERT_TRUE(pressed);
    ASSERT_TRUE(pays->isVisible());
    runEventLoopOnce();
    EXPECT_FALSE(pays->isVisible());
    EXPECT_TRUE(window->isEnabled());
    EXPECT_EQ(fields().NumLines, GetParam().closeBoxFirst ? 1 : 20);
}

INSTANTIATE_TEST_SUITE_P(Orders, CloseBoxAndCabinetClickTest,
                         ::testing::Values(CloseAndClickCase{"CloseBoxThenClick", true},
                                           CloseAndClickCase{"ClickThenCloseBox", false}),
                         [](const auto& tested) { return std::string(tested.param.name); });

} // namespace
