#pragma once

#include "platform/screen_mode.h"

#include <QString>

#include <optional>
#include <utility>

namespace platform {

/// What a copy of the game that switches the display leaves for the next one: the user's own mode, and
/// the switch it is making, from the mode the display is in to the one asked for.
struct UserModeRecord {
    ScreenMode user;
    ScreenMode switchedFrom;
    ScreenMode switchedTo;

    bool operator==(const UserModeRecord&) const = default;
};

/// The user's display mode kept on disk, beside the one-copy lock, so that a copy that takes over from
/// one that was killed can still give the display back. Three lines of text:
///   user W H ROTATION RATE
///   from W H ROTATION RATE
///   to W H ROTATION RATE
class UserModeFile {
public:
    explicit UserModeFile(QString path) : m_path(std::move(path)) {}

    /// The file that goes with the lock: `vantry.lock` -> `vantry.display`.
    static QString besideLock(const QString& lockPath);

    /// The record, if the file is there, is this user's own regular file and holds one.
    std::optional<UserModeRecord> read() const;
    /// Replaces the file at once (a new file renamed over it, so that neither a kill halfway nor a
    /// link planted in its place sends the text anywhere else); false when it cannot be written.
    bool write(const UserModeRecord& record) const;
    void remove() const;

    const QString& path() const { return m_path; }

private:
    QString m_path;
};

} // namespace platform
