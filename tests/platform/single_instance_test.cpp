// The per-user lock of the running copy: a second holder is told another copy runs, whatever a crashed
// copy left at the lock's path is taken over without being trusted or written through, and a lock that
// cannot be made at all does not stop the game.

#include "platform/single_instance.h"
#include "unprivileged_scope.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QLockFile>
#include <QProcess>
#include <QSysInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using platform::SingleInstance;

const QByteArray someonesText = "a file of the user's that no lock may touch\n";

class SingleInstanceTest : public ::testing::Test {
public:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        QFile file(someonesFile());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(someonesText);
    }

    QString lockPath() const { return folder.filePath(QStringLiteral("vantry.lock")); }
    /// A file beside the lock that must stay as it is.
    QString someonesFile() const { return folder.filePath(QStringLiteral("notes.txt")); }
    /// Where a dangling link points; nothing may be made there.
    QString nowhere() const { return folder.filePath(QStringLiteral("nowhere")); }

    /// A copy holds the lock and a second beside it is told another copy runs; once the first has ended, the
    /// next copy holds it and one beside that is told so again.
    void expectOneCopyAtATime() const
    {
        {
            const SingleInstance first(lockPath());
            EXPECT_FALSE(first.anotherCopyRuns());
            const SingleInstance second(lockPath());
            EXPECT_TRUE(second.anotherCopyRuns());
        }
        const SingleInstance next(lockPath());
        EXPECT_FALSE(next.anotherCopyRuns());
        const SingleInstance afterNext(lockPath());
        EXPECT_TRUE(afterNext.anotherCopyRuns());
    }

    QTemporaryDir folder;
};

// While one copy holds the lock a second sees it; once the first has ended the next copy runs.
TEST_F(SingleInstanceTest, SecondCopySeesTheFirst)
{
    expectOneCopyAtATime();
}

/// A umask the game may be started under.
struct Umask {
    const char* name;
    mode_t mask;
};
void PrintTo(const Umask& printed, std::ostream* out)
{
    *out << printed.name;
}

/// Starts copies under the umask of the case, and puts the test's own back after.
class UmaskTest : public SingleInstanceTest, public ::testing::WithParamInterface<Umask> {
public:
    UmaskTest() : m_testsOwn(::umask(GetParam().mask)) {}
    ~UmaskTest() override { ::umask(m_testsOwn); }

private:
    mode_t m_testsOwn;
};

// The lock file a copy makes is a regular file of the user's alone, readable and writable by them whatever
// the umask, and a second copy is told the first runs.
TEST_P(UmaskTest, LockFileMadeIsTheUsersAlone)
{
    const SingleInstance first(lockPath());
    EXPECT_FALSE(first.anotherCopyRuns());
    struct stat status {};
    ASSERT_EQ(::lstat(QFile::encodeName(lockPath()).constData(), &status), 0);
    EXPECT_TRUE(S_ISREG(status.st_mode));
    EXPECT_EQ(status.st_mode & 07777, 0600U);
    EXPECT_EQ(status.st_uid, ::geteuid());
    const SingleInstance second(lockPath());
    EXPECT_TRUE(second.anotherCopyRuns());
}

INSTANTIATE_TEST_SUITE_P(Umasks, UmaskTest,
                         ::testing::Values(Umask{"None", 0}, Umask{"Usual", 0022}, Umask{"Private", 0077},
                                           // Leaves the user a file they can write but not read.
                                           Umask{"UserCannotRead", 0477},
                                           // Leaves the user a file they can read but not write.
                                           Umask{"UserCannotWrite", 0277}, Umask{"Everything", 0777}),
                         [](const auto& named) { return std::string(named.param.name); });

// A program the game starts, such as the web browser, does not keep the lock once the game has ended.
TEST_F(SingleInstanceTest, ProgramStartedByTheGameDoesNotKeepTheLock)
{
    QProcess child;
    {
        const SingleInstance game(lockPath());
        ASSERT_FALSE(game.anotherCopyRuns());
        child.start(QStringLiteral("sleep"), {QStringLiteral("600")});
        ASSERT_TRUE(child.waitForStarted());
    }
    const SingleInstance next(lockPath());
    EXPECT_FALSE(next.anotherCopyRuns());
    child.kill();
    child.waitForFinished();
}

// A place where no lock can be made (a folder stands there) lets the game run rather than refuse it.
TEST_F(SingleInstanceTest, LockThatCannotBeMadeLetsTheGameRun)
{
    ASSERT_TRUE(QDir().mkpath(lockPath() + QStringLiteral("/inside")));
    const SingleInstance copy(lockPath());
    EXPECT_FALSE(copy.anotherCopyRuns());
}

// A copy that finds a link at the path while another copy is clearing it (the folder locked) leaves it to
// that one, which is the running copy then, rather than remove the file the other may just have locked.
TEST_F(SingleInstanceTest, CopyFindingAnotherClearingThePathLeavesItToThatOne)
{
    ASSERT_TRUE(QFile::link(nowhere(), lockPath()));
    const int clearing = ::open(QFile::encodeName(folder.path()).constData(), O_RDONLY | O_DIRECTORY);
    ASSERT_GE(clearing, 0);
    ASSERT_EQ(::flock(clearing, LOCK_EX), 0);
    {
        const SingleInstance copy(lockPath());
        EXPECT_TRUE(copy.anotherCopyRuns());
    }
    ::close(clearing);
    EXPECT_TRUE(QFileInfo(lockPath()).isSymLink());
}

/// The id of a process that has ended.
qint64 endedProcess()
{
    QProcess ended;
    ended.start(QStringLiteral("true"), {});
    const qint64 pid = ended.waitForStarted() ? ended.processId() : 0;
    ended.waitForFinished();
    return pid;
}

void writeFile(const QString& path, const QByteArray& text)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(text), text.size());
}

/// Leaves the lock file QLockFile writes, with the process id and host name replaced.
void leaveQLockFile(const QString& path, qint64 pid, const QByteArray& host)
{
    QByteArray text;
    {
        QLockFile lock(path);
        ASSERT_TRUE(lock.tryLock(0));
        QFile written(path);
        ASSERT_TRUE(written.open(QIODevice::ReadOnly));
        text = written.readAll();
    } // QLockFile removes its file as it lets go.
    QList<QByteArray> lines = text.split('\n');
    ASSERT_GE(lines.size(), 3);
    lines[0] = QByteArray::number(pid);
    lines[2] = host;
    writeFile(path, lines.join('\n'));
}

/// What a copy that crashed, lost power or ran an older build left at the lock's path.
struct LeftAtThePath {
    const char* name;
    std::function<void(const SingleInstanceTest& test)> plant;
};
void PrintTo(const LeftAtThePath& printed, std::ostream* out)
{
    *out << printed.name;
}

class LeftAtThePathTest : public SingleInstanceTest, public ::testing::WithParamInterface<LeftAtThePath> {};

// Whatever stands at the path, the next copy takes the lock over and a second one is told another copy
// runs, as with a clean lock; nothing is written through a link, and the lock is a file of its own then.
TEST_P(LeftAtThePathTest, NextCopyTakesTheLockOverAndASecondSeesIt)
{
    GetParam().plant(*this);
    ASSERT_FALSE(HasFatalFailure());
    expectOneCopyAtATime();

    struct stat status {};
    ASSERT_EQ(::lstat(QFile::encodeName(lockPath()).constData(), &status), 0);
    EXPECT_TRUE(S_ISREG(status.st_mode));
    QFile someones(someonesFile());
    ASSERT_TRUE(someones.open(QIODevice::ReadOnly));
    EXPECT_EQ(someones.readAll(), someonesText);
    EXPECT_FALSE(QFileInfo::exists(nowhere()));
}

INSTANTIATE_TEST_SUITE_P(
    Leftovers, LeftAtThePathTest,
    ::testing::Values(
        // A crash or power cut between making the file and writing it.
        LeftAtThePath{"EmptyFile", [](const auto& test) { writeFile(test.lockPath(), {}); }},
        LeftAtThePath{
            "OtherBytes",
            [](const auto& test) { writeFile(test.lockPath(), QByteArray("\0\xff\x7fjunk\n", 8)); }},
        LeftAtThePath{"DanglingLink",
                      [](const auto& test) { ASSERT_TRUE(QFile::link(test.nowhere(), test.lockPath())); }},
        LeftAtThePath{
            "LinkToSomeonesFile",
            [](const auto& test) { ASSERT_TRUE(QFile::link(test.someonesFile(), test.lockPath())); }},
        LeftAtThePath{"Pipe",
                      [](const auto& test) {
                          ASSERT_EQ(::mkfifo(QFile::encodeName(test.lockPath()).constData(), 0600), 0);
                      }},
        // The lock file of a build that locked with QLockFile, written under a host name the machine no
        // longer has: QLockFile cannot check its process (this test's own, here) and took it as held.
        LeftAtThePath{"QLockFileOfAnotherHost",
                      [](const auto& test) {
                          leaveQLockFile(test.lockPath(), QCoreApplication::applicationPid(), "another-host");
                      }},
        LeftAtThePath{"QLockFileOfAnEndedProcess",
                      [](const auto& test) {
                          leaveQLockFile(test.lockPath(), endedProcess(),
                                         QSysInfo::machineHostName().toUtf8());
                      }}),
    [](const auto& named) { return std::string(named.param.name); });

/// Where a file was found: one that is removed and made again is another.
struct FileIdentity {
    dev_t device = 0;
    ino_t inode = 0;
    mode_t mode = 0;
};

FileIdentity identityAt(const QString& path)
{
    struct stat status {};
    if (::lstat(QFile::encodeName(path).constData(), &status) != 0 || !S_ISREG(status.st_mode))
        return {};
    return {status.st_dev, status.st_ino, static_cast<mode_t>(status.st_mode & 07777)};
}

/// A mode the user's own lock file may have been left with.
struct LeftMode {
    const char* name;
    mode_t mode;
};
void PrintTo(const LeftMode& printed, std::ostream* out)
{
    *out << printed.name;
}

/// Acts as an ordinary user, whom a file's mode binds (root opens any file), in a folder of that user's.
class OwnLockFileModeTest : public ::testing::Test, public ::testing::WithParamInterface<LeftMode> {
public:
    ~OwnLockFileModeTest() override
    {
        if (m_planted >= 0)
            ::close(m_planted);
    }

    void SetUp() override
    {
        if (::geteuid() == 0)
            GTEST_SKIP() << "running as root, which could not act as user nobody (seteuid failed)";
        ASSERT_TRUE(folder.isValid());
        // As a runtime folder is, whatever umask the tests run under.
        ASSERT_EQ(::chmod(QFile::encodeName(folder.path()).constData(), 0700), 0);
    }

    QString lockPath() const { return folder.filePath(QStringLiteral("vantry.lock")); }

    /// Leaves a file of the user's at the lock's path with the mode of the case.
    FileIdentity plant()
    {
        m_planted =
            ::open(QFile::encodeName(lockPath()).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (m_planted < 0 || ::fchmod(m_planted, GetParam().mode) != 0)
            return {};
        return identityAt(lockPath());
    }

    /// The path still names the file it named before, now with the lock's mode.
    void expectSameFileWithLockMode(const FileIdentity& before) const
    {
        const FileIdentity after = identityAt(lockPath());
        EXPECT_EQ(after.device, before.device);
        EXPECT_EQ(after.inode, before.inode);
        EXPECT_EQ(after.mode, 0600U);
    }

    /// Made before the folder, so that the folder is the ordinary user's.
    UnprivilegedScope asOrdinaryUser;
    QTemporaryDir folder;

private:
    /// Kept open (it holds no lock) so that a file made in place of the planted one cannot get its inode.
    int m_planted = -1;
};

// A lock file of the user's left with another mode, even one they cannot open, is given back mode 0600
// where it is (not removed and made again), and then exactly one of two copies runs.
TEST_P(OwnLockFileModeTest, FileIsMadeTheUsersAloneInPlaceAndOneCopyRuns)
{
    const FileIdentity planted = plant();
    ASSERT_NE(planted.inode, 0U);
    ASSERT_EQ(planted.mode, GetParam().mode);
    {
        const SingleInstance first(lockPath());
        EXPECT_FALSE(first.anotherCopyRuns());
        const SingleInstance second(lockPath());
        EXPECT_TRUE(second.anotherCopyRuns());
    }
    expectSameFileWithLockMode(planted);
}

// A running copy keeps its lock when the user gives its file another mode, even one they cannot open: the
// next copy gives the file back mode 0600 where it is and is told another copy runs.
TEST_P(OwnLockFileModeTest, RunningCopyKeepsItsLockWhateverModeItsFileIsGiven)
{
    const SingleInstance running(lockPath());
    ASSERT_FALSE(running.anotherCopyRuns());
    const FileIdentity held = identityAt(lockPath());
    ASSERT_NE(held.inode, 0U);
    ASSERT_EQ(::chmod(QFile::encodeName(lockPath()).constData(), GetParam().mode), 0);
    {
        const SingleInstance next(lockPath());
        EXPECT_TRUE(next.anotherCopyRuns());
    }
    expectSameFileWithLockMode(held);
}

INSTANTIATE_TEST_SUITE_P(LeftModes, OwnLockFileModeTest,
                         ::testing::Values(
                             // As a copy started under a umask of 0477 makes it.
                             LeftMode{"WriteOnly", 0200}, LeftMode{"NoAccess", 0000},
                             LeftMode{"WriteAndExecute", 0300}, LeftMode{"ExecuteOnly", 0100},
                             // Others may open it, but its user may not.
                             LeftMode{"OthersOnly", 0066},
                             // Its user may open it, but so may others, who could then hold the lock.
                             LeftMode{"OpenToAll", 0666}, LeftMode{"ReadOnly", 0400}),
                         [](const auto& named) { return std::string(named.param.name); });

} // namespace
