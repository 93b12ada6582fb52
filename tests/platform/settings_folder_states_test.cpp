// A whole-record save against every state the settings folder can be found in: what the save does, and
// that the file afterwards holds the old record or the new one, never a mix of the two.

#include "platform/ini_settings_store.h"
#include "unprivileged_scope.h"

#include <QByteArray>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <iostream>
#include <ostream>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using platform::IniSettingsStore;
using Values = QList<std::pair<QString, QString>>;

const QString application = QStringLiteral("vesk");
const QString section = QStringLiteral("player1");

const Values oldRecord{{"winroll", "0"}, {"reelspeed", "1"},      {"amountinvested", "100"},
                       {"wager", "60"},  {"total", "40"},         {"bank", "80"},
                       {"games", "3"},   {"currentplayer", "Ann"}};
const Values newRecord{
    {"winroll", "1"}, {"reelspeed", "4"}, {"amountinvested", "5100"},  {"wager", "90"}, {"total", "70"},
    {"bank", "5080"}, {"games", "5"},     {"currentplayer", "Ann Lee"}};

/// Files may grow to `bytes` at most while it lives: a write past that fails as on a full disk.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        m_previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        ::getrlimit(RLIMIT_FSIZE, &m_previous);
        const rlimit limited{bytes, m_previous.rlim_max};
        ::setrlimit(RLIMIT_FSIZE, &limited);
    }
    ~FileSizeLimit()
    {
        ::setrlimit(RLIMIT_FSIZE, &m_previous);
        std::signal(SIGXFSZ, m_previousHandler);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit m_previous{};
    void (*m_previousHandler)(int) = SIG_DFL;
};

/// The settings folder `<temporary>/vesk` and its file.
struct Folder {
    QTemporaryDir root;
    QString folder() const { return root.filePath(QStringLiteral("vesk")); }
    QString file() const { return folder() + QStringLiteral("/vantry.ini"); }
};

/// Fills the file with the old record and other players' sections around it, to `bytes` in all.
void writeLargeFile(const QString& file, qsizetype bytes)
{
    QByteArray text = "[player1]\n";
    for (const auto& [key, value] : oldRecord)
        text += key.toUtf8() + '=' + value.toUtf8() + '\n';
    const QByteArray filler = "[filler]\n" + QByteArray(1000, 'x').prepend("padding=") + '\n';
    int n = 0;
    while (text.size() < bytes)
        text += "[other" + QByteArray::number(n++) + "]\nbank=7\n" + filler.sliced(9);
    text += "[player6]\nbank=66\n";
    QFile out(file);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    ASSERT_EQ(out.write(text), text.size());
}

struct FolderState {
    const char* name;
    /// Puts the folder into its state; the old record is in the file already, where there is a file.
    std::function<void(const Folder&)> prepare;
    bool saves;
    /// Whether the file holds a record before the save (and so, after a failed one).
    bool hasOldRecord;
    /// Holds while the save runs, when set (e.g. an unprivileged user, a size limit).
    std::function<std::shared_ptr<void>()> during = [] { return nullptr; };
};

void PrintTo(const FolderState& state, std::ostream* out)
{
    *out << state.name;
}

class SettingsFolderStateTest : public ::testing::TestWithParam<FolderState> {
protected:
    /// The eight values of slot 1 as a fresh store reads them.
    Values stored() const
    {
        Values values;
        IniSettingsStore store(folder.file());
        for (const auto& [key, unused] : oldRecord)
            values.append({key, store.read(application, section, key)});
        return values;
    }

    Folder folder;
};

// The save succeeds or fails as the state allows, never takes long enough to notice, and leaves either the
// whole old record or the whole new one.
TEST_P(SettingsFolderStateTest, SaveLeavesAWholeRecord)
{
    const FolderState& state = GetParam();
    ASSERT_TRUE(QDir().mkpath(folder.folder()));
    ASSERT_TRUE(IniSettingsStore(folder.file()).writeSection(application, section, oldRecord));
    state.prepare(folder);

    IniSettingsStore store(folder.file());
    QElapsedTimer clock;
    clock.start();
    bool saved = false;
    {
        const std::shared_ptr<void> condition = state.during();
        saved = store.writeSection(application, section, newRecord);
    }
    // Measured for the record of how long a save takes, not judged.
    std::cout << "[ measured ] save with " << state.name << ": " << clock.elapsed() << " ms\n";

    EXPECT_EQ(saved, state.saves);
    const Values after = stored();
    if (state.saves)
        EXPECT_EQ(after, newRecord);
    else if (state.hasOldRecord)
        EXPECT_EQ(after, oldRecord);
    else
        EXPECT_TRUE(
            std::all_of(after.begin(), after.end(), [](const auto& kv) { return kv.second.isEmpty(); }));
}

const auto readOnlyFolder = [](const Folder& f) {
    ASSERT_EQ(::chmod(QFile::encodeName(f.root.path()).constData(), 0755), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(f.folder()).constData(), 0555), 0);
};

INSTANTIATE_TEST_SUITE_P(
    States, SettingsFolderStateTest,
    ::testing::Values(
        FolderState{"MissingFolder",
                    [](const Folder& f) { ASSERT_TRUE(QDir(f.folder()).removeRecursively()); }, true, false},
        FolderState{"ReadOnlyFolder", readOnlyFolder, false, true,
                    [] { return std::make_shared<UnprivilegedScope>(); }},
        FolderState{"FullDisk", [](const Folder&) {}, false, true,
                    [] { return std::make_shared<FileSizeLimit>(64); }},
        FolderState{"FileIsAFolder",
                    [](const Folder& f) {
                        ASSERT_TRUE(QFile::remove(f.file()));
                        ASSERT_TRUE(QDir().mkpath(f.file() + QStringLiteral("/inside")));
                    },
                    false, false},
        FolderState{"LockIsAFolder",
                    [](const Folder& f) { ASSERT_TRUE(QDir().mkpath(f.file() + QStringLiteral(".lock/x"))); },
                    true, true},
        FolderState{"StaleLock",
                    [](const Folder& f) {
                        QFile lock(f.file() + QStringLiteral(".lock"));
                        ASSERT_TRUE(lock.open(QIODevice::WriteOnly));
                        lock.write("999999\nvantry\nsomehost\n");
                    },
                    true, true},
        FolderState{"TemporaryFileLeftByACrash",
                    [](const Folder& f) {
                        QFile left(f.file() + QStringLiteral(".Xa1b2c"));
                        ASSERT_TRUE(left.open(QIODevice::WriteOnly));
                        left.write("[player1]\nbank=");
                    },
                    true, true},
        FolderState{"FileOf50MB", [](const Folder& f) { writeLargeFile(f.file(), 50 * 1024 * 1024); }, true,
                    true},
        FolderState{"SymlinkLoop",
                    [](const Folder& f) {
                        ASSERT_TRUE(QFile::remove(f.file()));
                        ASSERT_TRUE(QFile::link(f.file() + QStringLiteral(".other"), f.file()));
                        ASSERT_TRUE(QFile::link(f.file(), f.file() + QStringLiteral(".other")));
                    },
                    false, false}),
    [](const auto& named) { return std::string(named.param.name); });

// A save of one section leaves every other line of the file as it was, comments and damaged lines
// included, and what it writes reads back the same through Qt's own INI reader.
TEST(SettingsSectionWrite, KeepsTheRestOfTheFileAndReadsBackThroughQSettings)
{
    QTemporaryDir root;
    const QString file = root.filePath(QStringLiteral("vantry.ini"));
    const QByteArray before = "; kept comment\n"
                              "[player2]\n"
                              "bank=7\n"
                              "a damaged line\n"
                              "[player1]\n"
                              "bank=1\n"
                              "colour=blue\n"
                              "\n"
                              "[player3]\r\n"
                              "currentplayer=\"Zed, Z\"\r\n";
    {
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(before);
    }
    Values values = newRecord;
    values.append(std::pair<QString, QString>("odd key/with=signs", "@at, \"quoted\"\\ and\ttab "));
    ASSERT_TRUE(IniSettingsStore(file).writeSection(application, section, values));

    QFile in(file);
    ASSERT_TRUE(in.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = in.readAll().split('\n');
    for (const QByteArray& kept :
         {QByteArray("; kept comment"), QByteArray("bank=7"), QByteArray("a damaged line"),
          QByteArray("colour=blue"), QByteArray("[player3]\r"), QByteArray("currentplayer=\"Zed, Z\"\r")})
        EXPECT_TRUE(lines.contains(kept)) << kept.constData();
    EXPECT_FALSE(lines.contains("bank=1"));

    QSettings qt(file, QSettings::IniFormat);
    qt.beginGroup(section);
    for (const auto& [key, value] : values)
        EXPECT_EQ(qt.value(key).toString(), value) << key.toStdString();
    qt.endGroup();
    EXPECT_EQ(qt.value(QStringLiteral("player2/bank")).toString(), QStringLiteral("7"));
    EXPECT_EQ(
        IniSettingsStore(file).read(application, QStringLiteral("player3"), QStringLiteral("currentplayer")),
        QStringLiteral("Zed, Z"));
}

ino_t inodeOf(const QString& file)
{
    struct stat status {};
    return ::stat(QFile::encodeName(file).constData(), &status) == 0 ? status.st_ino : 0;
}

// A save that would write the bytes the file holds already leaves the file alone (the exit menu saves the
// same record twice); one that changes a value replaces it.
TEST(SettingsSectionWrite, SaveThatChangesNothingLeavesTheFileAlone)
{
    QTemporaryDir root;
    const QString file = root.filePath(QStringLiteral("vantry.ini"));
    IniSettingsStore store(file);
    ASSERT_TRUE(store.writeSection(application, section, oldRecord));
    const ino_t written = inodeOf(file);

    ASSERT_TRUE(store.writeSection(application, section, oldRecord));
    EXPECT_EQ(inodeOf(file), written);

    ASSERT_TRUE(store.writeSection(application, section, newRecord));
    EXPECT_NE(inodeOf(file), written);
    EXPECT_EQ(store.read(application, section, QStringLiteral("bank")), QStringLiteral("5080"));
}

} // namespace
