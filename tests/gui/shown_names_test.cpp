// How much of a stored player's name the windows show: at most 64 characters, cut between two
// characters, while the settings file keeps the whole name through every save.

#include "cabinet_fixture.h"

#include "platform/ini_settings_store.h"
#include "platform/label.h"
#include "platform/option_button.h"
#include "platform/picture_button.h"
#include "windows/frmvantryoptions.h"

#include <QTemporaryDir>

#include <ostream>

namespace {

const QString Application = QStringLiteral("vesk");

struct StoredName {
    const char* name;
    QString stored;
    QString shown; ///< as stored, before the capitals of the slots and the labels
};

void PrintTo(const StoredName& stored, std::ostream* out)
{
    *out << stored.name;
}

/// Slots 1 and 3 hold the name in a real settings file; the game starts on slot 1.
class ShownNameTest : public CabinetFixture, public ::testing::WithParamInterface<StoredName> {
protected:
    void SetUp() override
    {
        for (const QString& section : {QStringLiteral("player1"), QStringLiteral("player3")})
            ASSERT_TRUE(store.writeSection(Application, section,
                                           {{QStringLiteral("bank"), QStringLiteral("300")},
                                            {QStringLiteral("currentplayer"), GetParam().stored}}));
        window = std::make_unique<vantry>(fakes.services(store), mod);
        startGame();
    }
    // The window works on the store: it goes first.
    void TearDown() override { window.reset(); }

    frmvantryoptions* options() const { return window->menus().optionsWindow(); }

    QString storedName(const char* section) const
    {
        return store.read(Application, QLatin1String(section), QStringLiteral("currentplayer"));
    }

    void expectStoredUnchanged() const
    {
        // Compared as a flag: a failure would print two names of millions of characters.
        EXPECT_TRUE(storedName("player1") == GetParam().stored);
        EXPECT_TRUE(storedName("player3") == GetParam().stored);
        EXPECT_TRUE(QString::fromStdString(mod.currentplayer.str()) == GetParam().stored);
    }

    QTemporaryDir folder;
    mutable platform::IniSettingsStore store{folder.filePath(QStringLiteral("vantry.ini"))};
};

TEST_P(ShownNameTest, CaptionsShowTheStartAndTheFileKeepsTheWholeName)
{
    const StoredName& c = GetParam();
    const QString NAME = c.shown.toUpper();
    EXPECT_EQ(window->windowTitle(), "Current Player       " + c.shown);

    menuItem("mnuplayer")->trigger();
    const frmvantryoptions& w = *options();
    const QString slotCaption = c.stored.isEmpty() ? QStringLiteral("Vacant") : NAME;
    EXPECT_EQ(w.machine(1)->text(), slotCaption);
    EXPECT_EQ(w.machine(3)->text(), slotCaption);
    EXPECT_EQ(w.machine(2)->text(), "Vacant");
    EXPECT_EQ(w.Btndeletedetails->text(), "Delete Currentplayer  (" + c.shown + ") Details");
    EXPECT_EQ(w.lblcurrentplayer->text(), "Current Player    " + NAME);
    EXPECT_EQ(window->windowTitle(), "Current Player       " + NAME);
    expectStoredUnchanged();

    QTest::mouseClick(w.btnokplayer, Qt::LeftButton);
    EXPECT_FALSE(w.isVisible());
    expectStoredUnchanged();

    menuItem("mnuexit")->trigger();
    EXPECT_EQ(fakes.programEnd.ends, 1);
    expectStoredUnchanged();
}

const QString Emoji = QStringLiteral("\U0001F600");

INSTANTIATE_TEST_SUITE_P(
    Names, ShownNameTest,
    ::testing::Values(StoredName{"Empty", QString(), QString()},
                      StoredName{"Typed", QStringLiteral("Ann Lee"), QStringLiteral("Ann Lee")},
                      StoredName{"AtTheBound", QStringLiteral("Ann Lee ").repeated(8),
                                 QStringLiteral("Ann Lee ").repeated(8)},
                      StoredName{"OneOver", QStringLiteral("Ann Lee ").repeated(8) + 'X',
                                 QStringLiteral("Ann Lee ").repeated(8)},
                      // Two bytes each in the file: a cut by bytes would halve the last one shown.
                      StoredName{"TwoByteCharacters", 'a' + QStringLiteral("\u00E9").repeated(80),
                                 'a' + QStringLiteral("\u00E9").repeated(63)},
                      // A surrogate pair each: a cut by UTF-16 units would halve the 64th character.
                      StoredName{"SurrogatePairAtTheCut", QString(63, 'a') + Emoji.repeated(3),
                                 QString(63, 'a') + Emoji},
                      StoredName{"TwoMillionCharacters", QStringLiteral("Zo\u00EB ").repeated(500'000),
                                 QStringLiteral("Zo\u00EB ").repeated(16)}),
    [](const auto& named) { return std::string(named.param.name); });

} // namespace
