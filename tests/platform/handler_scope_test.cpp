// Close requests wait for the running handler: nested guards, the code after the outermost guarded step,
// and message boxes that answer with their default so that their handler can end.

#include "platform/handler_scope.h"
#include "platform/qt_message_boxes.h"

#include <QApplication>
#include <QCoreApplication>
#include <QMessageBox>
#include <QTimer>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using platform::HandlerScope;

/// Counts the closes and clears the close action when the test ends.
class HandlerScopeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        HandlerScope::instance().setCloseAction([this] {
            ++closes;
            trace.push_back("close");
        });
    }
    void TearDown() override { HandlerScope::instance().setCloseAction({}); }

    int closes = 0;
    std::vector<std::string> trace;
};

// A request made inside nested handlers runs once, after the code that called the outermost guarded step
// has returned to the event loop, however many requests came.
TEST_F(HandlerScopeTest, CloseWaitsForTheOutermostHandlerAndRunsOnce)
{
    {
        const HandlerScope::Running outer;
        {
            const HandlerScope::Running inner;
            HandlerScope::instance().requestClose();
            HandlerScope::instance().requestClose();
        }
        QCoreApplication::processEvents();
        EXPECT_EQ(closes, 0) << "ran inside the outer handler";
    }
    trace.push_back("handler ended");
    QCoreApplication::processEvents();
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(trace, (std::vector<std::string>{"handler ended", "close"}));

    HandlerScope::instance().requestClose();
    QCoreApplication::processEvents();
    EXPECT_EQ(closes, 2) << "a request between handlers runs on the next turn of the event loop";
}

struct DefaultAnswer {
    const char* name;
    platform::MessageBoxStyle style;
    platform::MessageBoxAnswer result;
};

class BoxOnCloseRequestTest : public HandlerScopeTest, public ::testing::WithParamInterface<DefaultAnswer> {};

// A box open when a close request arrives closes with its default button (OK, or No in the Yes/No box),
// and the close itself waits until the code that showed the box has gone on past it.
TEST_P(BoxOnCloseRequestTest, OpenBoxAnswersWithItsDefault)
{
    bool boxSeen = false;
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible() || boxSeen)
            return;
        boxSeen = true;
        HandlerScope::instance().requestClose();
    });
    poll.start();
    const platform::MessageBoxAnswer answer =
        platform::QtMessageBoxes().show(QStringLiteral("Sure?"), QStringLiteral("Title"), GetParam().style);
    poll.stop();
    trace.push_back("box answered");

    EXPECT_TRUE(boxSeen);
    EXPECT_EQ(answer, GetParam().result);
    EXPECT_EQ(closes, 0);
    // A second box of the same handler answers at once without showing.
    EXPECT_EQ(
        platform::QtMessageBoxes().show(QStringLiteral("Again?"), QStringLiteral("Title"), GetParam().style),
        GetParam().result);
    QCoreApplication::processEvents();
    EXPECT_EQ(trace, (std::vector<std::string>{"box answered", "close"}));
}

INSTANTIATE_TEST_SUITE_P(
    Styles, BoxOnCloseRequestTest,
    ::testing::Values(DefaultAnswer{"Ok", platform::MessageBoxStyle::Ok, platform::MessageBoxAnswer::Ok},
                      DefaultAnswer{"InformationOk", platform::MessageBoxStyle::InformationOk,
                                    platform::MessageBoxAnswer::Ok},
                      DefaultAnswer{"YesNoIsNo", platform::MessageBoxStyle::CriticalYesNoDefaultNo,
                                    platform::MessageBoxAnswer::No}),
    [](const auto& named) { return std::string(named.param.name); });

} // namespace
