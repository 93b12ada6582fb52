#pragma once

#include <QLockFile>
#include <QString>

namespace platform {

/// A per-user lock held by the one running copy of the game, so that a
/// second copy neither takes the first one's display mode for the user's nor
/// overwrites its player record. A lock left by a copy that crashed is taken
/// over. When the lock cannot be made at all (no place to put it, or a
/// folder standing where it goes), the game runs rather than refuse to start.
class SingleInstance {
public:
    /// Takes the lock `<user runtime folder>/vantry.lock`, or the given one.
    SingleInstance();
    explicit SingleInstance(const QString& lockPath);

    /// True when another running copy holds the lock.
    bool anotherCopyRuns() const { return m_anotherCopyRuns; }
    QString lockPath() const { return m_lock.fileName(); }

    /// The lock's default place.
    static QString defaultLockPath();

private:
    QLockFile m_lock;
    bool m_anotherCopyRuns = false;
};

} // namespace platform
