#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>

#include <optional>
#include <utility>
#include <vector>

namespace platform::ini {

/// Key and text pairs of one section, in the order they are written.
using SectionValues = QList<std::pair<QString, QString>>;

/// The text of `key` in `section` of an INI file's bytes, written the way
/// QSettings writes them (percent-escaped names, quoted and backslash-escaped
/// values, UTF-8). The last one counts when a key repeats. Lines that make no
/// sense are passed over, so a damaged file still gives its good keys.
std::optional<QString> value(QByteArrayView text, const QString& section, const QString& key);

/// A file's bytes with one section's keys set: the pieces to write one after
/// another. They point into the old bytes and into `added`, so a large file
/// is never copied in memory.
struct SectionEdit {
    QByteArray added;
    std::vector<QByteArrayView> pieces;
};

/// The file's bytes with the section's keys set to `values`. Every other
/// line (other sections, other keys of the section, even damaged lines) is
/// kept byte for byte; a section that is not there is added at the end.
SectionEdit withSection(QByteArrayView text, const QString& section, const SectionValues& values);

} // namespace platform::ini
