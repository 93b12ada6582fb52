#pragma once

#include "platform/services.h"

#include <optional>

namespace platform {

/// The desktop's dots per inch, and display modes switched with XRandR on an
/// X11 session for this run only. Sessions without X11 (Wayland, offscreen)
/// keep their mode. The mode in use before the first switch is remembered,
/// and `changeMode(0, 0)` goes back to it.
class X11Display final : public Display {
public:
    /// The screen's logical dots per inch as the desktop sets it (Xft.dpi on
    /// X11), before Qt's own high-DPI scaling divides it down to 96.
    int logicalDotsPerInch() override;
    void changeMode(int width, int height) override;

    /// A screen size with its rotation and refresh rate (0: any).
    struct Mode {
        int width = 0;
        int height = 0;
        unsigned short rotation = 0;
        short rate = 0;
    };

private:
    /// Switches the screen to the mode, if X11 is there and offers it.
    void switchTo(const Mode& mode);

    std::optional<Mode> m_modeBeforeChange;
};

} // namespace platform
