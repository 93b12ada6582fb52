// A player's name shows as it was typed or stored wherever the game shows it, although it holds what Qt
// reads as markup in a caption: a button's accelerator mark "&", a label's rich text, a window title's
// placeholder "[*]". The settings file keeps the name unchanged.

#include "cabinet_fixture.h"
#include "drawn_text.h"
#include "support/window_closing.h"

#include "platform/ini_settings_store.h"
#include "platform/label.h"
#include "platform/option_button.h"
#include "platform/picture_button.h"
#include "platform/text_box.h"
#include "windows/frmvantryoptions.h"

#include <QTemporaryDir>
#include <QWindow>

#include <ostream>
#include <vector>

namespace {

const QString Application = QStringLiteral("vesk");

struct LiteralName {
    const char* name;
    QString given; ///< as typed or stored
    QString shown; ///< as the windows show it, before the capitals of the slots and the label
};

void PrintTo(const LiteralName& name, std::ostream* out)
{
    *out << name.name;
}

/// Names a player can type (at most 12 characters), each shown whole.
const std::vector<LiteralName> TypeableNames = {
    {"Ampersand", QStringLiteral("Tom&Jerry"), QStringLiteral("Tom&Jerry")},
    {"TwoAmpersands", QStringLiteral("&&"), QStringLiteral("&&")},
    {"TrailingAmpersand", QStringLiteral("Ann&"), QStringLiteral("Ann&")},
    {"BoldMarkup", QStringLiteral("<b>x</b>"), QStringLiteral("<b>x</b>")},
    {"ModifiedMark", QStringLiteral("Jo[*]"), QStringLiteral("Jo[*]")},
    {"TwoModifiedMarks", QStringLiteral("[*][*]"), QStringLiteral("[*][*]")},
};

/// Names of a hand-edited file whose cut to the 64 characters shown falls among the marks: the name is
/// cut before anything in it is escaped, or the escaped marks would count towards the 64.
std::vector<LiteralName> storedNames()
{
    std::vector<LiteralName> names = TypeableNames;
    names.push_back({"AmpersandsAtTheCut", QString(62, 'a') + "&&&&", QString(62, 'a') + "&&"});
    names.push_back({"ModifiedMarkAtTheCut", QString(61, 'a') + "[*]tail", QString(61, 'a') + "[*]"});
    return names;
}

/// The main window and the options window on a real settings file.
class LiteralNameTest : public CabinetFixture, public ::testing::WithParamInterface<LiteralName> {
protected:
    // The window is made by `start`, once the file holds what the test stores.
    void SetUp() override {}
    // The window works on the store: it goes first.
    void TearDown() override { window.reset(); }

    void start()
    {
        window = std::make_unique<vantry>(fakes.services(store), mod);
        startGame();
    }
    void openOptions() { menuItem("mnuplayer")->trigger(); }
    frmvantryoptions& options() const { return *window->menus().optionsWindow(); }

    QString storedName(const char* section) const
    {
        return store.read(Application, QLatin1String(section), QStringLiteral("currentplayer"));
    }

    /// The main window's title as the desktop gets it.
    QString titleShown() const { return window->windowHandle()->title(); }

    /// A button draws `text` with no character underlined as its accelerator, and has no accelerator key.
    static void expectButtonShows(QAbstractButton& button, const QString& text)
    {
        SCOPED_TRACE(button.objectName().toStdString());
        const DrawnText drawn = drawnText(button);
        EXPECT_EQ(drawn.text.toStdString(), text.toStdString());
        EXPECT_FALSE(drawn.marked);
        EXPECT_TRUE(button.shortcut().isEmpty()) << button.shortcut().toString().toStdString();
    }

    static void expectLabelShows(platform::Label& label, const QString& text)
    {
        SCOPED_TRACE(label.objectName().toStdString());
        const DrawnText drawn = drawnText(label);
        EXPECT_EQ(drawn.text.toStdString(), text.toStdString());
        EXPECT_FALSE(drawn.marked);
    }

    /// Every place that shows the current player's name while the options window is open: the player's
    /// slot, the delete button, the current player's label and the main window's title.
    void expectShown(int slot, const QString& labelHeading) const
    {
        const QString& shown = GetParam().shown;
        const QString NAME = shown.toUpper();
        frmvantryoptions& w = options();
        expectButtonShows(*w.machine(slot), NAME);
        expectButtonShows(*w.Btndeletedetails, "Delete Currentplayer  (" + shown + ") Details");
        expectLabelShows(*w.lblcurrentplayer, labelHeading + NAME);
        EXPECT_EQ(titleShown().toStdString(), ("Current Player       " + NAME).toStdString());
    }

    QTemporaryDir folder;
    mutable platform::IniSettingsStore store{folder.filePath(QStringLiteral("vantry.ini"))};
};

class StoredLiteralNameTest : public LiteralNameTest {};

TEST_P(StoredLiteralNameTest, ShowsAsStoredAndTheFileKeepsIt)
{
    // Slots 1 and 3 hold the name; the game starts on slot 1, the options window captions slot 3 from the
    // file, and choosing slot 3 loads its record.
    const LiteralName& c = GetParam();
    for (const QString& section : {QStringLiteral("player1"), QStringLiteral("player3")})
        ASSERT_TRUE(store.writeSection(
            Application, section,
            {{QStringLiteral("bank"), QStringLiteral("300")}, {QStringLiteral("currentplayer"), c.given}}));
    const auto expectStoredUnchanged = [&] {
        EXPECT_EQ(storedName("player1").toStdString(), c.given.toStdString());
        EXPECT_EQ(storedName("player3").toStdString(), c.given.toStdString());
        EXPECT_EQ(mod.currentplayer.str(), c.given.toStdString());
    };
    start();
    EXPECT_EQ(titleShown().toStdString(), ("Current Player       " + c.shown).toStdString());

    openOptions();
    expectButtonShows(*options().machine(3), c.shown.toUpper());
    expectShown(1, QStringLiteral("Current Player    "));
    expectStoredUnchanged();

    QTest::mouseClick(options().machine(3), Qt::LeftButton);
    expectShown(3, QStringLiteral("Current Player    "));
    expectStoredUnchanged();

    QTest::mouseClick(options().btnokplayer, Qt::LeftButton);
    menuItem("mnuexit")->trigger();
    EXPECT_EQ(fakes.programEnd.ends, 1);
    expectStoredUnchanged();
}

INSTANTIATE_TEST_SUITE_P(Names, StoredLiteralNameTest, ::testing::ValuesIn(storedNames()),
                         [](const auto& named) { return std::string(named.param.name); });

class TypedLiteralNameTest : public LiteralNameTest {};

TEST_P(TypedLiteralNameTest, ShowsAsTypedAndTheFileKeepsIt)
{
    // Typed into slot 2's name box, then shown again when slot 2 is chosen anew and when the window opens.
    const LiteralName& c = GetParam();
    const auto expectStoredUnchanged = [&] {
        EXPECT_EQ(storedName("player2").toStdString(), c.given.toStdString());
        EXPECT_EQ(mod.currentplayer.str(), c.given.toStdString());
    };
    start();
    openOptions();
    QTest::mouseClick(options().machine(2), Qt::LeftButton);
    platform::TextBox* box = options().player1;
    for (const QChar character : c.given)
        QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(character), Qt::NoModifier);
    ASSERT_EQ(box->text().toStdString(), c.given.toStdString());
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_TRUE(fakes.messages.shown.empty());
    expectStoredUnchanged();
    expectShown(2, QStringLiteral("Current Player  "));

    QTest::mouseClick(options().machine(1), Qt::LeftButton);
    QTest::mouseClick(options().machine(2), Qt::LeftButton);
    expectShown(2, QStringLiteral("Current Player    "));
    expectStoredUnchanged();

    QTest::mouseClick(options().btnokplayer, Qt::LeftButton);
    runDeferredDeletes();
    openOptions();
    expectShown(2, QStringLiteral("Current Player    "));
    expectStoredUnchanged();
}

INSTANTIATE_TEST_SUITE_P(Names, TypedLiteralNameTest, ::testing::ValuesIn(TypeableNames),
                         [](const auto& named) { return std::string(named.param.name); });

} // namespace
