// The game's timer clock on real Qt timers.

#include "platform/interval_timer.h"
#include "platform/qt_timer_clock.h"

#include <QTest>

#include <gtest/gtest.h>

namespace {

constexpr int deadlineMs = 60000;

TEST(QtTimerClock, TicksInRealTimeUntilTheTickDisablesItsTimer)
{
    // A timer that switches itself off in its first tick ticks no more while a second timer of the same
    // interval goes on ticking ten times; enabled again, it ticks again.
    platform::QtTimerClock clock;
    QObject owner;
    int ticks = 0;
    platform::IntervalTimer* once = nullptr;
    once = new platform::IntervalTimer(&owner, clock, 5, [&] {
        ++ticks;
        once->setEnabled(false);
    });
    int witnessTicks = 0;
    auto* witness = new platform::IntervalTimer(&owner, clock, 5, [&] { ++witnessTicks; });

    once->setEnabled(true);
    ASSERT_TRUE(QTest::qWaitFor([&] { return ticks > 0; }, deadlineMs));
    witness->setEnabled(true);
    ASSERT_TRUE(QTest::qWaitFor([&] { return witnessTicks >= 10; }, deadlineMs));
    EXPECT_EQ(ticks, 1);
    EXPECT_FALSE(once->isEnabled());

    once->setEnabled(true);
    ASSERT_TRUE(QTest::qWaitFor([&] { return ticks == 2; }, deadlineMs));
}

} // namespace
