#include "platform/ini_settings_store.h"
#include "unprivileged_scope.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <optional>

#include <sys/stat.h>
#include <unistd.h>

namespace {

using platform::IniSettingsStore;

const QString application = QStringLiteral("vesk");
const QString section = QStringLiteral("player1");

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
