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
    if (!m_lock.tryLock(0))
        m_anotherCopyRuns = m_lock.error() == QLockFile::LockFailedError;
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
