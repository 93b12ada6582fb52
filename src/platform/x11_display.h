#pragma once

#include "platform/screen_mode.h"
#include "platform/services.h"

#include <optional>

namespace platform {

class UserModeFiles;

/// The desktop's dots per inch, and display modes switched with XRandR on an
/// X11 session for this run only. Sessions without X11 (Wayland, offscreen)
/// keep their mode. The user's mode, the one in use before the first switch,
/// is remembered, and `changeMode(0, 0)` goes back to it.
///
/// Given `UserModeFiles`, the user's mode is also kept in the file of the
/// display in use, for the next copy of the game on that display should this
/// one be killed before it gives the display back; that copy then takes the
/// recorded mode for the user's. The file goes once the display has been
/// given back. A recorded mode the display cannot take is given up for the
/// mode this copy found.
class X11Display final : public Display {
public:
    X11Display() = default;
    explicit X11Display(const UserModeFiles& userModeFiles) : m_userModeFiles(&userModeFiles) {}

    /// The screen's logical dots per inch as the desktop sets it (Xft.dpi on
    /// X11), before Qt's own high-DPI scaling divides it down to 96.
    int logicalDotsPerInch() override;
    void changeMode(int width, int height) override;

private:
    const UserModeFiles* m_userModeFiles = nullptr;
    std::optional<ScreenMode> m_usersMode;
    /// The mode the display was in before this copy's first switch.
    std::optional<ScreenMode> m_modeFoundAtStart;
};

} // namespace platform
