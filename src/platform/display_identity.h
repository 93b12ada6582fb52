#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <optional>
#include <utility>

namespace platform {

/// Which X display and screen a display name (the value of DISPLAY) points at, written one way for every
/// name that certainly means the same one: ":1", ":1.0", "unix:1" and "unix/:1" are all ":1.0". Any other
/// host is kept as written (an SSH session's "localhost:10" is not this machine's ":10").
///
/// The text holds only letters, digits, '-', '.', '_', '~', ':' and '%' (every other byte of the host
/// is written as %XX), never a '/', and is short, so that it can name a file whatever DISPLAY holds.
class DisplayIdentity {
public:
    /// The identity of a display name of the form [host]:number[.screen]; none for anything else, and for
    /// a host too long to name a file.
    static std::optional<DisplayIdentity> of(QByteArrayView displayName);

    const QByteArray& text() const { return m_text; }

private:
    explicit DisplayIdentity(QByteArray text) : m_text(std::move(text)) {}

    QByteArray m_text;
};

} // namespace platform
