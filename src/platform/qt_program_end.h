#pragma once

#include "platform/services.h"

namespace platform {

/// Hides every top-level window at once, without their close events, and
/// asks the application to quit as soon as its event loop runs (so it also
/// works before the loop has started).
class QtProgramEnd final : public ProgramEnd {
public:
    void end() override;
};

} // namespace platform
