#pragma once

#include <QString>

namespace platform {

/// A per-user lock held by the one running copy of the game, so that a
/// second copy neither takes the first one's display mode for the user's nor
/// overwrites its player record. The lock is the kernel's (flock) on an open
/// file, let go when the copy holding it ends however it ends, so nothing
/// written in the file counts: whatever a crashed copy left at the path, the
/// next copy takes over. Whoever can open the file can hold the lock, so it
/// is kept readable and writable by its user alone whatever the umask; a
/// file of the user's they cannot open gets that mode back but stays, as a
/// running copy may hold the lock on it. When the lock cannot be made at all
/// (no place to put it, or a folder standing where it goes), the game runs
/// rather than refuse to start.
class SingleInstance {
public:
    /// Takes the lock `<user runtime folder>/vantry.lock`, or the given one.
    SingleInstance();
    explicit SingleInstance(const QString& lockPath);
    /// Lets the lock go; the file stays for the next copy.
    ~SingleInstance();
    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;

    /// True when another running copy holds the lock.
    bool anotherCopyRuns() const { return m_anotherCopyRuns; }
    QString lockPath() const { return m_lockPath; }

    /// The lock's default place.
    static QString defaultLockPath();

private:
    QString m_lockPath;
    /// The locked file, open for as long as this copy holds the lock; -1 otherwise.
    int m_lockDescriptor = -1;
    bool m_anotherCopyRuns = false;
};

} // namespace platform
