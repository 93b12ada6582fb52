#pragma once

#include "platform/services.h"

#include <QString>

namespace url {

/// Opens `sLink` in the user's browser with the hourglass showing; a link the
/// desktop cannot open at all is reported in a message box that names the
/// link and the platform's last error code.
void ExecuteLink(const platform::Services& services, QString sLink);

} // namespace url
