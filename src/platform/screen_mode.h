#pragma once

namespace platform {

/// A screen size with its rotation and refresh rate, as XRandR sets them (0: keep the rotation, any rate).
struct ScreenMode {
    int width = 0;
    int height = 0;
    unsigned short rotation = 0;
    short rate = 0;

    bool operator==(const ScreenMode&) const = default;
};

} // namespace platform
