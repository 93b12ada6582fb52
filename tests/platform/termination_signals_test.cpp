#include "platform/termination_signals.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <csignal>

namespace {

using platform::TerminationSignals;

class TerminationSignalsTest : public ::testing::TestWithParam<int> {};

// A termination signal reaches the event loop as a close request instead of killing the process.
TEST_P(TerminationSignalsTest, SignalBecomesCloseRequest)
{
    TerminationSignals router;
    QSignalSpy closeRequests(&router, &TerminationSignals::closeRequested);

    ASSERT_EQ(std::raise(GetParam()), 0);

    EXPECT_TRUE(closeRequests.wait(5000));
    EXPECT_EQ(closeRequests.count(), 1);
}

INSTANTIATE_TEST_SUITE_P(Signals, TerminationSignalsTest, ::testing::Values(SIGTERM, SIGHUP, SIGINT),
                         [](const auto& named) { return std::string(sigabbrev_np(named.param)); });

// Once the router is gone the handlers from before it are back.
TEST(TerminationSignals, RestoresEarlierHandlersWhenDestroyed)
{
    std::signal(SIGHUP, SIG_IGN);
    {
        TerminationSignals router;
    }

    struct sigaction current {};
    ASSERT_EQ(::sigaction(SIGHUP, nullptr, &current), 0);
    EXPECT_EQ(current.sa_handler, SIG_IGN);
    std::signal(SIGHUP, SIG_DFL);
}

} // namespace
