#pragma once

#include <functional>

namespace platform {

/// Qt's X11 platform ends the process with `exit(1)` as soon as it finds its
/// connection to the X server broken (the window killed by the window
/// system, the server gone), and none of the game's own closing runs. While
/// an instance lives, such an exit first runs its last action, through the
/// C library's `atexit`; a program that ends normally destroys the instance
/// first and so runs nothing. One instance at a time.
class LostConnectionExit {
public:
    explicit LostConnectionExit(std::function<void()> lastAction);
    ~LostConnectionExit();
    LostConnectionExit(const LostConnectionExit&) = delete;
    LostConnectionExit& operator=(const LostConnectionExit&) = delete;
};

} // namespace platform
