// The per-user lock of the running copy: a second holder is told another copy runs, a lock left by a
// crashed copy is taken over, and a lock that cannot be made at all does not stop the game.

#include "platform/single_instance.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSysInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using platform::SingleInstance;

class SingleInstanceTest : public ::testing::Test {
protected:
    QString lockPath() const { return folder.filePath(QStringLiteral("vantry.lock")); }
    QTemporaryDir folder;
};

// While one copy holds the lock a second sees it; once the first has ended the next copy runs.
TEST_F(SingleInstanceTest, SecondCopySeesTheFirst)
{
    {
        const SingleInstance first(lockPath());
        EXPECT_FALSE(first.anotherCopyRuns());
        const SingleInstance second(lockPath());
        EXPECT_TRUE(second.anotherCopyRuns());
    }
    const SingleInstance next(lockPath());
    EXPECT_FALSE(next.anotherCopyRuns());
}

// A lock file left by a copy that is no longer running, however fresh, is taken over at once.
TEST_F(SingleInstanceTest, LockOfACrashedCopyIsTakenOver)
{
    QFile left(lockPath());
    ASSERT_TRUE(left.open(QIODevice::WriteOnly));
    // The lock file's own format: process id, application name, host name.
    left.write("999999\n" + QCoreApplication::applicationName().toUtf8() + '\n' +
               QSysInfo::machineHostName().toUtf8() + '\n');
    left.close();

    const SingleInstance copy(lockPath());
    EXPECT_FALSE(copy.anotherCopyRuns());
}

// A place where no lock can be made (a folder stands there) lets the game run rather than refuse it.
TEST_F(SingleInstanceTest, LockThatCannotBeMadeLetsTheGameRun)
{
    ASSERT_TRUE(QDir().mkpath(lockPath() + QStringLiteral("/inside")));
    const SingleInstance copy(lockPath());
    EXPECT_FALSE(copy.anotherCopyRuns());
}

} // namespace
