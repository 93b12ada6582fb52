#include "xorg_server_test.h"

#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

using testing_support::XorgDummy;

constexpr int answerDeadlineMs = 60000;

/// The display service running as a client of the test's X server, in a process of its own (the test's
/// own Qt runs offscreen), answering requests one line at a time; given a lock's path, it keeps the user's
/// mode in its display's file beside it.
class DisplayClient {
public:
    explicit DisplayClient(const XorgDummy& server, const QString& lockPath = QString())
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("DISPLAY"), server.displayName());
        environment.remove(QStringLiteral("XAUTHORITY"));
        m_process.setProcessEnvironment(environment);
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.start(QStringLiteral(VANTRY_X11_DISPLAY_PROBE),
                        lockPath.isEmpty() ? QStringList() : QStringList{lockPath});
    }
    ~DisplayClient()
    {
        m_process.closeWriteChannel();
        if (!m_process.waitForFinished(answerDeadlineMs))
            m_process.kill();
    }
    DisplayClient(const DisplayClient&) = delete;
    DisplayClient& operator=(const DisplayClient&) = delete;

    /// Sends one request and returns its answer; empty when none came in time.
    QString ask(const QString& request)
    {
        m_process.write((request + QLatin1Char('\n')).toLatin1());
        while (!m_process.canReadLine()) {
            if (!m_process.waitForReadyRead(answerDeadlineMs))
                return {};
        }
        return QString::fromLatin1(m_process.readLine()).trimmed();
    }

    /// Ends the client with SIGKILL, which leaves it no chance to give the display back.
    void kill()
    {
        m_process.kill();
        m_process.waitForFinished(answerDeadlineMs);
    }

private:
    QProcess m_process;
};

QString modeRequest(QSize size)
{
    return QStringLiteral("mode %1 %2").arg(size.width()).arg(size.height());
}

/// Each test drives the display service through its own X server, with the lock's folder, the user's
/// runtime folder, of its own.
class X11DisplayTest : public XorgServerTest {
protected:
    using XorgServerTest::XorgServerTest;

    QString lockPath() const { return folder.filePath(QStringLiteral("vantry.lock")); }
    /// Where the user's mode of the server's display is kept, beside the lock.
    QString userModeFile(const XorgDummy& display) const
    {
        return folder.filePath(QStringLiteral("vantry@%1.0.display").arg(display.displayName()));
    }
    QString userModeFile() const { return userModeFile(*server); }

    QTemporaryDir folder;
};

struct ModeStep {
    int width;
    int height;
    QSize modeAfter;
};

struct ModeScript {
    const char* name;
    std::vector<ModeStep> steps;
};
void PrintTo(const ModeScript& printed, std::ostream* out)
{
    *out << printed.name;
}

class X11DisplayModeTest : public X11DisplayTest, public ::testing::WithParamInterface<ModeScript> {};

// Each request leaves the screen in the expected mode: offered sizes are switched to, other sizes change
// nothing, and 0 x 0 gives back the mode from before the first switch, or keeps the mode when none was made.
// Once the mode has been given back, no file of the user's mode is left.
TEST_P(X11DisplayModeTest, RequestsSwitchAndRestoreTheMode)
{
    DisplayClient client(*server, lockPath());
    for (const ModeStep& step : GetParam().steps) {
        ASSERT_EQ(client.ask(modeRequest({step.width, step.height})), QStringLiteral("done"));
        EXPECT_EQ(server->currentMode(), step.modeAfter) << "after " << step.width << " x " << step.height;
    }
    EXPECT_FALSE(QFile::exists(userModeFile()));
}

INSTANTIATE_TEST_SUITE_P(
    Scripts, X11DisplayModeTest,
    ::testing::Values(
        ModeScript{"SwitchTwiceThenRestore",
                   {{800, 600, {800, 600}}, {640, 480, {640, 480}}, {0, 0, startMode}}},
        ModeScript{"RestoreAgainAfterSwitchingBack",
                   {{800, 600, {800, 600}}, {0, 0, startMode}, {640, 480, {640, 480}}, {0, 0, startMode}}},
        ModeScript{"UnofferedSizeKeepsTheMode",
                   {{800, 600, {800, 600}}, {1234, 567, {800, 600}}, {0, 0, startMode}}},
        ModeScript{"NothingToRestore", {{1234, 567, startMode}, {0, 0, startMode}}}),
    [](const auto& named) { return std::string(named.param.name); });

struct TakeOver {
    const char* name;
    /// What the copy that is then killed switches to.
    std::vector<QSize> killedCopysSwitches;
    /// What happens to the display or the file between the kill and the next copy.
    std::function<void(const XorgDummy& server, const QString& userModeFile)> meanwhile;
    /// What the next copy switches to before it asks for 0 x 0.
    std::vector<QSize> nextCopysSwitches;
    QSize modeGivenBack;
};
void PrintTo(const TakeOver& printed, std::ostream* out)
{
    *out << printed.name;
}

class X11DisplayTakeOverTest : public X11DisplayTest, public ::testing::WithParamInterface<TakeOver> {};

// A copy killed in its own mode cannot give the display back; the next copy with the same file gives back
// the user's mode the killed one recorded, as long as the display is still where the killed copy left it,
// and then removes the file.
TEST_P(X11DisplayTakeOverTest, NextCopyGivesBackTheUsersMode)
{
    {
        DisplayClient killed(*server, lockPath());
        for (const QSize size : GetParam().killedCopysSwitches)
            ASSERT_EQ(killed.ask(modeRequest(size)), QStringLiteral("done"));
        ASSERT_EQ(server->currentMode(), GetParam().killedCopysSwitches.back());
        ASSERT_TRUE(QFile::exists(userModeFile()));
        killed.kill();
    }
    ASSERT_EQ(server->currentMode(), GetParam().killedCopysSwitches.back());
    GetParam().meanwhile(*server, userModeFile());

    DisplayClient next(*server, lockPath());
    for (const QSize size : GetParam().nextCopysSwitches)
        ASSERT_EQ(next.ask(modeRequest(size)), QStringLiteral("done"));
    ASSERT_EQ(next.ask(modeRequest({0, 0})), QStringLiteral("done"));
    EXPECT_EQ(server->currentMode(), GetParam().modeGivenBack);
    EXPECT_FALSE(QFile::exists(userModeFile()));
}

const QSize gameMode(800, 600);
const QSize smallMode(640, 480);

void nothing(const XorgDummy&, const QString&) {}

INSTANTIATE_TEST_SUITE_P(
    Kills, X11DisplayTakeOverTest,
    ::testing::Values(
        TakeOver{"RecordedModeGivenBack", {gameMode}, nothing, {}, startMode},
        TakeOver{"RecordedModeGivenBackAfterSwitchingAgain", {gameMode}, nothing, {gameMode}, startMode},
        // The display as a kill between recording the second switch and making it leaves it.
        TakeOver{"KilledBeforeItsSecondSwitch",
                 {gameMode, smallMode},
                 [](const XorgDummy& server, const QString&) { ASSERT_TRUE(server.setMode(gameMode)); },
                 {},
                 startMode},
        TakeOver{"ModeSetByHandSinceIsTheUsers",
                 {gameMode},
                 [](const XorgDummy& server, const QString&) { ASSERT_TRUE(server.setMode(smallMode)); },
                 {gameMode},
                 smallMode},
        TakeOver{"DamagedFileIsIgnored",
                 {gameMode},
                 [](const XorgDummy&, const QString& file) {
                     QFile damaged(file);
                     ASSERT_TRUE(damaged.open(QIODevice::WriteOnly | QIODevice::Truncate));
                     damaged.write("user 1024 768\nfrom\n");
                 },
                 {},
                 gameMode}),
    [](const auto& named) { return std::string(named.param.name); });

// One user in two sessions on two X servers that share one runtime folder. A copy killed on the first
// leaves its record there; a copy started and closed on the second keeps and gives back only its own
// display's mode, and leaves the first one's record, so that a later copy on the first still gives it back
// its 1024 x 768.
TEST_F(X11DisplayTest, EachDisplayKeepsItsOwnRecord)
{
    const XorgDummy second;
    ASSERT_TRUE(second.running()) << second.startFailure().toStdString();
    ASSERT_NE(second.displayName(), server->displayName());
    // The second session's user has it at the game's mode: a copy there that took the first display's
    // record for its own would switch it to 1024 x 768.
    ASSERT_TRUE(second.setMode(gameMode));
    {
        DisplayClient killed(*server, lockPath());
        ASSERT_EQ(killed.ask(modeRequest(gameMode)), QStringLiteral("done"));
        killed.kill();
    }
    ASSERT_TRUE(QFile::exists(userModeFile(*server)));

    {
        DisplayClient onSecond(second, lockPath());
        ASSERT_EQ(onSecond.ask(modeRequest(gameMode)), QStringLiteral("done"));
        EXPECT_TRUE(QFile::exists(userModeFile(second)));
        ASSERT_EQ(onSecond.ask(modeRequest({0, 0})), QStringLiteral("done"));
    }
    EXPECT_EQ(second.currentMode(), gameMode);
    EXPECT_FALSE(QFile::exists(userModeFile(second)));
    EXPECT_EQ(server->currentMode(), gameMode);
    ASSERT_TRUE(QFile::exists(userModeFile(*server)))
        << "the copy on the second display removed the first's record";

    DisplayClient onFirst(*server, lockPath());
    ASSERT_EQ(onFirst.ask(modeRequest(gameMode)), QStringLiteral("done"));
    ASSERT_EQ(onFirst.ask(modeRequest({0, 0})), QStringLiteral("done"));
    EXPECT_EQ(server->currentMode(), startMode);
    EXPECT_FALSE(QFile::exists(userModeFile(*server)));
}

struct UnsettableRecord {
    const char* name;
    /// The user's mode the record names, which the server cannot take.
    QByteArray user;
    /// The mode the display is in when the next copy starts.
    QSize found;
};

// A recorded user's mode the display cannot take (another monitor since, a hand-edited file) does not
// keep the display in the game's mode: the copy gives back the mode it found at its start, and removes
// the record, so that later copies take the display's mode for the user's again. The server offers
// 1024 x 768 and smaller sizes, and no rotation but the normal one.
TEST_F(X11DisplayTest, UnsettableRecordedModeGivesBackTheModeFound)
{
    const std::vector<UnsettableRecord> records{
        {"SizeNotOffered", "1280 1024 1 60", startMode},
        {"RotationNotOffered", "640 480 2 60", startMode},
        {"SizeNotOfferedFoundInGameMode", "1280 1024 1 60", gameMode}};
    for (const UnsettableRecord& record : records) {
        SCOPED_TRACE(record.name);
        ASSERT_TRUE(server->setMode(record.found));
        QFile planted(userModeFile());
        ASSERT_TRUE(planted.open(QIODevice::WriteOnly | QIODevice::Truncate));
        planted.write("display " + server->displayName().toLatin1() + ".0\nuser " + record.user +
                      "\nfrom 1024 768 1 60\nto 800 600 1 0\n");
        planted.close();

        DisplayClient client(*server, lockPath());
        ASSERT_EQ(client.ask(modeRequest(gameMode)), QStringLiteral("done"));
        ASSERT_EQ(server->currentMode(), gameMode);
        ASSERT_EQ(client.ask(modeRequest({0, 0})), QStringLiteral("done"));
        EXPECT_EQ(server->currentMode(), record.found);
        EXPECT_FALSE(QFile::exists(userModeFile()));
    }
}

class X11DisplayDotsPerInchTest : public X11DisplayTest, public ::testing::WithParamInterface<int> {
protected:
    X11DisplayDotsPerInchTest() : X11DisplayTest(GetParam()) {}
};

// The dots per inch reported are the desktop's setting, also where Qt scales its windows for it.
TEST_P(X11DisplayDotsPerInchTest, ReportsTheDesktopSetting)
{
    DisplayClient client(*server);
    EXPECT_EQ(client.ask(QStringLiteral("dpi")), QString::number(GetParam()));
}

INSTANTIATE_TEST_SUITE_P(Settings, X11DisplayDotsPerInchTest, ::testing::Values(96, 120, 144),
                         [](const auto& named) { return "Dpi" + std::to_string(named.param); });

} // namespace
