// Players' names in the options window's name box, kept in the real settings file: pasted text, names
// of any script, and the length rule in characters.

#include "cabinet_fixture.h"

#include "platform/ini_settings_store.h"
#include "platform/label.h"
#include "platform/option_button.h"
#include "platform/text_box.h"
#include "windows/frmvantryoptions.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QSettings>
#include <QTemporaryDir>
#include <QWindow>

#include <ostream>

namespace {

const QString Application = QStringLiteral("vesk");

class PlayerNamesTest : public CabinetFixture {
protected:
    void SetUp() override
    {
        window = std::make_unique<vantry>(fakes.services(store), mod);
        startGame();
        open();
        QTest::mouseClick(options()->machine(2), Qt::LeftButton);
    }
    // The window works on the store: it goes first.
    void TearDown() override { window.reset(); }

    void open() { menuItem("mnuplayer")->trigger(); }
    frmvantryoptions* options() const { return window->menus().optionsWindow(); }

    /// Slot 2's name as the file holds it, read by the game's store and by Qt's own reader alike.
    QString storedName() const
    {
        const QString ours = platform::IniSettingsStore(file).read(Application, QStringLiteral("player2"),
                                                                   QStringLiteral("currentplayer"));
        EXPECT_EQ(
            QSettings(file, QSettings::IniFormat).value(QStringLiteral("player2/currentplayer")).toString(),
            ours);
        return ours;
    }

    /// Where the options window and the main window show the current player's name.
    void expectShown(const QString& name) const
    {
        const frmvantryoptions& w = *options();
        EXPECT_EQ(w.machine(2)->text(), name.toUpper());
        EXPECT_EQ(w.Btndeletedetails->text(), "Delete Currentplayer  (" + name + ") Details");
        EXPECT_EQ(window->windowTitle(), "Current Player       " + name.toUpper());
    }

    void expectRefused(const char* message) const
    {
        ASSERT_EQ(fakes.messages.shown.size(), 1u);
        EXPECT_EQ(fakes.messages.shown[0].prompt, QString::fromLatin1(message));
        EXPECT_EQ(storedName(), QString());
        EXPECT_EQ(options()->machine(2)->text(), "Vacant");
    }

    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("vantry.ini"));
    platform::IniSettingsStore store{file};
};

struct PastedName {
    const char* name;
    const char* typedFirst;
    QString pasted;
    QString kept;
    const char* message; // nullptr: accepted
};

void PrintTo(const PastedName& pasted, std::ostream* out)
{
    *out << pasted.name;
}

class PastedNameTest : public PlayerNamesTest, public ::testing::WithParamInterface<PastedName> {};

TEST_P(PastedNameTest, EnterTakesTheFirstLineWithoutControlCharacters)
{
    // What is left of the pasted text after its first line break and its control characters is the name,
    // and the length rule judges it.
    const PastedName& c = GetParam();
    platform::TextBox* box = options()->player1;
    QTest::keyClicks(box, c.typedFirst);
    QGuiApplication::clipboard()->setText(c.pasted);
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_TRUE(box->text().isEmpty());
    if (c.message) {
        expectRefused(c.message);
        return;
    }
    EXPECT_TRUE(fakes.messages.shown.empty());
    EXPECT_EQ(QString::fromStdString(mod.currentplayer.str()), c.kept);
    EXPECT_EQ(storedName(), c.kept);
    EXPECT_EQ(options()->lblcurrentplayer->text(), "Current Player  " + c.kept.toUpper());
    expectShown(c.kept);
}

INSTANTIATE_TEST_SUITE_P(
    Pasted, PastedNameTest,
    ::testing::Values(
        PastedName{"TwoLines", "", QStringLiteral("Ann Lee\nSecond line"), QStringLiteral("Ann Lee"),
                   nullptr},
        PastedName{"CarriageReturnLineFeed", "", QStringLiteral("Ann Lee\r\nSecond\r\n"),
                   QStringLiteral("Ann Lee"), nullptr},
        PastedName{"ParagraphSeparator", "", QStringLiteral("Ann\u2029Lee"), QStringLiteral("Ann"), nullptr},
        PastedName{"AfterTypedText", "Kim", QStringLiteral(" Lee\rSmith"), QStringLiteral("Kim Lee"),
                   nullptr},
        PastedName{"ControlCharacters", "", QStringLiteral("\tA\u0001n\u001Bn\u007F\u0085 Lee\u009F"),
                   QStringLiteral("Ann Lee"), nullptr},
        PastedName{"TwelveLeftOfMore", "", QStringLiteral("Jo van\u0007 Dyke!\u0008\nand more"),
                   QStringLiteral("Jo van Dyke!"), nullptr},
        PastedName{"ThirteenLeft", "", QStringLiteral("Jo van Dyke!!\nx"), QString(), "Name Too Long"},
        PastedName{"NothingBeforeTheBreak", "", QStringLiteral("\r\nAnn"), QString(), "Nothing Entered"}),
    [](const auto& named) { return std::string(named.param.name); });

struct TypedName {
    const char* name;
    QString typed;
    const char* message; // nullptr: accepted
};

void PrintTo(const TypedName& typed, std::ostream* out)
{
    *out << typed.name;
}

class TypedNameTest : public PlayerNamesTest, public ::testing::WithParamInterface<TypedName> {};

TEST_P(TypedNameTest, IsKeptWholeAndCountedInCharacters)
{
    // A character beyond the basic plane counts as one and is stored whole: the next slot change and the
    // next opening show it as typed.
    const TypedName& c = GetParam();
    platform::TextBox* box = options()->player1;
    // One key per character, as a keyboard or an input method gives them.
    for (const char32_t character : c.typed.toUcs4())
        QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString::fromUcs4(&character, 1),
                            Qt::NoModifier);
    ASSERT_EQ(box->text(), c.typed);
    QTest::keyClick(box, Qt::Key_Return);
    if (c.message) {
        expectRefused(c.message);
        return;
    }
    EXPECT_EQ(storedName(), c.typed);

    QTest::mouseClick(options()->machine(1), Qt::LeftButton);
    QTest::mouseClick(options()->machine(2), Qt::LeftButton);
    EXPECT_EQ(QString::fromStdString(mod.currentplayer.str()), c.typed);
    expectShown(c.typed);

    options()->windowHandle()->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    open();
    EXPECT_EQ(options()->machine(2)->text(), c.typed.toUpper());
}

INSTANTIATE_TEST_SUITE_P(
    Typed, TypedNameTest,
    ::testing::Values(TypedName{"Emoji", QStringLiteral("Ann\U0001F600"), nullptr},
                      TypedName{"MathematicalLetters", QStringLiteral("\U0001D400\U0001D401 Lee"), nullptr},
                      TypedName{"CombiningMarks", QStringLiteral("Zoe\u0308 Ame\u0301lie"), nullptr},
                      TypedName{"Hebrew", QStringLiteral("\u05E9\u05E8\u05D4 \u05DC\u05D9"), nullptr},
                      TypedName{"ArabicAndLatin", QStringLiteral("\u0633\u0627\u0631\u0629 Lee"), nullptr},
                      TypedName{"SignsOfTheFile", QStringLiteral("\"A;b=c#\\d\" "), nullptr},
                      TypedName{"TwelveEmoji", QStringLiteral("\U0001F600").repeated(12), nullptr},
                      TypedName{"ThirteenEmoji", QStringLiteral("\U0001F600").repeated(13), "Name Too Long"}),
    [](const auto& named) { return std::string(named.param.name); });

} // namespace
