#pragma once

#include "platform/services.h"

namespace platform {

/// Opens web addresses with the desktop's handler for them (the user's
/// browser). An address that is not a valid URL, or one the desktop has no
/// handler for, is not opened.
class QtLinkOpener final : public LinkOpener {
public:
    bool open(const QString& address) override;
};

} // namespace platform
