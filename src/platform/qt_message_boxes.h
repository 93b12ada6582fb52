#pragma once

#include "platform/services.h"

namespace platform {

/// Modal message boxes in the desktop's own style. The prompt's lines are
/// separated by carriage returns; an unknown style shows the plain OK box.
class QtMessageBoxes final : public MessageBoxes {
public:
    /// The results the game tests for.
    static constexpr int resultOk = 1;
    static constexpr int resultYes = 6;
    static constexpr int resultNo = 7;

    int show(const QString& prompt, const QString& title, int style) override;
};

} // namespace platform
