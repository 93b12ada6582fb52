/*
 * Opens an address through the desktop only when it parses strictly as a URL with a scheme.
 */
#include "qt_link_opener.h"

#include <QDesktopServices>
#include <QUrl>

namespace platform {

bool QtLinkOpener::open(const QString& address)
{
    const QUrl url(address, QUrl::StrictMode);
    return url.isValid() && !url.scheme().isEmpty() && QDesktopServices::openUrl(url);
}

} // namespace platform
