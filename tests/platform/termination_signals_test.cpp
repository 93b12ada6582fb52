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

// Once the catcher is gone the handlers from before it are back.
TEST(TerminationSignals, RestoresEarlierHandlersWhenDestroyed)
{
    std::signal(SIGHUP, SIG_IGN);
    {
        TerminationSignals termination;
    }

    struct sigaction current {};
    ASSERT_EQ(::sigaction(SIGHUP, nullptr, &current), 0);
    EXPECT_EQ(current.sa_handler, SIG_IGN);
    std::signal(SIGHUP, SIG_DFL);
}

} // namespace
