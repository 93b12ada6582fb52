#include "single_instance.h"

#include <QDir>
#include <QStandardPaths>

#include <unistd.h>

namespace platform {

SingleInstance::SingleInstance() : SingleInstance(defaultLockPath()) {}

SingleInstance::SingleInstance(const QString& lockPath) : m_lock(lockPath)
{
    // A lock whose holder is no longer running is stale at once, whatever its age.
    m_lock.setStaleLockTime(0);
    if (m_lock.tryLock(0) || m_lock.error() != QLockFile::LockFailedError)
        return;
    // Held, unless what stands there is no lock file at all (a folder, say):
    // that must not keep the game from starting for good.
    qint64 holder = 0;
    QString host;
    QString application;
    m_anotherCopyRuns = m_lock.getLockInfo(&holder, &host, &application);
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
