#pragma once

#include "platform/screen_mode.h"
#include "platform/services.h"

#include <optional>

namespace platform {

class UserModeFile;

/// The desktop's dots per inch, and display modes switched with XRandR on an
/// X11 session for this run only. Sessions without X11 (Wayland, offscreen)
/// keep their mode. The user's mode, the one in use before the first switch,
/// is remembered, and `changeMode(0, 0)` goes back to it.
///
/// Given a `UserModeFile`, the user's mode is also kept there, for the next
/// copy of the game should this one be killed before it gives the display
/// back; that copy then takes the recorded mode for the user's. The file goes
/// once the display has been given back.
class X11Display final : public Display {
public:
    X11Display() = default;
    explicit X11Display(const UserModeFile& userModeFile) : m_userModeFile(&userModeFile) {}

    /// The screen's logical dots per inch as the desktop sets it (Xft.dpi on
    /// X11), before Qt's own high-DPI scaling divides it down to 96.
    int logicalDotsPerInch() override;
    void changeMode(int width, int height) override;

private:
    /// The user's mode as a killed copy recorded it, if the display is still where that copy left it.
    std::optional<ScreenMode> modeLeftBehind(const ScreenMode& current) const;

    const UserModeFile* m_userModeFile = nullptr;
    std::optional<ScreenMode> m_usersMode;
};

} // namespace platform
