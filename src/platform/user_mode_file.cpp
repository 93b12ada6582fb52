/*
 * Keeps one small text file per display, beside the game's lock, holding three screen modes: the
 * user's own, the one switched from and the one switched to. The file has a `display <identity>`
 * line, then one line per mode of the form `keyword width height rotation rate`. UserModeFiles
 * turns the lock path into a stem, and forDisplay adds the display's identity to it. Reading
 * refuses links, non-files, other users' files and oversized text, and yields no record on any
 * mismatch. Writing goes through a temporary file renamed over the path.
 */
#include "user_mode_file.h"

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QTemporaryFile>

#include <array>
#include <cstdio>
#include <limits>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

// The table's order is the file's line order: text() and parsedRecord() both walk it, reaching
// each ScreenMode field through the member pointer.
struct RecordLine {
    QByteArrayView keyword;
    ScreenMode UserModeRecord::*mode;
};
constexpr std::array<RecordLine, 3> recordLines{{{"user", &UserModeRecord::user},
                                                 {"from", &UserModeRecord::switchedFrom},
                                                 {"to", &UserModeRecord::switchedTo}}};

/// More than the four lines at their longest; anything longer is not a record.
constexpr qint64 longestText = 512;

QByteArray displayLine(const DisplayIdentity& display)
{
    return "display " + display.text();
}

QByteArray text(const DisplayIdentity& display, const UserModeRecord& record)
{
    // For example, a user mode of 1920 by 1080 with rotation 1 and rate 60 becomes the line `user
    // 1920 1080 1 60`.
    QByteArray written = displayLine(display) + '\n';
    for (const RecordLine& line : recordLines) {
        const ScreenMode& mode = record.*line.mode;
        written += line.keyword.toByteArray() + ' ' + QByteArray::number(mode.width) + ' ' +
                   QByteArray::number(mode.height) + ' ' + QByteArray::number(mode.rotation) + ' ' +
                   QByteArray::number(mode.rate) + '\n';
    }
    return written;
}

/// The number if the word is one within [lowest, highest].
std::optional<int> number(const QByteArray& word, int lowest, int highest)
{
    bool ok = false;
    const int value = word.toInt(&ok);
    if (!ok || value < lowest || value > highest)
        return std::nullopt;
    return value;
}

std::optional<ScreenMode> parsedMode(const QByteArray& line, QByteArrayView keyword)
{
    const QList<QByteArray> words = line.split(' ');
    // A doubled space yields an empty word, which fails toInt, so any other spacing rejects the
    // line.
    if (words.size() != 5 || words[0] != keyword)
        return std::nullopt;
    // The ranges match ScreenMode's field types, so the casts below cannot wrap; a zero width or
    // height is refused.
    constexpr int largestSize = std::numeric_limits<short>::max();
    const std::optional<int> width = number(words[1], 1, largestSize);
    const std::optional<int> height = number(words[2], 1, largestSize);
    const std::optional<int> rotation = number(words[3], 0, std::numeric_limits<unsigned short>::max());
    const std::optional<int> rate = number(words[4], 0, std::numeric_limits<short>::max());
    if (!width || !height || !rotation || !rate)
        return std::nullopt;
    return ScreenMode{*width, *height, static_cast<unsigned short>(*rotation), static_cast<short>(*rate)};
}

std::optional<UserModeRecord> parsedRecord(const QByteArray& written, const DisplayIdentity& display)
{
    // The text must end with a line break; chopping it lets split() give exactly four lines, so an
    // extra blank line fails.
    if (!written.endsWith('\n'))
        return std::nullopt;
    const QList<QByteArray> lines = written.chopped(1).split('\n');
    // A file whose first line names another display reads as no record.
    if (lines.size() != 1 + static_cast<qsizetype>(recordLines.size()) || lines[0] != displayLine(display))
        return std::nullopt;
    UserModeRecord record;
    for (std::size_t n = 0; n < recordLines.size(); ++n) {
        const std::optional<ScreenMode> mode =
            parsedMode(lines[1 + static_cast<qsizetype>(n)], recordLines[n].keyword);
        if (!mode)
            return std::nullopt;
        record.*recordLines[n].mode = *mode;
    }
    return record;
}

} // namespace

UserModeFiles::UserModeFiles(const QString& lockPath)
{
    const QString lockSuffix = QStringLiteral(".lock");
    // For example, `dir/vantry.lock` gives the stem `dir/vantry`; a path without the suffix is
    // used whole.
    m_stem = lockPath.endsWith(lockSuffix) ? lockPath.chopped(lockSuffix.size()) : lockPath;
}

UserModeFile UserModeFiles::forDisplay(const DisplayIdentity& display) const
{
    // The identity's text holds no '/' and is short, so the name stays one file in the lock's folder.
    return UserModeFile(m_stem + QLatin1Char('@') + QString::fromLatin1(display.text()) +
                            QStringLiteral(".display"),
                        display);
}

std::optional<UserModeRecord> UserModeFile::read() const
{
    // Not through a link, and not a pipe that would keep the read waiting: only a file of this user's.
    const int descriptor =
        ::open(QFile::encodeName(m_path).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0)
        return std::nullopt;
    QFile file;
    // From here on the QFile closes the descriptor on every return, so only this failed open needs
    // its own close.
    if (!file.open(descriptor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(descriptor);
        return std::nullopt;
    }
    struct stat status {};
    // O_NOFOLLOW only stops a link; this check also turns away a folder, a pipe or another user's
    // file.
    if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode) || status.st_uid != ::geteuid())
        return std::nullopt;
    // One byte past the limit tells a file that is too long apart from one of exactly 512 bytes.
    const QByteArray written = file.read(longestText + 1);
    if (written.size() > longestText)
        return std::nullopt;
    return parsedRecord(written, m_display);
}

bool UserModeFile::write(const UserModeRecord& record) const
{
    // The temporary file sits in the same folder, so the rename stays on one file system.
    QTemporaryFile file(m_path + QStringLiteral(".XXXXXX"));
    if (!file.open())
        return false;
    const QByteArray written = text(m_display, record);
    // Flushing moves the buffered text into the file before the rename makes it visible at the
    // path.
    if (file.write(written) != written.size() || !file.flush())
        return false;
    // rename() replaces whatever stands at the path, a link too, rather than writing through it.
    if (std::rename(QFile::encodeName(file.fileName()).constData(), QFile::encodeName(m_path).constData()) !=
        0)
        return false;
    // On each failed return above, the temporary file is removed when it goes out of scope; after
    // the rename, its old name no longer exists.
    file.setAutoRemove(false);
    return true;
}

void UserModeFile::remove() const
{
    // The result is ignored, so a missing file is no different from one that was removed.
    QFile::remove(m_path);
}

} // namespace platform
