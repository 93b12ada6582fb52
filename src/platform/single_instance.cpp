#include "single_instance.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <cerrno>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

/// A new attempt follows each clearing of the path and each file taken away between its open and its
/// lock, so a few are plenty. Only a path that keeps changing wears them out; the game then runs unlocked,
/// as where no lock can be made.
constexpr int attempts = 8;

struct Lock {
    int descriptor = -1;
    bool anotherCopyRuns = false;
};

/// The lock's own kind of file. No copy ever removes one, so a copy that holds it keeps it at the path.
bool isOwnRegularFile(const struct stat& status)
{
    return S_ISREG(status.st_mode) && status.st_uid == ::geteuid();
}

/// Whoever can open the file can hold the lock, so nobody else may; and the user's every copy must be able
/// to open it, which a umask of 0477 or a chmod by hand would stop.
constexpr mode_t lockMode = 0600;

bool hasLockMode(const struct stat& status)
{
    return (status.st_mode & 07777) == lockMode;
}

/// True when the path still names the file whose status was read from its open descriptor.
bool pathNames(const QByteArray& path, const struct stat& opened)
{
    struct stat atPath {};
    return ::lstat(path.constData(), &atPath) == 0 && atPath.st_dev == opened.st_dev &&
           atPath.st_ino == opened.st_ino;
}

enum class Clearing { TryAgain, AnotherCopyIsAtIt, Impossible };

/// Sets the lock's mode on a regular file of the user's that they cannot open. It is not removed instead: a
/// running copy may hold the lock on it, and a fresh file would give a second copy a lock of its own. The
/// mode is changed on the very file looked at, not on whatever the path names by then; should that fail,
/// trying again is of no use.
Clearing makeOpenable(int found, const struct stat& status)
{
    if (hasLockMode(status))
        return Clearing::TryAgain;
    // A descriptor that only names the file cannot change its mode; the file it names through /proc can.
    const QByteArray named = "/proc/self/fd/" + QByteArray::number(found);
    return ::chmod(named.constData(), lockMode) == 0 ? Clearing::TryAgain : Clearing::Impossible;
}

/// Removes what stands at the path (`found`, opened without following it) unless it is a folder or a regular
/// file of the user's: a link goes (its target is never opened), and so does anything else that cannot hold
/// the lock.
Clearing clearFound(const QByteArray& path, int found)
{
    struct stat status {};
    if (::fstat(found, &status) != 0)
        return Clearing::Impossible;
    // Made since the open by another copy, which may hold it now; or one the user cannot open.
    if (isOwnRegularFile(status))
        return makeOpenable(found, status);
    if (S_ISDIR(status.st_mode))
        return Clearing::Impossible;
    return ::unlink(path.constData()) == 0 || errno == ENOENT ? Clearing::TryAgain : Clearing::Impossible;
}

Clearing removeUnlockable(const QByteArray& path)
{
    // Names a link itself, and opens no pipe or device.
    const int found = ::open(path.constData(), O_PATH | O_NOFOLLOW | O_CLOEXEC);
    if (found < 0)
        return errno == ENOENT ? Clearing::TryAgain : Clearing::Impossible;
    const Clearing outcome = clearFound(path, found);
    ::close(found);
    return outcome;
}

/// Clears the path under a lock on its folder: of two copies that both found a link there, the second
/// must not remove the file the first has just made in its place and locked. A copy that finds the folder
/// locked leaves the path to the one clearing it, which is then the running copy.
Clearing clearPath(const QString& lockPath)
{
    const int folder =
        ::open(QFile::encodeName(QFileInfo(lockPath).path()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0)
        return Clearing::Impossible;
    Clearing outcome = Clearing::Impossible;
    if (::flock(folder, LOCK_EX | LOCK_NB) == 0)
        outcome = removeUnlockable(QFile::encodeName(lockPath));
    else if (errno == EWOULDBLOCK)
        outcome = Clearing::AnotherCopyIsAtIt;
    ::close(folder);
    return outcome;
}

Lock takeLock(const QString& lockPath)
{
    const QByteArray path = QFile::encodeName(lockPath);
    for (int attempt = 0; attempt < attempts; ++attempt) {
        // Never through a link (one planted in the shared temporary folder could name any file of the
        // user's), never waiting on a pipe, and not inherited by the web browser the game starts, which
        // would hold the lock on after the game.
        const int descriptor =
            ::open(path.constData(), O_RDONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, lockMode);
        struct stat opened {};
        if (descriptor >= 0 && ::fstat(descriptor, &opened) == 0 && isOwnRegularFile(opened)) {
            // Made under the user's umask, or left with another mode. Should the change fail, the lock
            // still works for this copy.
            if (!hasLockMode(opened))
                ::fchmod(descriptor, lockMode);
            if (::flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
                const bool held = errno == EWOULDBLOCK;
                ::close(descriptor);
                return {-1, held};
            }
            // Another starting copy may have replaced the file between the open and the lock.
            if (pathNames(path, opened))
                return {descriptor, false};
            ::close(descriptor);
            continue;
        }
        if (descriptor >= 0)
            ::close(descriptor);
        switch (clearPath(lockPath)) {
        case Clearing::TryAgain:
            break;
        case Clearing::AnotherCopyIsAtIt:
            return {-1, true};
        case Clearing::Impossible:
            return {};
        }
    }
    return {};
}

} // namespace

SingleInstance::SingleInstance() : SingleInstance(defaultLockPath()) {}

SingleInstance::SingleInstance(const QString& lockPath) : m_lockPath(lockPath)
{
    const Lock lock = takeLock(lockPath);
    m_lockDescriptor = lock.descriptor;
    m_anotherCopyRuns = lock.anotherCopyRuns;
}

SingleInstance::~SingleInstance()
{
    // The file stays: removing it could pull it from under a copy that has just opened it.
    if (m_lockDescriptor >= 0)
        ::close(m_lockDescriptor);
}

QString SingleInstance::defaultLockPath()
{
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (!runtime.isEmpty())
        return runtime + QStringLiteral("/vantry.lock");
    return QDir::tempPath() + QStringLiteral("/vantry-") + QString::number(::getuid()) +
           QStringLiteral(".lock");
}

} // namespace platform
