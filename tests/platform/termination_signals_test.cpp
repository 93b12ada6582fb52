// Termination signals are caught from the moment the catcher exists, without an application object or an
// event loop, and wait until they are taken.

#include "platform/termination_signals.h"

#include <gtest/gtest.h>

#include <csignal>
#include <string>

namespace {

using platform::TerminationSignals;

class TerminationSignalsTest : public ::testing::TestWithParam<int> {};

// The signal does not end the process: it waits, once however often it came, until it is taken.
TEST_P(TerminationSignalsTest, SignalWaitsUntilTaken)
{
    TerminationSignals termination;
    EXPECT_FALSE(termination.pending());

    ASSERT_EQ(std::raise(GetParam()), 0);
    ASSERT_EQ(std::raise(GetParam()), 0);

    EXPECT_TRUE(termination.pending());
    EXPECT_TRUE(termination.take());
    EXPECT_FALSE(termination.pending());
    EXPECT_FALSE(termination.take());
}

INSTANTIATE_TEST_SUITE_P(Signals, TerminationSignalsTest, ::testing::Values(SIGTERM, SIGHUP, SIGINT),
                         [](const auto& named) { return std::string(sigabbrev_np(named.param)); });

using SignalHandler = void (*)(int);

/// The handler the signal has now.
SignalHandler currentHandler(int signal)
{
    struct sigaction current {};
    ::sigaction(signal, nullptr, &current);
    return current.sa_handler;
}

extern "C" void earlierHandler(int) {}

// Once the catcher is gone the handlers from before it are back: an ignored signal's, a handler of the
// program's own and the default.
TEST(TerminationSignals, RestoresEarlierHandlersWhenDestroyed)
{
    std::signal(SIGHUP, SIG_IGN);
    std::signal(SIGTERM, earlierHandler);
    std::signal(SIGINT, SIG_DFL);
    {
        TerminationSignals termination;
    }

    EXPECT_EQ(currentHandler(SIGHUP), SIG_IGN);
    EXPECT_EQ(currentHandler(SIGTERM), &earlierHandler);
    EXPECT_EQ(currentHandler(SIGINT), SIG_DFL);
    std::signal(SIGHUP, SIG_DFL);
    std::signal(SIGTERM, SIG_DFL);
}

// A signal ignored when the catcher is made (SIGHUP under nohup) stays ignored, so it asks nothing of the
// game; the others are caught all the same.
TEST(TerminationSignals, SignalIgnoredAtTheStartStaysIgnored)
{
    std::signal(SIGHUP, SIG_IGN);
    {
        TerminationSignals termination;
        ASSERT_EQ(std::raise(SIGHUP), 0);
        EXPECT_FALSE(termination.pending());
        EXPECT_EQ(currentHandler(SIGHUP), SIG_IGN);

        for (const int caught : {SIGTERM, SIGINT}) {
            ASSERT_EQ(std::raise(caught), 0);
            EXPECT_TRUE(termination.take()) << sigabbrev_np(caught);
        }
    }
    EXPECT_EQ(currentHandler(SIGHUP), SIG_IGN);
    std::signal(SIGHUP, SIG_DFL);
}

} // namespace
