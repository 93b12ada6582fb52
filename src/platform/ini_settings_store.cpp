#include "ini_settings_store.h"

#include <QSettings>
#include <QStandardPaths>

#include <utility>

namespace platform {

IniSettingsStore::IniSettingsStore(QString filePath) : m_filePath(std::move(filePath)) {}

QString IniSettingsStore::filePath(const QString& application) const
{
    if (!m_filePath.isEmpty())
        return m_filePath;
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QLatin1Char('/') +
           application + QStringLiteral("/vantry.ini");
}

QString IniSettingsStore::read(const QString& application, const QString& section, const QString& key)
{
    QSettings settings(filePath(application), QSettings::IniFormat);
    settings.beginGroup(section);
    return settings.value(key).toString();
}

bool IniSettingsStore::write(const QString& application, const QString& section, const QString& key,
                             const QString& value)
{
    QSettings settings(filePath(application), QSettings::IniFormat);
    settings.beginGroup(section);
    const QVariant stored = settings.value(key);
    settings.setValue(key, value);
    settings.sync();
    // A damaged file reads with a format error but is still rewritten; only access errors lose the write.
    if (settings.status() != QSettings::AccessError)
        return true;
    // The unwritten value stays pending in Qt's process-wide cache of the file, where later reads
    // would see it; put the stored value back so the failed write changes nothing.
    if (stored.isValid())
        settings.setValue(key, stored);
    else
        settings.remove(key);
    return false;
}

} // namespace platform
