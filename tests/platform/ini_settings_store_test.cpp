#include "platform/ini_settings_store.h"
#include "unprivileged_scope.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QStandardPaths>
#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <optional>
#include <ostream>

#include <sys/stat.h>
#include <unistd.h>

namespace {

using platform::IniSettingsStore;

const QString application = QStringLiteral("vesk");
const QString section = QStringLiteral("player1");
const QString nameKey = QStringLiteral("currentplayer");

/// The player's name as a new store on the file reads it.
QString nameReadByStore(const QString& file)
{
    return IniSettingsStore(file).read(application, section, nameKey);
}

/// The player's name as Qt's own INI reader reads it.
QString nameReadByQt(const QString& file)
{
    return QSettings(file, QSettings::IniFormat).value(section + QLatin1Char('/') + nameKey).toString();
}

class IniSettingsStoreTest : public ::testing::Test {
protected:
    QString path(const QString& name) const { return folder.filePath(name); }
    void writeFile(const QString& name, const QByteArray& content) const
    {
        QFile file(path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }

    QTemporaryDir folder;
};

struct RoundTrip {
    const char* key;
    const char* value;
};

// Values of every shape a player's name or a number can take read back exactly as written, also
// through a second store on the same file.
TEST_F(IniSettingsStoreTest, ValuesReadBackUnchanged)
{
    constexpr RoundTrip values[] = {
        {"bank", "-5"},
        {"total", "99999999999"},
        {"currentplayer", "Mary Ann O'Neil, Jr."},
        {"name with blanks", "  leading and trailing blanks  "},
        {"quotes", "say \"hello\" \\ back\\slash"},
        {"comment", ";not a comment # nor this"},
        {"equals", "a=b"},
        {"brackets", "[player2]"},
        {"variant", "@Variant(junk)"},
        {"list", "one,two, three"},
        {"tab", "tab\there"},
        {"unicode", "J\xc3\xbcrgen \xe2\x82\xac"},
        {"empty", ""},
    };
    IniSettingsStore store(path(QStringLiteral("vantry.ini")));
    for (const RoundTrip& entry : values)
        ASSERT_TRUE(
            store.write(application, section, QString::fromUtf8(entry.key), QString::fromUtf8(entry.value)));

    IniSettingsStore reopened(path(QStringLiteral("vantry.ini")));
    for (const RoundTrip& entry : values) {
        EXPECT_EQ(store.read(application, section, QString::fromUtf8(entry.key)),
                  QString::fromUtf8(entry.value))
            << entry.key;
        EXPECT_EQ(reopened.read(application, section, QString::fromUtf8(entry.key)),
                  QString::fromUtf8(entry.value))
            << entry.key;
    }
}

struct StoredName {
    const char* name;
    QString text;
};

void PrintTo(const StoredName& stored, std::ostream* out)
{
    *out << stored.name;
}

/// Names of every script and sign a player may type, each in a file of its own (Qt's reader keeps what it
/// read of a file for the whole process).
class StoredNameTest : public IniSettingsStoreTest, public ::testing::WithParamInterface<StoredName> {
protected:
    const QString file = path(QStringLiteral("vantry.ini"));
};

// The store writes a name so that it and Qt's own INI reader both read back the very same text, and the key
// after it is still there.
TEST_P(StoredNameTest, ReadsBackUnchangedHereAndThroughQSettings)
{
    const QString& name = GetParam().text;
    IniSettingsStore store(file);
    ASSERT_TRUE(store.writeSection(application, section, {{nameKey, name}, {QStringLiteral("bank"), "5"}}));

    EXPECT_EQ(store.read(application, section, nameKey), name);
    EXPECT_EQ(nameReadByStore(file), name);
    QSettings qt(file, QSettings::IniFormat);
    EXPECT_EQ(qt.status(), QSettings::NoError);
    EXPECT_EQ(qt.value(QStringLiteral("player1/currentplayer")).toString(), name);
    EXPECT_EQ(qt.value(QStringLiteral("player1/bank")).toString(), QStringLiteral("5"));
}

// A name that Qt wrote reads back the same through our store.
TEST_P(StoredNameTest, WrittenByQSettingsReadsBackUnchanged)
{
    const QString& name = GetParam().text;
    {
        QSettings qt(file, QSettings::IniFormat);
        qt.setValue(QStringLiteral("player1/currentplayer"), name);
        qt.sync();
        ASSERT_EQ(qt.status(), QSettings::NoError);
    }
    EXPECT_EQ(nameReadByStore(file), name);
}

INSTANTIATE_TEST_SUITE_P(
    Names, StoredNameTest,
    ::testing::Values(StoredName{"Emoji", QStringLiteral("Ann\U0001F600")},
                      StoredName{"EmojiOnly", QStringLiteral("\U0001F600\U0001F3B0")},
                      StoredName{"MathematicalLetters", QStringLiteral("\U0001D400\U0001D401c")},
                      StoredName{"CombiningMarks", QStringLiteral("Zoe\u0308 Ame\u0301lie")},
                      StoredName{"Hebrew", QStringLiteral("\u05E9\u05E8\u05D4")},
                      StoredName{"ArabicAndLatin", QStringLiteral("\u0633\u0627\u0631\u0629 Lee")},
                      StoredName{"Quotes", QStringLiteral("\"Ann\" 'Lee'")},
                      StoredName{"Semicolon", QStringLiteral("Ann;Lee")},
                      StoredName{"Equals", QStringLiteral("=Ann=")},
                      StoredName{"Hash", QStringLiteral("#1 Ann")},
                      StoredName{"Backslashes", QStringLiteral("\\x41\\Ann\\")},
                      StoredName{"LeadingAndTrailingBlanks", QStringLiteral("  Ann Lee  ")},
                      StoredName{"BlanksOnly", QStringLiteral("   ")},
                      StoredName{"Comma", QStringLiteral("Lee, Ann")},
                      StoredName{"At", QStringLiteral("@Ann")},
                      // Escapes among runs of plain text, many times over.
                      StoredName{"LongWithEscapesThroughout",
                                 QStringLiteral("Zo\u00EB \"Lee\"\tb\U0001F600\\x41; ").repeated(10'000)}),
    [](const auto& named) { return std::string(named.param.name); });

// Half of a surrogate pair, which has no UTF-8 form, still reads back as it was written.
TEST_F(IniSettingsStoreTest, HalvesOfSurrogatePairsReadBackUnchanged)
{
    const QString texts[] = {QStringLiteral("Ann") + QChar(0xD83D), QChar(0xDE00) + QStringLiteral("Ann"),
                             QStringLiteral("A") + QChar(0xD83D) + QStringLiteral("1b")};
    int n = 0;
    for (const QString& text : texts) {
        const QString file = path(QStringLiteral("half-%1.ini").arg(++n));
        ASSERT_TRUE(IniSettingsStore(file).write(application, section, nameKey, text));
        EXPECT_EQ(nameReadByStore(file), text) << n;
        EXPECT_EQ(nameReadByQt(file), text) << n;
    }
}

// Names kept by earlier versions of the game or by Qt read as they always did, here as through Qt's reader.
TEST_F(IniSettingsStoreTest, NamesOfEarlierWritersReadAsBefore)
{
    struct StoredLine {
        const char* name;
        QByteArray value;
        QString text;
    };
    const StoredLine lines[] = {
        {"PairWrittenAsTwoUnknowns", "Ann??", QStringLiteral("Ann??")},
        {"PairAsEscapes", "Ann\\xd83d\\xde00", QStringLiteral("Ann\U0001F600")},
        {"LatinAsEscape", "J\\xfcrgen", QStringLiteral("J\u00FCrgen")},
        {"Utf8", "J\xc3\xbcrgen \xf0\x9f\x98\x80", QStringLiteral("J\u00FCrgen \U0001F600")},
        {"Quoted", "\"  Lee, Ann  \"", QStringLiteral("  Lee, Ann  ")},
        {"ControlBeforeHexDigit", "tab\\x9\\x62", QStringLiteral("tab\tb")},
    };
    for (const StoredLine& line : lines) {
        const QString fileName = QString::fromLatin1(line.name) + QStringLiteral(".ini");
        writeFile(fileName, "[player1]\ncurrentplayer=" + line.value + "\nbank=5\n");
        EXPECT_EQ(nameReadByStore(path(fileName)), line.text) << line.name;
        EXPECT_EQ(nameReadByQt(path(fileName)), line.text) << line.name;
    }
}

// A key, a section or a whole file that was never written reads as empty text.
TEST_F(IniSettingsStoreTest, MissingValuesReadEmpty)
{
    IniSettingsStore missingFile(path(QStringLiteral("never-written.ini")));
    EXPECT_EQ(missingFile.read(application, section, QStringLiteral("bank")), QString());

    IniSettingsStore store(path(QStringLiteral("vantry.ini")));
    ASSERT_TRUE(store.write(application, section, QStringLiteral("bank"), QStringLiteral("100")));
    EXPECT_EQ(store.read(application, section, QStringLiteral("games")), QString());
    EXPECT_EQ(store.read(application, QStringLiteral("player2"), QStringLiteral("bank")), QString());
}

// A file with lines of garbage still gives its good keys, and a write to it succeeds and keeps them.
TEST_F(IniSettingsStoreTest, DamagedFileKeepsItsGoodKeys)
{
    const QByteArray damaged = QByteArray("[player1]\n"
                                          "bank=100\n"
                                          "garbage line without an equals sign\n"
                                          "\x01\x02\x80\xff\xfe binary junk\n") +
                               QByteArray("zz\0zz\n", 6) +
                               QByteArray("currentplayer=Joe\n"
                                          "[player2]\n"
                                          "bank=7\n");
    writeFile(QStringLiteral("vantry.ini"), damaged);
    IniSettingsStore store(path(QStringLiteral("vantry.ini")));
    EXPECT_EQ(store.read(application, section, QStringLiteral("bank")), QStringLiteral("100"));
    EXPECT_EQ(store.read(application, section, QStringLiteral("currentplayer")), QStringLiteral("Joe"));
    EXPECT_EQ(store.read(application, QStringLiteral("player2"), QStringLiteral("bank")),
              QStringLiteral("7"));

    // A write that is the first to open the damaged file, as when the game saves before it ever loaded.
    writeFile(QStringLiteral("also-damaged.ini"), damaged);
    IniSettingsStore writtenFirst(path(QStringLiteral("also-damaged.ini")));
    EXPECT_TRUE(writtenFirst.write(application, section, QStringLiteral("games"), QStringLiteral("3")));
    EXPECT_EQ(writtenFirst.read(application, section, QStringLiteral("games")), QStringLiteral("3"));
    EXPECT_EQ(writtenFirst.read(application, section, QStringLiteral("bank")), QStringLiteral("100"));
    EXPECT_EQ(writtenFirst.read(application, QStringLiteral("player2"), QStringLiteral("bank")),
              QStringLiteral("7"));
}

// A write into a folder that cannot be created returns false and leaves nothing behind.
TEST_F(IniSettingsStoreTest, WriteWhereNoFolderCanBeMadeFails)
{
    writeFile(QStringLiteral("a-file"), "not a folder");
    const QString unreachable = path(QStringLiteral("a-file/vesk/vantry.ini"));
    IniSettingsStore store(unreachable);

    EXPECT_FALSE(store.write(application, section, QStringLiteral("bank"), QStringLiteral("5")));
    EXPECT_EQ(store.read(application, section, QStringLiteral("bank")), QString());
    EXPECT_FALSE(QFile::exists(unreachable));
}

// A write into a read-only folder returns false, and the stored values, changed or new, read as before.
TEST_F(IniSettingsStoreTest, WriteToReadOnlyFolderChangesNothing)
{
    const QString settingsFolder = path(QStringLiteral("vesk"));
    ASSERT_TRUE(QDir().mkpath(settingsFolder));
    const QString file = settingsFolder + QStringLiteral("/vantry.ini");
    IniSettingsStore store(file);
    ASSERT_TRUE(store.write(application, section, QStringLiteral("bank"), QStringLiteral("100")));
    ASSERT_EQ(::chmod(QFile::encodeName(folder.path()).constData(), 0755), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(settingsFolder).constData(), 0555), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(file).constData(), 0444), 0);

    {
        UnprivilegedScope unprivileged;
        EXPECT_FALSE(store.write(application, section, QStringLiteral("bank"), QStringLiteral("5")));
        EXPECT_FALSE(store.write(application, section, QStringLiteral("games"), QStringLiteral("1")));
        EXPECT_EQ(store.read(application, section, QStringLiteral("bank")), QStringLiteral("100"));
        EXPECT_EQ(store.read(application, section, QStringLiteral("games")), QString());
    }
    ::chmod(QFile::encodeName(settingsFolder).constData(), 0755);
}

// By default each application keeps its values in <user config folder>/<application>/vantry.ini.
TEST(IniSettingsStoreDefault, KeepsEachApplicationInItsConfigFolder)
{
    QStandardPaths::setTestModeEnabled(true);
    const QString configFolder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    const QString expected = configFolder + QStringLiteral("/vesk-test/vantry.ini");
    IniSettingsStore store;

    EXPECT_EQ(store.filePath(QStringLiteral("vesk-test")), expected);
    EXPECT_TRUE(
        store.write(QStringLiteral("vesk-test"), section, QStringLiteral("bank"), QStringLiteral("12")));
    EXPECT_TRUE(QFile::exists(expected));
    EXPECT_EQ(IniSettingsStore(expected).read(QString(), section, QStringLiteral("bank")),
              QStringLiteral("12"));

    QDir(configFolder + QStringLiteral("/vesk-test")).removeRecursively();
    QStandardPaths::setTestModeEnabled(false);
}

} // namespace
