#pragma once

#include "platform/services.h"

#include <QString>

namespace platform {

/// The settings store as INI files: by default one file per application,
/// `<user config folder>/<application>/vantry.ini`, each section an INI
/// group. Every value is kept as text. Each call opens the file afresh, so
/// a read sees what the last successful write left in it.
class IniSettingsStore final : public SettingsStore {
public:
    IniSettingsStore() = default;
    /// Keeps every application's values in the one given file.
    explicit IniSettingsStore(QString filePath);

    QString read(const QString& application, const QString& section, const QString& key) override;
    /// False when the file or its folder cannot be written; nothing is reported to the user.
    bool write(const QString& application, const QString& section, const QString& key,
               const QString& value) override;

    /// The file that holds the application's values.
    QString filePath(const QString& application) const;

private:
    QString m_filePath; // empty: one file per application in the user config folder
};

} // namespace platform
