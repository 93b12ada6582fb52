// A termination signal while one of the game's message boxes is open: the box answers with its default,
// its handler runs to its end, and only then does the window's closing path run (or, on the large-fonts
// path, nothing is saved at all).

#include "program_closing.h"

#include "support/fake_services.h"

#include "shell/vantry.h"

#include "platform/qt_message_boxes.h"

#include <QAction>
#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <csignal>
#include <memory>
#include <ostream>
#include <string>

namespace {

struct SignalCase {
    const char* name;
    int signal;
};
void PrintTo(const SignalCase& printed, std::ostream* out)
{
    *out << printed.name;
}

/// The main window with the real message boxes and the real signal handling of the program, every
/// other service a double.
class CloseRequestsTest : public ::testing::TestWithParam<SignalCase> {
protected:
    void SetUp() override
    {
        window = std::make_unique<vantry>(platform::Services{fakes.random, fakes.events, boxes,
                                                             fakes.settings, fakes.sound, fakes.display,
                                                             fakes.programEnd, fakes.link, fakes.timers},
                                          mod);
        closing = std::make_unique<ProgramClosing>(*window);
        // Raises the signal once a box is open; a box still open long after is closed as a failure.
        poll.setInterval(5);
        QObject::connect(&poll, &QTimer::timeout, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || !box->isVisible())
                return;
            if (!raised) {
                raised = true;
                boxTitle = box->windowTitle();
                std::raise(GetParam().signal);
                return;
            }
            if (++pollsAfterSignal > 2000) {
                stayedOpen = true;
                box->done(0);
            }
        });
        poll.start();
    }
    void TearDown() override
    {
        poll.stop();
        closing.reset();
        window.reset();
    }

    testing_support::FakeServices fakes;
    platform::QtMessageBoxes boxes;
    ModuleValues mod;
    std::unique_ptr<vantry> window;
    std::unique_ptr<ProgramClosing> closing;
    QTimer poll;
    bool raised = false;
    bool stayedOpen = false;
    int pollsAfterSignal = 0;
    QString boxTitle;
};

// Quick Credit above the limit: the box is answered, the 5000 coins are taken back, and the record saved
// on the way out holds the credit from before the menu was chosen.
TEST_P(CloseRequestsTest, QuickCreditLimitBoxSavesTheCreditAfterItsHandler)
{
    fakes.settings.set("player1", "bank", "45001");
    fakes.settings.set("player1", "amountinvested", "300");
    window->Show();
    ASSERT_EQ(mod.bank, 45001);

    window->findChild<QAction*>(QStringLiteral("mnuquickcredit"))->trigger();
    EXPECT_TRUE(raised);
    EXPECT_FALSE(stayedOpen) << "the box stayed open after the signal";
    EXPECT_EQ(boxTitle, QStringLiteral("Slots_Vantry"));
    EXPECT_EQ(mod.bank, 45001);

    ASSERT_TRUE(QTest::qWaitFor([&] { return fakes.programEnd.ends > 0; }));
    EXPECT_EQ(fakes.settings.sectionWrites, 1);
    EXPECT_EQ(fakes.settings.value("player1", "bank"), "45001");
    EXPECT_EQ(fakes.settings.value("player1", "amountinvested"), "300");
    EXPECT_EQ(fakes.display.modeRequests.back(), std::make_pair(0, 0));
    EXPECT_EQ(fakes.programEnd.ends, 1);
}

// The large-fonts box: answered, and the program ends as that path says, with nothing saved and the
// display untouched, whatever the signal asked for.
TEST_P(CloseRequestsTest, LargeFontsBoxEndsWithNothingSaved)
{
    fakes.display.dpi = 120;
    window->Show();
    EXPECT_TRUE(raised);
    EXPECT_FALSE(stayedOpen) << "the box stayed open after the signal";
    EXPECT_EQ(boxTitle, QStringLiteral("               LARGE FONTS BEING USED !!!"));

    // The held request gets its turn on the event loop, and finds nothing to close.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    EXPECT_EQ(fakes.programEnd.ends, 1);
    EXPECT_TRUE(fakes.settings.writes.empty());
    EXPECT_TRUE(fakes.display.modeRequests.empty());
}

INSTANTIATE_TEST_SUITE_P(Signals, CloseRequestsTest,
                         ::testing::Values(SignalCase{"SIGTERM", SIGTERM}, SignalCase{"SIGHUP", SIGHUP},
                                           SignalCase{"SIGINT", SIGINT}),
                         [](const auto& named) { return std::string(named.param.name); });

} // namespace
