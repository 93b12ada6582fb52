// The window toolkit layer: picture buttons pressed in code, captions shown as given or with their
// accelerator, interval timers on a clock the test advances, images in twips, control arrays.

#include "drawn_text.h"

#include "platform/control_array.h"
#include "platform/image_control.h"
#include "platform/interval_timer.h"
#include "platform/label.h"
#include "platform/literal_text.h"
#include "platform/option_button.h"
#include "platform/picture_button.h"

#include "support/fake_services.h"

#include <QCoreApplication>
#include <QKeySequence>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include <gtest/gtest.h>

#include <initializer_list>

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

/// Texts with what Qt reads as markup in a button, a label or a window title.
const QString MarkedTexts[] = {QStringLiteral("Tom&Jerry"), QStringLiteral("&&"),
                               QStringLiteral("Ann&"),      QStringLiteral("<b>x</b>"),
                               QStringLiteral("a&amp;b"),   QStringLiteral("Jo[*]"),
                               QStringLiteral("[*][*]"),    QStringLiteral("[*]&[*][*]")};

/// An option button, a picture button and a label side by side in a shown window.
struct CaptionControls {
    CaptionControls()
    {
        option.setGeometry(0, 0, 200, 20);
        button.setGeometry(0, 20, 200, 30);
        label.setGeometry(0, 50, 200, 20);
        window.show();
    }

    QWidget window;
    platform::OptionButton option{&window};
    platform::PictureButton button{&window};
    platform::Label label{&window};
};

TEST(PlainCaptionTest, ControlsShowAPlainCaptionAsGivenWithNoAccelerator)
{
    CaptionControls controls;
    for (const QString& text : MarkedTexts) {
        SCOPED_TRACE(text.toStdString());
        controls.option.setPlainCaption(text);
        controls.button.setPlainText(text);
        controls.label.setCaption(text);
        for (QWidget* control :
             std::initializer_list<QWidget*>{&controls.option, &controls.button, &controls.label}) {
            const DrawnText drawn = drawnText(*control);
            EXPECT_EQ(drawn.text.toStdString(), text.toStdString()) << control->metaObject()->className();
            EXPECT_FALSE(drawn.marked) << control->metaObject()->className();
        }
        EXPECT_TRUE(controls.option.shortcut().isEmpty());
        EXPECT_TRUE(controls.button.shortcut().isEmpty());
    }
}

TEST(PlainCaptionTest, ACaptionWithAnAcceleratorKeepsIt)
{
    // A fixed caption's "&" still underlines its letter and gives the button its key.
    CaptionControls controls;
    controls.option.setCaption(QStringLiteral("&Fast && slow"));
    controls.button.setText(QStringLiteral("&Fast && slow"));
    for (QAbstractButton* control :
         std::initializer_list<QAbstractButton*>{&controls.option, &controls.button}) {
        SCOPED_TRACE(control->metaObject()->className());
        const DrawnText drawn = drawnText(*control);
        EXPECT_EQ(drawn.text.toStdString(), "Fast & slow");
        EXPECT_TRUE(drawn.marked);
        EXPECT_EQ(control->shortcut(), QKeySequence(Qt::ALT | Qt::Key_F));
    }
}

TEST(LiteralWindowTitleTest, ShowsTheTitleAsGivenModifiedOrNot)
{
    QWidget window;
    window.show();
    for (const bool modified : {false, true}) {
        window.setWindowModified(modified);
        for (const QString& text : MarkedTexts) {
            window.setWindowTitle(platform::literalWindowTitle(text));
            EXPECT_EQ(window.windowHandle()->title().toStdString(), text.toStdString())
                << "modified: " << modified;
        }
    }
}

TEST(IntervalTimerTest, DisablingInsideTheTickStopsFurtherTicks)
{
    // A handler that switches its own timer off gets no tick after that one.
    testing_support::ManualTimerClock clock;
    int ticks = 0;
    platform::IntervalTimer* timer = nullptr;
    QObject owner;
    timer = new platform::IntervalTimer(&owner, clock, 5, [&] {
        ++ticks;
        timer->setEnabled(false);
    });
    timer->setEnabled(true);
    clock.advance(50);
    EXPECT_EQ(ticks, 1);
    EXPECT_FALSE(timer->isEnabled());
}

TEST(IntervalTimerTest, TicksFallDueInOrderAndReEnablingStartsTheIntervalAfresh)
{
    // Two timers tick by their intervals in time order; one re-enabled by the other's tick waits a whole
    // interval from that tick, and a destroyed timer ticks no more.
    testing_support::ManualTimerClock clock;
    std::vector<std::pair<char, std::int64_t>> ticks;
    QObject owner;
    platform::IntervalTimer* slow = nullptr;
    auto* fast = new platform::IntervalTimer(&owner, clock, 30, [&] {
        ticks.push_back({'f', clock.now()});
        if (clock.now() == 60)
            slow->setEnabled(true);
    });
    slow = new platform::IntervalTimer(&owner, clock, 100, [&] { ticks.push_back({'s', clock.now()}); });
    fast->setEnabled(true);
    slow->setEnabled(true);
    clock.advance(200);
    const std::vector<std::pair<char, std::int64_t>> expected{{'f', 30},  {'f', 60},  {'f', 90}, {'f', 120},
                                                              {'f', 150}, {'s', 160}, {'f', 180}};
    EXPECT_EQ(ticks, expected);
    ticks.clear();
    delete fast;
    clock.advance(100);
    EXPECT_EQ(ticks, (std::vector<std::pair<char, std::int64_t>>{{'s', 260}}));
}

TEST(IntervalTimerTest, NothingTicksWhileTheClockStandsStill)
{
    // However long the test takes, an enabled timer ticks only when its clock is advanced past its interval.
    testing_support::ManualTimerClock clock;
    int ticks = 0;
    QObject owner;
    auto* timer = new platform::IntervalTimer(&owner, clock, 1, [&] { ++ticks; });
    timer->setEnabled(true);
    QCoreApplication::processEvents();
    EXPECT_EQ(ticks, 0);
    clock.advance(3);
    EXPECT_EQ(ticks, 3);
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
