#include "platform/close_requests.h"
#include "platform/handler_scope.h"
#include "platform/qt_event_pump.h"
#include "platform/termination_signals.h"

#include <QElapsedTimer>
#include <QTimer>

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <functional>
#include <thread>

#include <signal.h>
#include <unistd.h>

namespace {

using platform::HandlerScope;

// A sleep holds the thread for its whole length with no timer tick, and the pump then runs the tick
// that fell due meanwhile.
TEST(QtEventPump, SleepHoldsTicksThatThePumpThenRuns)
{
    platform::QtEventPump pump;
    int ticks = 0;
    QTimer::singleShot(1, Qt::PreciseTimer, [&] { ++ticks; });

    QElapsedTimer clock;
    clock.start();
    pump.sleep(30);
    EXPECT_GE(clock.elapsed(), 30);
    EXPECT_EQ(ticks, 0);

    pump.letQueuedEventsRun();
    EXPECT_EQ(ticks, 1);
}

/// Far longer than any pause of the game: a sleep that returns before it was cut short.
constexpr int longPauseMs = 120'000;

class SleepAfterCloseRequestTest;

struct CloseRequestCase {
    const char* name;
    /// Asks the game to end while a handler runs.
    std::function<void(SleepAfterCloseRequestTest&)> request;
};

class SleepAfterCloseRequestTest : public ::testing::TestWithParam<CloseRequestCase> {
protected:
    // No close action is set: the request only waits.
    void TearDown() override
    {
        if (raiser.joinable())
            raiser.join();
        HandlerScope::instance().setCloseAction({});
    }

    // As the game's start wires them: a signal read by the event loop is a close request. Members, so that
    // they still catch a signal the raiser sends after a pause that returned too early.
    platform::TerminationSignals termination;
    const platform::CloseRequests requests{termination};

public:
    /// Raises a termination signal from another thread, once the test's thread may be asleep.
    std::jthread raiser;
};

// Once the game has been asked to end, the running handler's pauses return at once, whether the request
// is already waiting in the event loop, is a signal the loop has not read yet, or arrives during a pause.
TEST_P(SleepAfterCloseRequestTest, PausesReturnAtOnce)
{
    platform::QtEventPump pump;
    const HandlerScope::Running handler;
    GetParam().request(*this);

    QElapsedTimer clock;
    clock.start();
    pump.sleep(longPauseMs);
    pump.sleep(longPauseMs);
    EXPECT_LT(clock.elapsed(), longPauseMs);
}

INSTANTIATE_TEST_SUITE_P(
    Requests, SleepAfterCloseRequestTest,
    ::testing::Values(CloseRequestCase{"CloseBoxWaiting",
                                       [](auto&) { HandlerScope::instance().requestClose(); }},
                      CloseRequestCase{"SignalNotYetRead", [](auto&) { std::raise(SIGTERM); }},
                      CloseRequestCase{"SignalDuringThePause",
                                       [](SleepAfterCloseRequestTest& test) {
                                           test.raiser = std::jthread([] {
                                               std::this_thread::sleep_for(std::chrono::milliseconds(50));
                                               ::kill(::getpid(), SIGTERM);
                                           });
                                       }}),
    [](const auto& named) { return std::string(named.param.name); });

} // namespace
