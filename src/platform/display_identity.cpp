#include "display_identity.h"

#include <QByteArray>

#include <algorithm>

namespace platform {

namespace {

/// Room for the rest of a file name (the lock's stem, the number, the screen, the endings) within the
/// 255 bytes a name may have.
constexpr qsizetype longestHost = 128;
/// Display and screen numbers are small: a display's TCP port is 6000 plus its number.
constexpr qsizetype longestNumber = 5;

/// The number written in plain decimal digits, if the word is one.
std::optional<int> number(QByteArrayView word)
{
    if (word.isEmpty() || word.size() > longestNumber ||
        !std::all_of(word.begin(), word.end(), [](char digit) { return digit >= '0' && digit <= '9'; }))
        return std::nullopt;
    return word.toInt();
}

/// The host as the identity writes it: empty for this machine's own socket, which a name reaches
/// through no host, through "unix", or through the "unix/" protocol.
QByteArray host(QByteArrayView written)
{
    if (written.isEmpty() || written == "unix" || written == "unix/")
        return {};
    return written.toByteArray().toPercentEncoding();
}

} // namespace

std::optional<DisplayIdentity> DisplayIdentity::of(QByteArrayView displayName)
{
    // The host ends at the last colon: an IPv6 address or DECnet's "host::0" holds colons of its own.
    const qsizetype colon = displayName.lastIndexOf(':');
    if (colon < 0)
        return std::nullopt;
    const QByteArrayView numbers = displayName.sliced(colon + 1);
    const qsizetype dot = numbers.indexOf('.');
    const std::optional<int> display = number(numbers.first(dot < 0 ? numbers.size() : dot));
    const std::optional<int> screen = dot < 0 ? 0 : number(numbers.sliced(dot + 1));
    const QByteArray written = host(displayName.first(colon));
    if (!display || !screen || written.size() > longestHost)
        return std::nullopt;
    return DisplayIdentity(written + ':' + QByteArray::number(*display) + '.' + QByteArray::number(*screen));
}

} // namespace platform
