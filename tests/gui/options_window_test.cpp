// The options and player-statistics window, opened from the Options menu and
// driven by clicks and keys.

#include "cabinet_fixture.h"
#include "spin_stops.h"
#include "support/window_closing.h"

#include "platform/cabinet_surface.h"
#include "platform/frame.h"
#include "platform/interval_timer.h"
#include "platform/label.h"
#include "platform/option_button.h"
#include "platform/picture_box.h"
#include "platform/text_box.h"
#include "platform/twips.h"
#include "windows/frmvantryoptions.h"

#include <QApplication>
#include <QLayout>
#include <QMenuBar>
#include <QPointer>
#include <QTimer>

#include <map>
#include <optional>

namespace {

using platform::pixelRect;
using platform::pixels;
using Write = testing_support::MemorySettingsStore::Write;

// Answers queued in fakes.messages.answers are returned to the window's message boxes in order.
constexpr auto Yes = platform::MessageBoxAnswer::Yes;
constexpr auto No = platform::MessageBoxAnswer::No;

// A real mouse click, so the button goes through Qt's own click path, including group exclusivity,
// rather than a direct setChecked.
void clickOn(QAbstractButton* button)
{
    QTest::mouseClick(button, Qt::LeftButton);
}

/// The texts of the seven statistics labels, the current player's first.
std::vector<QString> statistics(const frmvantryoptions& w)
{
    // Index order matters. SlotChangeTest reads entry 4 as Winning/Losing and entry 5 as Returned
    // To Player.
    std::vector<QString> texts;
    for (const platform::Label* label : {w.lblcurrentplayer, w.lblgames, w.lblwager, w.lbltotalwon,
                                         w.lblwinlose, w.lblreturned, w.lblinvested})
        texts.push_back(label->text());
    return texts;
}

/// The speed option selected, or none.
std::optional<int> selectedSpeed(const frmvantryoptions& w)
{
    // Five speed options, indexes 0 to 4. The first checked one is returned.
    for (int i = 0; i <= 4; ++i) {
        if (w.setspeed(i)->isChecked())
            return i;
    }
    return std::nullopt;
}

class OptionsWindowTest : public CabinetFixture {
protected:
    void SetUp() override
    {
        CabinetFixture::SetUp();
        // Worked values for slot 1: credit shows bank / 100, so 4200 gives "$ 42". Winning/Losing
        // is bank - invested, 4200 - 5000 = -800. Returned is total * 100 / wager, 540 * 100 / 600
        // = 90.
        storeSlot(1, {{"winroll", "1"},
                      {"reelspeed", "4"},
                      {"amountinvested", "5000"},
                      {"wager", "600"},
                      {"total", "540"},
                      {"bank", "4200"},
                      {"games", "40"},
                      {"currentplayer", "Ann Lee"}});
        startGame();
        // Setting a named click sound lets played sounds be counted as "click" entries.
        mod.ClickSound = QByteArray("click");
        // Sounds and writes made while starting the game are cleared, so each test sees only its
        // own. After open() the record then holds exactly the opening's 8 writes.
        fakes.sound.played.clear();
        fakes.settings.writes.clear();
    }

    // Each slot is stored in its own settings section, "player" followed by the slot number.
    void storeSlot(int slot, const std::map<QString, QString>& values)
    {
        for (const auto& [key, value] : values)
            fakes.settings.set(QStringLiteral("player%1").arg(slot), key, value);
    }

    // The window is reached through the cabinet's menus after the menu item triggers. EXPECT_NE
    // records a failure but does not stop, so a null here would be dereferenced.
    frmvantryoptions& open()
    {
        menuItem("mnuplayer")->trigger();
        EXPECT_NE(options(), nullptr);
        return *options();
    }
    // This becomes null once a closed window has been deleted, which the closing tests rely on.
    frmvantryoptions* options() const { return window->menus().optionsWindow(); }

    /// Types `text` into the name box, then Enter.
    void enterName(const QString& text)
    {
        QTest::keyClicks(options()->player1, text);
        QTest::keyClick(options()->player1, Qt::Key_Return);
    }

    /// The writes since the first `from`, as "section key=value".
    std::vector<QString> writesFrom(std::size_t from) const
    {
        std::vector<QString> texts;
        for (std::size_t i = from; i < fakes.settings.writes.size(); ++i) {
            const Write& w = fakes.settings.writes[i];
            EXPECT_EQ(w.application, "vesk");
            texts.push_back(w.section + ' ' + w.key + '=' + w.value);
        }
        return texts;
    }

    /// The eight writes of one save, as `writesFrom` shows them.
    static std::vector<QString> save(const QString& section, const std::array<QString, 8>& values)
    {
        // The key order is the order one save writes them in, so index i of values pairs with
        // keys[i].
        static const char* const keys[] = {"winroll", "reelspeed", "amountinvested", "wager",
                                           "total",   "bank",      "games",          "currentplayer"};
        std::vector<QString> texts;
        for (std::size_t i = 0; i < values.size(); ++i)
            texts.push_back(section + ' ' + QLatin1String(keys[i]) + '=' + values[i]);
        return texts;
    }
};

// --- The window and its controls

TEST_F(OptionsWindowTest, OpensWithItsCaptionSizeBorderAndPlace)
{
    // The window opens at its design place, in its size, with a sizable border and no minimise or maximise.
    frmvantryoptions& w = open();
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(w.windowTitle(), "Vantry Options");
    // Positions and sizes are given in twips and turned into pixels by pixelRect.
    EXPECT_EQ(w.geometry(), pixelRect(930, 1305, 8880, 4530));
    EXPECT_FALSE(w.windowIcon().isNull());
    EXPECT_FALSE(w.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    EXPECT_TRUE(w.windowFlags() & Qt::WindowCloseButtonHint);
    // A sizable border is inferred from the window having different minimum and maximum sizes.
    EXPECT_NE(w.minimumSize(), w.maximumSize()) << "the border is sizable";
}

// Positions and sizes are in twips. A null family means the control inherits the window's font,
// and then points and bold are not checked.
struct OptionsControlCase {
    const char* name;
    const char* container;
    int left, top, width, height;
    const char* caption; // nullptr: set by code
    const char* family;  // nullptr: the window's font
    double points;
    bool bold;
};

class OptionsControlLayoutTest : public OptionsWindowTest,
                                 public ::testing::WithParamInterface<OptionsControlCase> {};

TEST_P(OptionsControlLayoutTest, StandsInItsContainerWithItsCaptionAndFont)
{
    // Each control sits in its container at its twips position, with its design caption and font.
    const OptionsControlCase& c = GetParam();
    frmvantryoptions& w = open();
    auto* control = w.findChild<QWidget*>(QString::fromLatin1(c.name));
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(control->parentWidget()->objectName(), QString::fromLatin1(c.container));
    // Label5 resizes to its text, so only its position is compared.
    if (QLatin1String(c.name) == QLatin1String("Label5"))
        EXPECT_EQ(control->pos(), platform::pixelPoint(c.left, c.top)) << "sized to its text";
    else
        EXPECT_EQ(control->geometry(), pixelRect(c.left, c.top, c.width, c.height));
    if (c.caption) {
        QString shown;
        // The shown caption is taken from a group box title, a button's text or a label's text,
        // whichever cast succeeds.
        if (auto* frame = qobject_cast<QGroupBox*>(control))
            shown = frame->title();
        else if (auto* button = qobject_cast<QAbstractButton*>(control))
            shown = button->text();
        else if (auto* label = qobject_cast<QLabel*>(control))
            shown = label->text();
        EXPECT_EQ(shown, QString::fromLatin1(c.caption));
    }
    const QFont font = control->font();
    // With no family given, only the family is compared, against the window's font.
    EXPECT_EQ(font.family(), c.family ? QString::fromLatin1(c.family) : w.font().family());
    if (c.family) {
        EXPECT_DOUBLE_EQ(font.pointSizeF(), c.points);
        EXPECT_EQ(font.bold(), c.bold);
    }
}

INSTANTIATE_TEST_SUITE_P(
    EveryControl, OptionsControlLayoutTest,
    ::testing::Values(
        OptionsControlCase{"Framemain", "frmvantryoptions", 0, 120, 9255, 4335, "Vantry Options",
                           "Comic Sans MS", 9.75, true},
        OptionsControlCase{"lblplayername", "Framemain", 240, 360, 3975, 255,
                           "Input Player Name                                        Then Enter", nullptr, 0,
                           false},
        OptionsControlCase{"player1", "Framemain", 1750, 240, 1455, 375, nullptr, nullptr, 0, false},
        OptionsControlCase{"lblcurrentplayer", "Framemain", 100, 720, 3375, 300, nullptr, nullptr, 0, false},
        OptionsControlCase{"machine(1)", "Framemain", 100, 1200, 1500, 300, nullptr, "MS Sans Serif", 9.75,
                           false},
        OptionsControlCase{"machine(6)", "Framemain", 100, 3000, 1500, 300, nullptr, "MS Sans Serif", 9.75,
                           false},
        OptionsControlCase{"lblgames", "Framemain", 2000, 1200, 2505, 300, nullptr, "Comic Sans MS", 8.25,
                           false},
        OptionsControlCase{"lblinvested", "Framemain", 2000, 3000, 2500, 300, nullptr, "Comic Sans MS", 8.25,
                           false},
        OptionsControlCase{"Btndeletedetails", "Framemain", 120, 3600, 4335, 375, nullptr, "Comic Sans MS",
                           9.75, true},
        OptionsControlCase{"btnokplayer", "Framemain", 5400, 3720, 2895, 375, "O.K. Close and save changes",
                           "Comic Sans MS", 9.75, true},
        OptionsControlCase{"Framecounter", "Framemain", 4680, 240, 2055, 1695, "Win Counter", "Comic Sans MS",
                           9.75, true},
        OptionsControlCase{"wincounter(2)", "Framecounter", 120, 1080, 1500, 300, nullptr, "MS Sans Serif",
                           8.25, false},
        OptionsControlCase{"Frame1", "Framemain", 6840, 240, 2175, 1695, "Screen Size", "Comic Sans MS", 9.75,
                           true},
        OptionsControlCase{"SSOption1", "Frame1", 120, 260, 1650, 300, "800 X 600 Small", "Comic Sans MS",
                           8.25, false},
        OptionsControlCase{"SSOption2", "Frame1", 120, 480, 1650, 300, "640 X 480  Large", "Comic Sans MS",
                           8.25, false},
        OptionsControlCase{"Label5", "Frame1", 120, 720, 1920, 780,
                           "Note:- Some machines  may not support this function.", "Comic Sans MS", 9, false},
        OptionsControlCase{"Framespeed", "Framemain", 4680, 1920, 4335, 1575, "Reel Speed", "Comic Sans MS",
                           9.75, true},
        OptionsControlCase{"setspeed(0)", "Framespeed", 120, 360, 375, 300, "1", "MS Sans Serif", 8.25,
                           false},
        OptionsControlCase{"setspeed(4)", "Framespeed", 2520, 360, 375, 300, "5", "MS Sans Serif", 8.25,
                           false},
        OptionsControlCase{"fastslow", "Framespeed", 120, 720, 2895, 255,
                           "<<<Faster                              Slower>>>", "Comic Sans MS", 8.25, false},
        OptionsControlCase{"speedlab", "Framespeed", 120, 960, 2535, 375, nullptr, "Comic Sans MS", 8.25,
                           false}),
    [](const auto& caseInfo) {
        // Test names may not contain parentheses, so "machine(1)" becomes "machine1".
        std::string name = caseInfo.param.name;
        std::erase_if(name, [](char ch) { return ch == '(' || ch == ')'; });
        return name;
    });

TEST_F(OptionsWindowTest, EachContainerIsOneExclusiveGroup)
{
    // Choosing in one group leaves the others' choices alone; within a group only one stays chosen.
    frmvantryoptions& w = open();
    EXPECT_FALSE(w.SSOption1->isChecked());
    EXPECT_FALSE(w.SSOption2->isChecked()) << "no screen size is chosen when the window opens";
    // One option is clicked in each of four containers, then a second in the machine container.
    // Only machine(3) should lose its choice.
    clickOn(w.machine(3));
    clickOn(w.setspeed(1));
    clickOn(w.wincounter(2));
    clickOn(w.SSOption1);
    clickOn(w.machine(5));
    EXPECT_FALSE(w.machine(3)->isChecked());
    EXPECT_TRUE(w.machine(5)->isChecked());
    EXPECT_TRUE(w.SSOption1->isChecked());
    EXPECT_TRUE(w.wincounter(2)->isChecked());
    // wincounter(1) was the opening's choice and was replaced by wincounter(2) within the same
    // group.
    EXPECT_FALSE(w.wincounter(1)->isChecked());
}

TEST_F(OptionsWindowTest, ColoursOfTheSlotsAndTheStatistics)
{
    // Slots in red, statistics dark blue on white with a border, the current player red.
    frmvantryoptions& w = open();
    EXPECT_EQ(w.machine(2)->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    EXPECT_EQ(w.lblwager->palette().color(QPalette::WindowText), QColor(0, 0, 192));
    EXPECT_EQ(w.lblwager->palette().color(QPalette::Window), QColor(255, 255, 255));
    EXPECT_EQ(w.lblwager->frameShape(), QFrame::Box);
    EXPECT_EQ(w.lblcurrentplayer->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    EXPECT_EQ(w.speedlab->palette().color(QPalette::WindowText), QColor(0, 0, 255));
    EXPECT_EQ(w.Label5->palette().color(QPalette::WindowText), QColor(192, 64, 0));
    EXPECT_EQ(w.Framespeed->palette().color(QPalette::WindowText), QColor(0, 0, 255));
}

// --- Opening

TEST_F(OptionsWindowTest, OpeningShowsFirstThenSavesAndFillsTheWindow)
{
    // The menu clicks and disables DOUBLE UP and the cabinet; the window shows, clicks, saves the record,
    // lists the slots and refreshes everything from the current slot.
    storeSlot(3, {{"currentplayer", "bob"}});
    // Slot 5 has a bank but an empty name, and it still shows "Vacant", the same as never-written
    // slots.
    storeSlot(5, {{"currentplayer", ""}, {"bank", "90"}});
    // DOUBLE UP is enabled beforehand so the test can show that opening disables it.
    pictureButton("doublebutton")->setEnabled(true);
    std::optional<bool> shownAtThePump;
    std::optional<std::size_t> writesAtThePump;
    // A zero-delay timer fires at the first event-loop pass inside the opening. It records whether
    // the window is already visible and how many writes exist at that moment.
    QTimer::singleShot(0, [&] {
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (top->objectName() == QLatin1String("frmvantryoptions"))
                shownAtThePump = top->isVisible();
        }
        writesAtThePump = fakes.settings.writes.size();
    });
    frmvantryoptions& w = open();
    EXPECT_EQ(shownAtThePump, true) << "shown before the slot change";
    // Eight writes means the full record was saved before the pass, and so before the slot change
    // that follows it.
    EXPECT_EQ(writesAtThePump, 8u) << "saved before the slot change";
    // Two clicks: one from the menu and one from the window opening.
    EXPECT_EQ(takePlayedSounds(), (std::vector<QByteArray>{"click", "click"}));
    EXPECT_FALSE(window->isEnabled());
    EXPECT_FALSE(pictureButton("doublebutton")->isEnabled());
    EXPECT_EQ(writesFrom(0), save("player1", {"1", "4", "5000", "600", "540", "4200", "40", "Ann Lee"}));

    const std::vector<QString> slotCaptions{w.machine(1)->text(), w.machine(2)->text(), w.machine(3)->text(),
                                            w.machine(4)->text(), w.machine(5)->text(), w.machine(6)->text()};
    // Names are shown in capitals. Slot 3's "bob" becomes "BOB", and slots with no name read
    // "Vacant".
    EXPECT_EQ(slotCaptions, (std::vector<QString>{"ANN LEE", "Vacant", "BOB", "Vacant", "Vacant", "Vacant"}));
    EXPECT_TRUE(w.machine(1)->isChecked());
    EXPECT_EQ(w.Btndeletedetails->text(), "Delete Currentplayer  (Ann Lee) Details");
    EXPECT_EQ(window->windowTitle(), "Current Player       ANN LEE");
    EXPECT_EQ(label("PANELBANK")->text(), "4200");
    EXPECT_EQ(label("Lblcredit")->text(), "$ 42");
    EXPECT_TRUE(w.wincounter(1)->isChecked());
    EXPECT_EQ(w.wincounter(1)->text(), "Wincounter ON");
    EXPECT_EQ(w.wincounter(2)->text(), "");
    // Reel speed 4 maps to option index 2, and the label shows index + 1 = 3.
    EXPECT_EQ(selectedSpeed(w), 2);
    EXPECT_EQ(w.speedlab->text(), "Current Speed =   3");
    EXPECT_EQ(mod.reelspeed, 4);
    EXPECT_EQ(statistics(w),
              (std::vector<QString>{"Current Player    ANN LEE", "Games Played            40",
                                    "Total Wagered           600", "Total Won                   540",
                                    "Winning/Losing           -800", "Returned To Player     % 90",
                                    "Total Invested             5000"}));
    EXPECT_TRUE(w.player1->text().isEmpty());
}

TEST_F(OptionsWindowTest, AFreshPlayerSeesTheOpeningHeadingsAlone)
{
    // Without games the opening writes its own headings, and the slot change's headings come with the next
    // slot change.
    storeSlot(1, {{"games", "0"}, {"winroll", "0"}});
    // The record is reloaded so the changed games and winroll count before the window opens.
    window->playerRecord().LoadPlayerRecord();
    frmvantryoptions& w = open();
    EXPECT_EQ(statistics(w),
              (std::vector<QString>{"Current Player    ANN LEE", "Games Played      ", "Total Wagered     ",
                                    "Total Won      ", "Winning/Losing     ", "Returned To Player     ",
                                    "Total Invested      "}));
    // The stored winroll of 0 selects OFF, which alone carries a caption.
    EXPECT_TRUE(w.wincounter(2)->isChecked());
    EXPECT_EQ(w.wincounter(2)->text(), "Wincounter OFF");
    EXPECT_EQ(w.wincounter(1)->text(), "");
    // Slot 2 was never written. The slot change writes its own headings, whose spacing differs
    // from the opening's.
    clickOn(w.machine(2));
    EXPECT_EQ(statistics(w),
              (std::vector<QString>{"Current Player    ", "Games Played          ", "Total Wagered         ",
                                    "Total Won          ", "Winning/Losing      ", "Returned To Player ",
                                    "Total Invested     "}));
}

// --- Slot change

struct SlotCase {
    // One stored state for slot 2 and what choosing it should leave behind.
    const char* name;
    std::map<QString, QString> stored; // slot 2's values
    std::int16_t winroll, reelspeed;
    std::int32_t games;
    std::optional<int> speedOption; // nullopt: none newly selected, the opening's option stays
    QString speedText;              // speedlab afterwards
    // Whether the Returned label and the Winning/Losing label keep their text from before the
    // change, because their value cannot be computed.
    bool returnedKept, winLoseKept;
};

class SlotChangeTest : public OptionsWindowTest, public ::testing::WithParamInterface<SlotCase> {};

TEST_P(SlotChangeTest, LoadsTheSlotWithItsRecoveryRule)
{
    // Choosing slot 2 loads its stored values; a step that fails sets the reel speed to 1 and the change goes
    // on; a label whose value cannot be computed keeps its text.
    const SlotCase& c = GetParam();
    storeSlot(2, c.stored);
    frmvantryoptions& w = open();
    // The labels are captured after opening so a label whose value fails can be recognised by its
    // unchanged text.
    const std::vector<QString> before = statistics(w);
    clickOn(w.machine(2));
    EXPECT_EQ(mod.PlayerSlot, "2");
    EXPECT_EQ(mod.winroll, c.winroll);
    EXPECT_EQ(mod.reelspeed, c.reelspeed);
    EXPECT_EQ(mod.games, c.games);
    // If no speed option is newly selected, the opening's option 2 (reel speed 4) is still the
    // checked one.
    EXPECT_EQ(selectedSpeed(w), c.speedOption ? c.speedOption : std::optional<int>(2));
    EXPECT_EQ(w.speedlab->text(), c.speedText);
    const std::vector<QString> after = statistics(w);
    EXPECT_EQ(after[5] == before[5], c.returnedKept) << after[5].toStdString();
    EXPECT_EQ(after[4] == before[4], c.winLoseKept) << after[4].toStdString();
    // The only writes are the opening's 8, so choosing a slot saves nothing.
    EXPECT_TRUE(fakes.settings.writes.size() == 8u) << "a slot change writes nothing";
}

// Traced cases. GamesNotANumber: "lots" fails, so reel speed falls to 1 although 8 is stored.
// WinrollNotANumber: winroll becomes 0 and speed 8 stays, selecting index 3 with label 4. Speeds 0
// and -3 match no option. GamesWithoutWager: a wager of 0 leaves Returned uncomputable, so it
// keeps its text and speed drops to 1. WinLossPast32Bits: 2000000000 - (-2000000000) = 4000000000
// exceeds 32-bit range, so Winning/Losing keeps its text and speed drops to 1.
INSTANTIATE_TEST_SUITE_P(
    StoredValues, SlotChangeTest,
    ::testing::Values(SlotCase{"NeverWritten", {}, 0, 1, 0, 0, "Current Speed =   1", false, false},
                      SlotCase{"GamesNotANumber",
                               {{"winroll", "1"},
                                {"reelspeed", "8"},
                                {"amountinvested", "0"},
                                {"wager", "10"},
                                {"total", "0"},
                                {"bank", "0"},
                                {"games", "lots"}},
                               1,
                               1,
                               0,
                               0,
                               "Current Speed =   1",
                               false,
                               false},
                      SlotCase{"WinrollNotANumber",
                               {{"winroll", "on"},
                                {"reelspeed", "8"},
                                {"amountinvested", "0"},
                                {"wager", "0"},
                                {"total", "0"},
                                {"bank", "0"},
                                {"games", "0"}},
                               0,
                               8,
                               0,
                               3,
                               "Current Speed =   4",
                               false,
                               false},
                      SlotCase{"ReelSpeedZero",
                               {{"winroll", "1"},
                                {"reelspeed", "0"},
                                {"amountinvested", "0"},
                                {"wager", "0"},
                                {"total", "0"},
                                {"bank", "0"},
                                {"games", "0"}},
                               1,
                               0,
                               0,
                               std::nullopt,
                               "Current Speed =   3",
                               false,
                               false},
                      SlotCase{"NegativeReelSpeed",
                               {{"winroll", "1"},
                                {"reelspeed", "-3"},
                                {"amountinvested", "0"},
                                {"wager", "0"},
                                {"total", "0"},
                                {"bank", "0"},
                                {"games", "0"}},
                               1,
                               -3,
                               0,
                               std::nullopt,
                               "Current Speed =   3",
                               false,
                               false},
                      SlotCase{"GamesWithoutWager",
                               {{"winroll", "1"},
                                {"reelspeed", "10"},
                                {"amountinvested", "0"},
                                {"wager", "0"},
                                {"total", "0"},
                                {"bank", "0"},
                                {"games", "5"}},
                               1,
                               1,
                               5,
                               0,
                               "Current Speed =   1",
                               true,
                               false},
                      SlotCase{"WinLossPast32Bits",
                               {{"winroll", "1"},
                                {"reelspeed", "2"},
                                {"amountinvested", "-2000000000"},
                                {"wager", "10"},
                                {"total", "0"},
                                {"bank", "2000000000"},
                                {"games", "1"}},
                               1,
                               1,
                               1,
                               0,
                               "Current Speed =   1",
                               false,
                               true}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

TEST_F(OptionsWindowTest, ANeverWrittenSlotShowsVacantAndAnEmptyPlayer)
{
    // A slot with nothing stored: "Vacant", nothing between the brackets, no name in the caption, no credit.
    frmvantryoptions& w = open();
    // Slot 6 has nothing stored, so everything shown comes from the empty-slot rules.
    clickOn(w.machine(6));
    EXPECT_EQ(w.machine(6)->text(), "Vacant");
    EXPECT_EQ(w.Btndeletedetails->text(), "Delete Currentplayer  () Details");
    EXPECT_EQ(window->windowTitle(), "Current Player       ");
    EXPECT_EQ(label("PANELBANK")->text(), "0");
    EXPECT_EQ(label("Lblcredit")->text(), "$ 0");
    // A never-written slot gives reel speed 1, which checks setspeed(0).
    EXPECT_EQ(mod.reelspeed, 1);
    EXPECT_TRUE(w.setspeed(0)->isChecked());
    EXPECT_EQ(w.machine(1)->text(), "ANN LEE") << "the other slots keep their captions";
}

TEST_F(OptionsWindowTest, ASlotChangeShowsTheNewPlayerOnBothWindows)
{
    // The name in capitals on the slot, the labels and the cabinet's caption; as typed on the delete button;
    // the credit on the cabinet; the slot change's statistics.
    storeSlot(4, {{"winroll", "0"},
                  {"reelspeed", "10"},
                  {"amountinvested", "1000"},
                  {"wager", "1000"},
                  {"total", "950"},
                  {"bank", "1250"},
                  {"games", "3"},
                  {"currentplayer", "Zoë k"}});
    frmvantryoptions& w = open();
    // The pump counter is reset after opening, so the count that follows belongs to the slot
    // change alone.
    fakes.events.pumps = 0;
    clickOn(w.machine(4));
    EXPECT_EQ(fakes.events.pumps, 1);
    // Capitals apply to non-ASCII letters too: "Zoë k" becomes "ZOË K". The delete button keeps
    // the name as typed.
    EXPECT_EQ(w.machine(4)->text(), "ZOË K");
    EXPECT_EQ(w.Btndeletedetails->text(), "Delete Currentplayer  (Zoë k) Details");
    EXPECT_EQ(window->windowTitle(), "Current Player       ZOË K");
    EXPECT_EQ(label("PANELBANK")->text(), "1250");
    // 1250 / 100 = 12.5, shown without trailing zeros.
    EXPECT_EQ(label("Lblcredit")->text(), "$ 12.5");
    EXPECT_EQ(statistics(w),
              (std::vector<QString>{"Current Player   ZOË K", "Games Played            3",
                                    "Total Wagered           1000", "Total Won                   950",
                                    "Winning/Losing           250", "Returned To Player     % 95",
                                    "Total Invested             1000"}));
    EXPECT_TRUE(w.wincounter(2)->isChecked());
    EXPECT_EQ(mod.winroll, 0);
    // Stored speed 10 selects the last option, index 4.
    EXPECT_TRUE(w.setspeed(4)->isChecked());
    EXPECT_EQ(mod.reelspeed, 10);
}

TEST_F(OptionsWindowTest, ASlotChangeDropsThePlaySettingsChosenForThePreviousSlot)
{
    // Speed and counter chosen for slot 1 are not saved when slot 2 is chosen: slot 1 keeps what the opening
    // saved.
    frmvantryoptions& w = open();
    clickOn(w.setspeed(4));
    clickOn(w.wincounter(2));
    clickOn(w.machine(2));
    // Still only the opening's 8 writes, so the speed and counter chosen for slot 1 were never
    // saved.
    EXPECT_EQ(fakes.settings.writes.size(), 8u);
    EXPECT_EQ(fakes.settings.value("player1", "reelspeed"), "4");
    EXPECT_EQ(fakes.settings.value("player1", "winroll"), "1");
    // Returning to slot 1 reloads its stored 4 and 1, not the 10 and 0 chosen before.
    clickOn(w.machine(1));
    EXPECT_EQ(mod.reelspeed, 4);
    EXPECT_EQ(mod.winroll, 1);
}

// --- Name entry

struct NameCase {
    // typed is entered into the name box. message is the prompt expected when the name is refused.
    const char* name;
    QString typed;
    const char* message; // nullptr: accepted
};

class NameEntryTest : public OptionsWindowTest, public ::testing::WithParamInterface<NameCase> {};

TEST_P(NameEntryTest, EnterAcceptsOneToTwelveCharactersAsTyped)
{
    // Enter is swallowed; 1 to 12 characters rename the slot's player exactly as typed and save; an empty or
    // a longer name is refused with its message and saves nothing.
    const NameCase& c = GetParam();
    frmvantryoptions& w = open();
    // Slot 2 is empty, so an accepted name is saved under "player2" with that slot's defaults. A
    // refused one leaves it "Vacant".
    clickOn(w.machine(2));
    bool entered = false;
    // If Enter reached the box, returnPressed would set this flag.
    QObject::connect(w.player1, &QLineEdit::returnPressed, [&] { entered = true; });
    // The opening's clicks are discarded, so the later check sees only sounds caused by the name
    // entry.
    takePlayedSounds();
    enterName(c.typed);
    EXPECT_FALSE(entered) << "Enter never reaches the box";
    EXPECT_TRUE(w.player1->text().isEmpty());
    if (c.message) {
        ASSERT_EQ(fakes.messages.shown.size(), 1u);
        EXPECT_EQ(fakes.messages.shown[0].prompt, QString::fromLatin1(c.message));
        EXPECT_EQ(fakes.messages.shown[0].title, "Slots_Vantry");
        EXPECT_EQ(fakes.messages.shown[0].style, platform::MessageBoxStyle::InformationOk);
        EXPECT_EQ(mod.currentplayer.str(), "");
        EXPECT_EQ(fakes.settings.writes.size(), 8u) << "nothing saved";
        // On refusal the label keeps just its heading with two trailing blanks, because slot 2 has
        // no player.
        EXPECT_EQ(w.lblcurrentplayer->text(), "Current Player  ");
        EXPECT_EQ(w.machine(2)->text(), "Vacant");
        return;
    }
    EXPECT_TRUE(fakes.messages.shown.empty());
    EXPECT_EQ(QString::fromStdString(mod.currentplayer.str()), c.typed);
    const QString NAME = c.typed.toUpper();
    EXPECT_EQ(w.lblcurrentplayer->text(), "Current Player  " + NAME);
    EXPECT_EQ(w.machine(2)->text(), NAME);
    EXPECT_EQ(window->windowTitle(), "Current Player       " + NAME);
    EXPECT_EQ(w.Btndeletedetails->text(), "Delete Currentplayer  (" + c.typed + ") Details");
    // writesFrom(8) skips the opening's save. Slot 2's defaults include reel speed 1, and the name
    // is saved exactly as typed.
    EXPECT_EQ(writesFrom(8), save("player2", {"0", "1", "0", "0", "0", "0", "0", c.typed}));
    EXPECT_TRUE(takePlayedSounds().empty());
}

// "Jo van Dyke!" is exactly 12 characters, so the limit is inclusive; adding one more "!" makes
// 13, which is refused. Three blanks are accepted, so blanks are neither trimmed nor treated as
// empty.
INSTANTIATE_TEST_SUITE_P(Lengths, NameEntryTest,
                         ::testing::Values(NameCase{"Empty", "", "Nothing Entered"},
                                           NameCase{"OneCharacter", "q", nullptr},
                                           NameCase{"TwelveMixedCase", "Jo van Dyke!", nullptr},
                                           NameCase{"Thirteen", "Jo van Dyke!!", "Name Too Long"},
                                           NameCase{"ThreeBlanks", "   ", nullptr}),
                         [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

TEST_F(OptionsWindowTest, OtherKeysGoIntoTheBoxUnchanged)
{
    // Only Enter is taken by the name entry; letters, case and blanks reach the box.
    frmvantryoptions& w = open();
    // Mixed case and a blank go in unchanged, and no message is shown.
    QTest::keyClicks(w.player1, "aB c");
    EXPECT_EQ(w.player1->text(), "aB c");
    EXPECT_TRUE(fakes.messages.shown.empty());
}

// --- Reel speed, win counter and screen size

struct SpeedCase {
    // option is the speed option's index; reelspeed is the value it should set.
    int option;
    std::int16_t reelspeed;
};

class ReelSpeedTest : public OptionsWindowTest, public ::testing::WithParamInterface<SpeedCase> {};

TEST_P(ReelSpeedTest, EachOptionSetsItsSpeedAndShowsItsNumber)
{
    // Options 1 to 5 give reel speeds 1, 2, 4, 8 and 10; the label shows the option's number. Nothing is
    // stored until the window closes.
    frmvantryoptions& w = open();
    clickOn(w.setspeed(GetParam().option));
    EXPECT_EQ(mod.reelspeed, GetParam().reelspeed);
    // The label shows index + 1. For example, option 3 sets speed 8 and shows "4".
    EXPECT_EQ(w.speedlab->text(), "Current Speed =   " + QString::number(GetParam().option + 1));
    // Choosing a speed writes nothing. Only the close box's save stores the new speed.
    EXPECT_EQ(fakes.settings.writes.size(), 8u);
    pressCloseBox(w);
    EXPECT_EQ(fakes.settings.value("player1", "reelspeed"), QString::number(GetParam().reelspeed));
}

INSTANTIATE_TEST_SUITE_P(FiveSpeeds, ReelSpeedTest,
                         ::testing::Values(SpeedCase{0, 1}, SpeedCase{1, 2}, SpeedCase{2, 4}, SpeedCase{3, 8},
                                           SpeedCase{4, 10}));

TEST_F(OptionsWindowTest, OnlyTheChosenWinCounterOptionCarriesACaption)
{
    // OFF sets the counter to 0 and empties ON's caption; ON sets it to 1 and empties OFF's.
    frmvantryoptions& w = open();
    clickOn(w.wincounter(2));
    EXPECT_EQ(mod.winroll, 0);
    EXPECT_EQ(w.wincounter(2)->text(), "Wincounter OFF");
    EXPECT_EQ(w.wincounter(1)->text(), "");
    clickOn(w.wincounter(1));
    EXPECT_EQ(mod.winroll, 1);
    EXPECT_EQ(w.wincounter(1)->text(), "Wincounter ON");
    EXPECT_EQ(w.wincounter(2)->text(), "");
}

TEST_F(OptionsWindowTest, ALoadedWinCounterOtherThanOneSelectsOff)
{
    // A stored counter of 5 selects OFF, whose handler makes it 0.
    storeSlot(2, {{"winroll", "5"}});
    frmvantryoptions& w = open();
    clickOn(w.machine(2));
    EXPECT_TRUE(w.wincounter(2)->isChecked());
    EXPECT_EQ(mod.winroll, 0);
}

struct ScreenCase {
    const char* name;
    // A pointer to the window's member option field, dereferenced through w.* in the test.
    platform::OptionButton* frmvantryoptions::*option;
    std::pair<int, int> mode;
};

class ScreenSizeTest : public OptionsWindowTest, public ::testing::WithParamInterface<ScreenCase> {};

TEST_P(ScreenSizeTest, SwitchesTheDisplayThenSizesAndPlacesTheCabinet)
{
    // The display switches at once; the cabinet takes 9765 x 7365 twips at the screen's top left; nothing is
    // stored.
    frmvantryoptions& w = open();
    // The cabinet is moved off the origin first, so the move back to 0,0 can be seen.
    window->move(40, 30);
    // Any display requests made during opening are discarded, so exactly one request is expected
    // from the click.
    fakes.display.modeRequests.clear();
    clickOn(w.*GetParam().option);
    EXPECT_EQ(fakes.display.modeRequests, (std::vector<std::pair<int, int>>{GetParam().mode}));
    // The chosen width is also kept in mod.DevMode.
    EXPECT_EQ(mod.DevMode.width, GetParam().mode.first);
    // The frame is 9765 x 7365 twips placed at 0,0, whatever the chosen display mode.
    EXPECT_EQ(window->frameGeometry(), QRect(0, 0, pixels(9765), pixels(7365)));
    EXPECT_EQ(fakes.settings.writes.size(), 8u);
}

INSTANTIATE_TEST_SUITE_P(TwoSizes, ScreenSizeTest,
                         ::testing::Values(ScreenCase{"Small", &frmvantryoptions::SSOption1, {800, 600}},
                                           ScreenCase{"Large", &frmvantryoptions::SSOption2, {640, 480}}),
                         [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

TEST_F(OptionsWindowTest, TheCabinetStaysWholeWhereItsBarsAreTallerThanExpected)
{
    // The new size never cuts the cabinet: with a menu bar taller than the size allows, the window keeps the
    // height the cabinet needs.
    QFont tall = window->menuBar()->font();
    tall.setPixelSize(80);
    window->menuBar()->setFont(tall);
    window->layout()->activate();
    frmvantryoptions& w = open();
    clickOn(w.SSOption2);
    EXPECT_GT(window->height(), pixels(7365));
    // The window's height must cover the menu bar plus the whole cabinet surface.
    EXPECT_GE(window->height(), window->menuBar()->height() + surface()->height());
}

// --- Deleting a player's details

TEST_F(OptionsWindowTest, YesZeroesTheMoneyAndStatisticsAndSaves)
{
    // Yes zeroes the five values, saves, writes the delete texts and empties the cabinet's credit until it
    // next writes it; the window stays open and no click is played.
    frmvantryoptions& w = open();
    // The opening's clicks are discarded, so the later check shows that Yes plays no sound.
    takePlayedSounds();
    fakes.messages.answers = {Yes};
    clickOn(w.Btndeletedetails);
    ASSERT_EQ(fakes.messages.shown.size(), 1u);
    EXPECT_EQ(fakes.messages.shown[0].prompt, "Are you sure you want to Delete Current Player's Details ?");
    EXPECT_EQ(fakes.messages.shown[0].title, "Slots_Vantry");
    EXPECT_EQ(fakes.messages.shown[0].style, platform::MessageBoxStyle::CriticalYesNoDefaultNo);
    // The five money and statistic values become 0. Winroll, reel speed and name keep their
    // values.
    EXPECT_EQ(writesFrom(8), save("player1", {"1", "4", "0", "0", "0", "0", "0", "Ann Lee"}));
    EXPECT_EQ(statistics(w),
              (std::vector<QString>{"Current Player   ANN LEE", "Games Played            0",
                                    "Total Wagered           0", "Total Won                   0",
                                    "Winning/Losing           0", "Returned To Player     % ",
                                    "Total Invested             0"}));
    EXPECT_EQ(label("PANELBANK")->text(), "");
    EXPECT_EQ(label("Lblcredit")->text(), "");
    EXPECT_TRUE(w.isVisible());
    EXPECT_TRUE(takePlayedSounds().empty());
    EXPECT_EQ(w.Btndeletedetails->text(), "Delete Currentplayer  (Ann Lee) Details");

    // Closing the window does not rewrite the credit labels, so they stay empty.
    pressCloseBox(w);
    EXPECT_EQ(label("PANELBANK")->text(), "") << "until the cabinet next writes the credit";
    // Inserting a coin makes the cabinet write the credit again.
    click(pictureButton("COINSIN"));
    EXPECT_EQ(label("PANELBANK")->text(), "20");
}

TEST_F(OptionsWindowTest, NoClosesTheWindowThroughItsClosingSequence)
{
    // No saves the unchanged record once, clicks once and gives the cabinet back.
    frmvantryoptions& w = open();
    // A QPointer becomes null if the window is deleted, so the check after the answer cannot touch
    // freed memory.
    QPointer<frmvantryoptions> opened = &w;
    takePlayedSounds();
    fakes.messages.answers = {No};
    clickOn(w.Btndeletedetails);
    EXPECT_FALSE(opened->isVisible());
    // After No, the closing sequence saves the record once, unchanged.
    EXPECT_EQ(writesFrom(8), save("player1", {"1", "4", "5000", "600", "540", "4200", "40", "Ann Lee"}));
    EXPECT_EQ(takePlayedSounds(), std::vector<QByteArray>{"click"});
    EXPECT_TRUE(window->isEnabled());
    EXPECT_EQ(mod.bank, 4200);
}

// --- Closing

TEST_F(OptionsWindowTest, TheStoreSeesEachSaveInOrder)
{
    // Open, a name accepted, a delete confirmed, O.K. (twice); then open again and the close box (once).
    open();
    enterName("Kim");
    fakes.messages.answers = {Yes};
    clickOn(options()->Btndeletedetails);
    clickOn(options()->btnokplayer);
    // The closed window is deleted here, so the next open() creates a new one.
    runDeferredDeletes();
    open();
    pressCloseBox(*options());

    const auto ann = save("player1", {"1", "4", "5000", "600", "540", "4200", "40", "Ann Lee"});
    const auto kim = save("player1", {"1", "4", "5000", "600", "540", "4200", "40", "Kim"});
    const auto zeroed = save("player1", {"1", "4", "0", "0", "0", "0", "0", "Kim"});
    std::vector<QString> expected = ann;
    for (const auto* next : {&kim, &zeroed, &zeroed, &zeroed, &zeroed, &zeroed})
        expected.insert(expected.end(), next->begin(), next->end());
    EXPECT_EQ(writesFrom(0), expected);
}

TEST_F(OptionsWindowTest, OkSavesTwiceAndTheSecondSaveRaisesAReelSpeedOfZero)
{
    // O.K. clicks and saves, then closes, which clicks and saves again after raising a reel speed of 0 to 1.
    storeSlot(2, {{"winroll", "1"},
                  {"reelspeed", "0"},
                  {"amountinvested", "0"},
                  {"wager", "0"},
                  {"total", "0"},
                  {"bank", "0"},
                  {"games", "0"}});
    frmvantryoptions& w = open();
    clickOn(w.machine(2));
    // Stored 0 is loaded as is, so the closing code has a speed of 0 to raise.
    ASSERT_EQ(mod.reelspeed, 0);
    takePlayedSounds();
    clickOn(w.btnokplayer);
    EXPECT_EQ(takePlayedSounds(), (std::vector<QByteArray>{"click", "click"}));
    const std::vector<QString> writes = writesFrom(8);
    // Two saves of 8 writes. Index 1 is reelspeed in the first save and index 9 in the second.
    ASSERT_EQ(writes.size(), 16u);
    EXPECT_EQ(writes[1], "player2 reelspeed=0");
    EXPECT_EQ(writes[9], "player2 reelspeed=1");
    EXPECT_EQ(mod.reelspeed, 1);
}

TEST_F(OptionsWindowTest, ANegativeReelSpeedIsLeftAloneOnClosing)
{
    // Only 0 is raised; a damaged negative speed is stored back as it was.
    storeSlot(2, {{"winroll", "1"},
                  {"reelspeed", "-3"},
                  {"amountinvested", "0"},
                  {"wager", "0"},
                  {"total", "0"},
                  {"bank", "0"},
                  {"games", "0"}});
    frmvantryoptions& w = open();
    clickOn(w.machine(2));
    pressCloseBox(w);
    EXPECT_EQ(fakes.settings.value("player2", "reelspeed"), "-3");
    EXPECT_EQ(mod.reelspeed, -3);
}

struct ClosingCase {
    const char* name;
    // clicks and saves are how many click sounds and eight-write saves this closing causes.
    void (*close)(frmvantryoptions&);
    std::size_t clicks, saves;
};

class OptionsClosingTest : public OptionsWindowTest, public ::testing::WithParamInterface<ClosingCase> {};

TEST_P(OptionsClosingTest, GivesTheCabinetBackAndUnloadsTheWindow)
{
    // Each closing enables and shows the cabinet, hides its cell boxes, withdraws DOUBLE UP, empties the name
    // box and unloads the window; the next Options creates it afresh.
    frmvantryoptions& w = open();
    QPointer<frmvantryoptions> opened = &w;
    // Text is left in the name box to show that closing empties it.
    QTest::keyClicks(w.player1, "half");
    // Cell boxes 1 to 15 are shown, so the closing can be seen hiding them.
    for (int i = 1; i <= 15; ++i)
        flasher(i)->show();
    pictureButton("doublebutton")->setEnabled(true);
    takePlayedSounds();
    GetParam().close(w);
    EXPECT_EQ(takePlayedSounds().size(), GetParam().clicks);
    // The opening's 8 writes plus 8 for each save the closing makes.
    EXPECT_EQ(fakes.settings.writes.size(), 8u + 8u * GetParam().saves);
    EXPECT_TRUE(window->isEnabled());
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(pictureButton("doublebutton")->isEnabled());
    for (int i = 1; i <= 15; ++i)
        EXPECT_FALSE(flasher(i)->isVisible());
    EXPECT_FALSE(opened->isVisible());
    EXPECT_TRUE(opened->player1->text().isEmpty());
    // The window is removed through a deferred delete, so the QPointer and options() go null only
    // after this runs.
    runDeferredDeletes();
    EXPECT_TRUE(opened.isNull());
    EXPECT_EQ(options(), nullptr);

    frmvantryoptions& again = open();
    EXPECT_TRUE(again.isVisible());
    // The new window starts with slot 1 checked and no screen size chosen, so nothing carries over
    // from the old one.
    EXPECT_TRUE(again.machine(1)->isChecked());
    EXPECT_FALSE(again.SSOption1->isChecked());
}

// O.K. gives 2 clicks and 2 saves, the close box 1 of each.
INSTANTIATE_TEST_SUITE_P(
    EveryWay, OptionsClosingTest,
    ::testing::Values(ClosingCase{"Ok", [](frmvantryoptions& w) { clickOn(w.btnokplayer); }, 2, 2},
                      ClosingCase{"CloseBox", [](frmvantryoptions& w) { pressCloseBox(w); }, 1, 1}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

// --- The Options menu

TEST_F(OptionsWindowTest, NothingHappensDuringAFreeSpinSeriesOrAnOpenGamble)
{
    // In a series or with the gamble panel open the menu does nothing at all, not even the click.
    pictureButton("doublebutton")->setEnabled(true);
    // A free-spin series is under way, so this trigger must do nothing.
    fields().FreeSpinsAwarded = 10;
    menuItem("mnuplayer")->trigger();
    fields().FreeSpinsAwarded = 0;
    // With the series over, the open gamble panel alone must block the second trigger.
    pictureBox("pandouble")->show();
    menuItem("mnuplayer")->trigger();
    EXPECT_EQ(options(), nullptr);
    EXPECT_TRUE(fakes.sound.played.empty());
    EXPECT_TRUE(window->isEnabled());
    EXPECT_TRUE(pictureButton("doublebutton")->isEnabled());
    // SetUp cleared the writes, so an empty list shows that neither trigger saved anything.
    EXPECT_TRUE(fakes.settings.writes.empty());
}

TEST_F(OptionsWindowTest, AWinsDoubleUpIsWithdrawnForGoodAndThePresentationRunsOn)
{
    // After a winning spin the window opens over a running presentation; once it closes, DOUBLE UP stays
    // withdrawn.
    mod.bank = 1000;
    // The winning stops enable DOUBLE UP and start the presentation timer.
    spin(1, stops::NinePairs);
    ASSERT_TRUE(pictureButton("doublebutton")->isEnabled());
    ASSERT_TRUE(timer("Timer1")->isEnabled());
    frmvantryoptions& w = open();
    EXPECT_FALSE(window->isEnabled());
    EXPECT_TRUE(timer("Timer1")->isEnabled());
    // LineTick changing after advancing 200 shows the presentation timer kept running while the
    // cabinet was disabled.
    const std::int16_t tick = fields().LineTick;
    advance(200);
    EXPECT_NE(fields().LineTick, tick);
    clickOn(w.btnokplayer);
    EXPECT_TRUE(window->isEnabled());
    EXPECT_FALSE(pictureButton("doublebutton")->isEnabled());
}

TEST_F(OptionsWindowTest, OptionsChosenDuringASpinOpensAfterIt)
{
    // A menu chosen while the reels run opens the window once the spin is over.
    mod.bank = 1000;
    std::optional<bool> openDuringSpin;
    // The hook runs while the spin sleeps. It triggers the menu only on the first sleep and
    // records whether the window appeared then.
    fakes.events.onSleep = [&](int) {
        if (!openDuringSpin) {
            menuItem("mnuplayer")->trigger();
            openDuringSpin = options() != nullptr;
        }
    };
    spin(1, stops::NoWin);
    fakes.events.onSleep = nullptr;
    // One event-loop pass lets the open that was put off during the spin run.
    runEventLoopOnce();
    ASSERT_TRUE(openDuringSpin.has_value());
    EXPECT_FALSE(*openDuringSpin);
    EXPECT_NE(options(), nullptr);
    EXPECT_FALSE(window->isEnabled());
}

} // namespace
