#include "display_mode.h"

#include "platform/services.h"

#include <cmath>

bool DisplayMode::IsScreenFontSmall()
{
    mod.ScreenDpi = m_display.logicalDotsPerInch();
    return mod.ScreenDpi == 96;
}

void DisplayMode::ChangeRes(float w, float h)
{
    mod.DevMode.width = static_cast<int>(std::lround(w));
    mod.DevMode.height = static_cast<int>(std::lround(h));
    m_display.changeMode(mod.DevMode.width, mod.DevMode.height);
}

void DisplayMode::RestoreRes(int w, int h)
{
    // A request of 0 x 0 gives the display back to the user's own mode.
    mod.DevMode.width = w;
    mod.DevMode.height = h;
    m_display.changeMode(w, h);
}
