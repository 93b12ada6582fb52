// The screen check and the display mode.

#include "vantry.h"

#include <cmath>

bool vantry::IsScreenFontSmall()
{
    mod.ScreenDpi = m_services.display.logicalDotsPerInch();
    return mod.ScreenDpi == 96;
}

void vantry::ChangeRes(float w, float h)
{
    mod.DevMode.width = static_cast<int>(std::lround(w));
    mod.DevMode.height = static_cast<int>(std::lround(h));
    m_services.display.changeMode(mod.DevMode.width, mod.DevMode.height);
}

void vantry::RestoreRes(int w, int h)
{
    // A request of 0 x 0 gives the display back to the user's own mode.
    mod.DevMode.width = w;
    mod.DevMode.height = h;
    m_services.display.changeMode(w, h);
}
