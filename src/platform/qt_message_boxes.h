#pragma once

#include "platform/services.h"

namespace platform {

/// Modal message boxes in the desktop's own style, showing the prompt as
/// plain text.
class QtMessageBoxes final : public MessageBoxes {
public:
    MessageBoxAnswer show(const QString& prompt, const QString& title, MessageBoxStyle style) override;
};

} // namespace platform
