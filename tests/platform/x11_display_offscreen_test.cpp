#include "platform/x11_display.h"

#include <gtest/gtest.h>

namespace {

// On a session without X11 (here Qt's offscreen platform) mode requests leave the display alone and
// nothing fails; the dots per inch are the desktop's 96.
TEST(X11DisplayWithoutX11, KeepsTheDisplayAndReportsItsDotsPerInch)
{
    platform::X11Display display;
    display.changeMode(800, 600);
    display.changeMode(1234, 567);
    display.changeMode(0, 0);
    EXPECT_EQ(display.logicalDotsPerInch(), 96);
}

} // namespace
