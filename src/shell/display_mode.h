#pragma once

#include "module_values.h"

namespace platform {
class Display;
} // namespace platform

/// The screen check and the display mode: the game is drawn for 96 dots per
/// inch and plays at 800 x 600.
class DisplayMode {
public:
    DisplayMode(ModuleValues& module, platform::Display& display) : mod(module), m_display(display) {}

    bool IsScreenFontSmall();
    void ChangeRes(float w, float h);
    void RestoreRes(int w, int h);

private:
    ModuleValues& mod;
    platform::Display& m_display;
};
