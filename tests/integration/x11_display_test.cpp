#include "xorg_server_test.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QSize>
#include <QString>

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <vector>

#include <unistd.h>

namespace {

using testing_support::XorgDummy;

constexpr int answerDeadlineMs = 60000;

/// The display service running as a client of the test's X server, in a process of its own (the test's
/// own Qt runs offscreen), answering requests one line at a time.
class DisplayClient {
public:
    explicit DisplayClient(const XorgDummy& server)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("DISPLAY"), server.displayName());
        environment.remove(QStringLiteral("XAUTHORITY"));
        m_process.setProcessEnvironment(environment);
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.start(QStringLiteral(VANTRY_X11_DISPLAY_PROBE), {});
    }
    ~DisplayClient()
    {
        m_process.closeWriteChannel();
        if (!m_process.waitForFinished(answerDeadlineMs))
            m_process.kill();
    }
    DisplayClient(const DisplayClient&) = delete;
    DisplayClient& operator=(const DisplayClient&) = delete;

    /// Sends one request and returns its answer; empty when none came in time.
    QString ask(const QString& request)
    {
        m_process.write((request + QLatin1Char('\n')).toLatin1());
        while (!m_process.canReadLine()) {
            if (!m_process.waitForReadyRead(answerDeadlineMs))
                return {};
        }
        return QString::fromLatin1(m_process.readLine()).trimmed();
    }

private:
    QProcess m_process;
};

/// Each test drives the display service through its own X server.
class X11DisplayTest : public XorgServerTest {
protected:
    using XorgServerTest::XorgServerTest;
};

struct ModeStep {
    int width;
    int height;
    QSize modeAfter;
};

struct ModeScript {
    const char* name;
    std::vector<ModeStep> steps;
};
void PrintTo(const ModeScript& printed, std::ostream* out)
{
    *out << printed.name;
}

class X11DisplayModeTest : public X11DisplayTest, public ::testing::WithParamInterface<ModeScript> {};

// Each request leaves the screen in the expected mode: offered sizes are switched to, other sizes change
// nothing, and 0 x 0 gives back the mode from before the first switch, or keeps the mode when none was made.
TEST_P(X11DisplayModeTest, RequestsSwitchAndRestoreTheMode)
{
    DisplayClient client(*server);
    for (const ModeStep& step : GetParam().steps) {
        ASSERT_EQ(client.ask(QStringLiteral("mode %1 %2").arg(step.width).arg(step.height)),
                  QStringLiteral("done"));
        EXPECT_EQ(server->currentMode(), step.modeAfter) << "after " << step.width << " x " << step.height;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Scripts, X11DisplayModeTest,
    ::testing::Values(
        ModeScript{"SwitchTwiceThenRestore",
                   {{800, 600, {800, 600}}, {640, 480, {640, 480}}, {0, 0, startMode}}},
        ModeScript{"RestoreAgainAfterSwitchingBack",
                   {{800, 600, {800, 600}}, {0, 0, startMode}, {640, 480, {640, 480}}, {0, 0, startMode}}},
        ModeScript{"UnofferedSizeKeepsTheMode",
                   {{800, 600, {800, 600}}, {1234, 567, {800, 600}}, {0, 0, startMode}}},
        ModeScript{"NothingToRestore", {{1234, 567, startMode}, {0, 0, startMode}}}),
    [](const auto& named) { return std::string(named.param.name); });

class X11DisplayDotsPerInchTest : public X11DisplayTest, public ::testing::WithParamInterface<int> {
protected:
    X11DisplayDotsPerInchTest() : X11DisplayTest(GetParam()) {}
};

// The dots per inch reported are the desktop's setting, also where Qt scales its windows for it.
TEST_P(X11DisplayDotsPerInchTest, ReportsTheDesktopSetting)
{
    DisplayClient client(*server);
    EXPECT_EQ(client.ask(QStringLiteral("dpi")), QString::number(GetParam()));
}

INSTANTIATE_TEST_SUITE_P(Settings, X11DisplayDotsPerInchTest, ::testing::Values(96, 120, 144),
                         [](const auto& named) { return "Dpi" + std::to_string(named.param); });

} // namespace
