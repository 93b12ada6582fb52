#pragma once

#include "platform/services.h"

#include <QString>

#include <functional>

namespace platform {

/// The settings store as INI files: by default one file per application,
/// `<user config folder>/<application>/vantry.ini`, each section an INI
/// group. Every value is kept as text. Each call opens the file afresh, so
/// a read sees what the last successful write left in it.
///
/// A write replaces the whole file at once (a new file beside it, flushed to
/// the disk, then renamed over it), so the file always holds either the old
/// or the new values, whatever ends the program meanwhile. No lock file is
/// used: nothing that a crash leaves behind can hold up the next write.
class IniSettingsStore final : public SettingsStore {
public:
    IniSettingsStore() = default;
    /// Keeps every application's values in the one given file.
    explicit IniSettingsStore(QString filePath);
    /// As above, calling `chunkWritten` after each piece of a new file is
    /// written, so that a test can slow a write down and end it halfway.
    IniSettingsStore(QString filePath, std::function<void()> chunkWritten);

    QString read(const QString& application, const QString& section, const QString& key) override;
    /// False when the file or its folder cannot be written; nothing is reported to the user.
    bool write(const QString& application, const QString& section, const QString& key,
               const QString& value) override;
    bool writeSection(const QString& application, const QString& section,
                      const QList<std::pair<QString, QString>>& values) override;

    /// The file that holds the application's values.
    QString filePath(const QString& application) const;

private:
    QString m_filePath; // empty: one file per application in the user config folder
    std::function<void()> m_chunkWritten;
};

} // namespace platform
