#pragma once

#include "platform/display_identity.h"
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

/// The user's mode of one display kept on disk, beside the one-copy lock, so that a copy that takes over
/// from one that was killed can still give that display back. Four lines of text:
///   display IDENTITY
///   user W H ROTATION RATE
///   from W H ROTATION RATE
///   to W H ROTATION RATE
/// A file that names another display (moved there by hand) holds no record of this one.
class UserModeFile {
public:
    UserModeFile(QString path, DisplayIdentity display)
        : m_path(std::move(path)), m_display(std::move(display))
    {
    }

    /// The record, if the file is there, is this user's own regular file and holds one of this display.
    std::optional<UserModeRecord> read() const;
    /// Replaces the file at once (a new file renamed over it, so that neither a kill halfway nor a
    /// link planted in its place sends the text anywhere else); false when it cannot be written.
    bool write(const UserModeRecord& record) const;
    void remove() const;

    const QString& path() const { return m_path; }

private:
    QString m_path;
    DisplayIdentity m_display;
};

/// The user's modes beside the lock, one file per display: one user may run the game in two sessions on
/// two X servers that share one runtime folder, and each copy keeps, gives back and removes only its own
/// display's. `vantry.lock` -> `vantry@:1.0.display`.
class UserModeFiles {
public:
    explicit UserModeFiles(const QString& lockPath);

    UserModeFile forDisplay(const DisplayIdentity& display) const;

private:
    /// The lock's path without its ending.
    QString m_stem;
};

} // namespace platform
