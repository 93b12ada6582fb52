// Caught termination signals become close requests once the event loop runs, including one caught before
// the event loop's side existed, as at the very start of the program.

#include "platform/close_requests.h"
#include "platform/handler_scope.h"
#include "platform/termination_signals.h"

#include <QCoreApplication>
#include <QTest>

#include <gtest/gtest.h>

#include <csignal>

namespace {

using platform::HandlerScope;

class CloseRequestsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        HandlerScope::instance().setCloseAction([this] { ++closes; });
    }
    void TearDown() override { HandlerScope::instance().setCloseAction({}); }

    platform::TerminationSignals termination;
    int closes = 0;
};

TEST_F(CloseRequestsTest, SignalClosesOnceTheEventLoopRuns)
{
    const platform::CloseRequests requests(termination);
    ASSERT_EQ(std::raise(SIGTERM), 0);
    EXPECT_EQ(closes, 0) << "closed inside the signal handler";

    EXPECT_TRUE(QTest::qWaitFor([&] { return closes == 1; }));
    QCoreApplication::processEvents();
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(termination.pending());
}

TEST_F(CloseRequestsTest, SignalCaughtBeforeTheEventLoopSideExistedStillCloses)
{
    ASSERT_EQ(std::raise(SIGHUP), 0);
    const platform::CloseRequests requests(termination);

    EXPECT_TRUE(QTest::qWaitFor([&] { return closes == 1; }));
}

// The close waits for the running handler, as the close box does.
TEST_F(CloseRequestsTest, SignalDuringAHandlerClosesAfterIt)
{
    const platform::CloseRequests requests(termination);
    {
        const HandlerScope::Running handler;
        ASSERT_EQ(std::raise(SIGINT), 0);
        EXPECT_TRUE(QTest::qWaitFor([] { return HandlerScope::instance().closeWaiting(); }));
        EXPECT_EQ(closes, 0);
    }
    EXPECT_TRUE(QTest::qWaitFor([&] { return closes == 1; }));
}

} // namespace
