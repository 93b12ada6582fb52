// The window toolkit layer: picture buttons pressed in code, interval timers, images in twips, control
// arrays.

#include "platform/control_array.h"
#include "platform/image_control.h"
#include "platform/interval_timer.h"
#include "platform/picture_button.h"

#include <QTest>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

TEST(PictureButtonTest, PressInCodeRunsTheClickAtOnceEvenWhenHidden)
{
    // A press made in code runs the handler inside the call, hidden or shown; a disabled button does nothing.
    QWidget window;
    platform::PictureButton button(&window);
    int clicks = 0;
    QObject::connect(&button, &QAbstractButton::clicked, [&] { ++clicks; });

    button.hide();
    button.press();
    EXPECT_EQ(clicks, 1);

    button.show();
    button.setEnabled(false);
    button.press();
    EXPECT_EQ(clicks, 1);
}

TEST(PictureButtonTest, TakesNoKeysOfItsOwn)
{
    // The space bar on a focused button does not click it: keys go on to the window.
    QWidget window;
    platform::PictureButton button(&window);
    int clicks = 0;
    QObject::connect(&button, &QAbstractButton::clicked, [&] { ++clicks; });
    window.show();
    QTest::keyClick(&button, Qt::Key_Space);
    EXPECT_EQ(clicks, 0);
}

TEST(IntervalTimerTest, DisablingInsideTheTickStopsFurtherTicks)
{
    // A handler that switches its own timer off gets no tick after that one.
    int ticks = 0;
    platform::IntervalTimer* timer = nullptr;
    QObject owner;
    timer = new platform::IntervalTimer(&owner, 5, [&] {
        ++ticks;
        timer->setEnabled(false);
    });
    timer->setEnabled(true);
    ASSERT_TRUE(QTest::qWaitFor([&] { return ticks > 0; }, 2000));
    // Ten intervals later there has still been only the one tick.
    bool later = false;
    QTimer::singleShot(50, [&] { later = true; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return later; }, 2000));
    EXPECT_EQ(ticks, 1);
    EXPECT_FALSE(timer->isEnabled());
}

TEST(ImageControlTest, KeepsItsPositionInTwipsAndShowsTheNearestPixel)
{
    // A Top set in twips reads back exactly and places the image at the nearest pixel.
    QWidget window;
    platform::ImageControl image(&window);
    image.moveTwips(800, -45);
    EXPECT_EQ(image.topTwips(), -45);
    EXPECT_EQ(image.pos(), QPoint(53, -3));
    image.setTopTwips(-33000);
    EXPECT_EQ(image.topTwips(), -33000);
    EXPECT_EQ(image.leftTwips(), 800);
    EXPECT_EQ(image.pos(), QPoint(53, -2200));
}

TEST(ControlArrayDeathTest, AnIndexOutsideTheArrayEndsTheProgram)
{
    // The arrays are numbered as the windows number them; one past either end is a fault, in every build.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    platform::ControlArray<QWidget, 1, 5> controls;
    QWidget first;
    controls.set(1, &first);
    EXPECT_EQ(controls(1), &first);
    EXPECT_EQ(controls(5), nullptr);
    EXPECT_DEATH((void)controls(6), "control 6 outside 1..5");
    EXPECT_DEATH(controls.set(0, &first), "control 0 outside 1..5");
}

} // namespace
