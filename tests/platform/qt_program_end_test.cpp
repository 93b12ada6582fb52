#include "platform/qt_program_end.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <array>

namespace {

class CountingWindow : public QWidget {
public:
    int closeEvents = 0;

protected:
    void closeEvent(QCloseEvent* event) override
    {
        ++closeEvents;
        QWidget::closeEvent(event);
    }
};

// Ending hides every window at once without a close event, and the event loop, even one started
// afterwards, quits at once.
TEST(QtProgramEnd, HidesEveryWindowWithoutCloseEventsAndQuits)
{
    std::array<CountingWindow, 2> windows;
    for (CountingWindow& window : windows)
        window.show();

    platform::QtProgramEnd().end();

    for (const CountingWindow& window : windows)
        EXPECT_FALSE(window.isVisible());
    constexpr int stuck = 99;
    QTimer stuckLoop;
    stuckLoop.setSingleShot(true);
    QObject::connect(&stuckLoop, &QTimer::timeout, [] { QCoreApplication::exit(stuck); });
    stuckLoop.start(5000);
    EXPECT_EQ(QCoreApplication::exec(), 0);
    for (const CountingWindow& window : windows)
        EXPECT_EQ(window.closeEvents, 0);
}

} // namespace
