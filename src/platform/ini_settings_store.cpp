#include "ini_settings_store.h"

#include "platform/ini_text.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

#include <algorithm>
#include <utility>

#include <fcntl.h>
#include <unistd.h>

namespace platform {

namespace {

constexpr qsizetype chunkSize = 64 * 1024;

/// A settings file's bytes, mapped into memory rather than copied: a large
/// file is read through once.
class FileBytes {
public:
    /// Empty when there is no file; `readable()` false when something else (a
    /// folder, a pipe, a loop of links) stands there or it cannot be read.
    explicit FileBytes(const QString& path) : m_file(path)
    {
        const QFileInfo info(path);
        if (!info.exists() && !info.isSymLink())
            return;
        // Only a regular file is opened: a pipe or a device would block or never end.
        m_readable = info.isFile() && m_file.open(QIODevice::ReadOnly);
        if (!m_readable || m_file.size() == 0)
            return;
        const uchar* mapped = m_file.map(0, m_file.size());
        if (mapped)
            m_bytes = QByteArrayView(mapped, m_file.size());
        else
            m_readable = false;
    }

    bool readable() const { return m_readable; }
    QByteArrayView bytes() const { return m_bytes; }

private:
    QFile m_file;
    QByteArrayView m_bytes;
    bool m_readable = true;
};

/// Whether the pieces, one after another, are exactly `bytes`.
bool sameBytes(const std::vector<QByteArrayView>& pieces, QByteArrayView bytes)
{
    qsizetype at = 0;
    for (const QByteArrayView piece : pieces) {
        if (piece != bytes.sliced(at, std::min(piece.size(), bytes.size() - at)))
            return false;
        at += piece.size();
    }
    return at == bytes.size();
}

/// Makes the rename that replaced a file in the folder survive a power cut.
void syncFolder(const QString& folder)
{
    const int descriptor = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0)
        return;
    ::fsync(descriptor);
    ::close(descriptor);
}

} // namespace

IniSettingsStore::IniSettingsStore(QString filePath) : m_filePath(std::move(filePath)) {}

IniSettingsStore::IniSettingsStore(QString filePath, std::function<void()> chunkWritten)
    : m_filePath(std::move(filePath)), m_chunkWritten(std::move(chunkWritten))
{
}

QString IniSettingsStore::filePath(const QString& application) const
{
    if (!m_filePath.isEmpty())
        return m_filePath;
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QLatin1Char('/') +
           application + QStringLiteral("/vantry.ini");
}

QString IniSettingsStore::read(const QString& application, const QString& section, const QString& key)
{
    const FileBytes file(filePath(application));
    return ini::value(file.bytes(), section, key).value_or(QString());
}

bool IniSettingsStore::write(const QString& application, const QString& section, const QString& key,
                             const QString& value)
{
    return writeSection(application, section, {{key, value}});
}

bool IniSettingsStore::writeSection(const QString& application, const QString& section,
                                    const QList<std::pair<QString, QString>>& values)
{
    const QString path = filePath(application);
    // A file that cannot be read is not replaced: its other sections would be lost.
    const FileBytes old(path);
    if (!old.readable())
        return false;
    const QString folder = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(folder))
        return false;

    const ini::SectionEdit edit = ini::withSection(old.bytes(), section, values);
    // The exit menu saves twice; the second, like any save that changes
    // nothing, need not rewrite a large file.
    if (sameBytes(edit.pieces, old.bytes()))
        return true;
    QSaveFile file(path);
    // Never written in place: a write that cannot be made whole is not made.
    file.setDirectWriteFallback(false);
    // Unbuffered, so that a write cut short by a full disk shows at once:
    // Qt's buffer would take the short count for success and commit a cut file.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return false;
    for (const QByteArrayView piece : edit.pieces) {
        for (qsizetype start = 0; start < piece.size(); start += chunkSize) {
            const QByteArrayView chunk = piece.sliced(start, std::min(chunkSize, piece.size() - start));
            if (file.write(chunk.data(), chunk.size()) != chunk.size())
                return false;
            if (m_chunkWritten)
                m_chunkWritten();
        }
    }
    if (!file.commit())
        return false;
    syncFolder(folder);
    return true;
}

} // namespace platform
