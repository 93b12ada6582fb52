#include "platform/qt_event_pump.h"

#include <QElapsedTimer>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// A sleep holds the thread for its whole length with no timer tick, and the pump then runs the tick
// that fell due meanwhile.
TEST(QtEventPump, SleepHoldsTicksThatThePumpThenRuns)
{
    platform::QtEventPump pump;
    int ticks = 0;
    QTimer::singleShot(0, [&] { ++ticks; });

    QElapsedTimer clock;
    clock.start();
    pump.sleep(30);
    EXPECT_GE(clock.elapsed(), 30);
    EXPECT_EQ(ticks, 0);

    pump.letQueuedEventsRun();
    EXPECT_EQ(ticks, 1);
}

} // namespace
