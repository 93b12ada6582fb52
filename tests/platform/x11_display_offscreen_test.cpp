#include "platform/user_mode_file.h"
#include "platform/x11_display.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// On a session without X11 (here Qt's offscreen platform) mode requests leave the display alone, write no
// file of the user's mode, and nothing fails; the dots per inch are the desktop's 96.
TEST(X11DisplayWithoutX11, KeepsTheDisplayAndReportsItsDotsPerInch)
{
    const QTemporaryDir folder;
    const platform::UserModeFiles userModeFiles(folder.filePath(QStringLiteral("vantry.lock")));
    platform::X11Display display(userModeFiles);
    display.changeMode(800, 600);
    EXPECT_TRUE(QDir(folder.path()).isEmpty());
    display.changeMode(1234, 567);
    display.changeMode(0, 0);
    EXPECT_EQ(display.logicalDotsPerInch(), 96);
}

} // namespace
