// The window system's close box pressed while a spin runs: the close waits until the spin has ended, and
// the record saved on the way out holds the spin's stake and win.

#include "cabinet_fixture.h"
#include "spin_stops.h"

#include "platform/closing_between_handlers.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QTimer>
#include <QtTest/qtestspontaneevent.h>

namespace {

class CloseBoxDuringSpinTest : public CabinetFixture {};

TEST_F(CloseBoxDuringSpinTest, CloseWaitsForTheSpin)
{
    const platform::ClosingBetweenHandlers closing(*window);
    startGame();
    mod.bank = 1000;
    bool sent = false;
    int savesWhenSent = -1;
    fakes.events.onSleep = [&](int) {
        if (sent)
            return;
        sent = true;
        // Delivered by the spin's next event pump pass, as a close from the window system would be.
        QTimer::singleShot(0, window.get(), [&] {
            QCloseEvent close;
            QSpontaneKeyEvent::setSpontaneous(&close);
            // Straight to notify: sending would mark the event as the program's own.
            QCoreApplication::instance()->notify(window.get(), &close);
            savesWhenSent = fakes.settings.sectionWrites;
        });
    };
    spin(2, stops::NinePairs);
    fakes.events.onSleep = nullptr;

    EXPECT_EQ(savesWhenSent, 0) << "the close ran inside the spin";
    const std::int32_t bankAfterSpin = mod.bank;
    EXPECT_NE(bankAfterSpin, 1000 - 40) << "the spin should have paid";
    ASSERT_TRUE(QTest::qWaitFor([&] { return fakes.programEnd.ends > 0; }));
    EXPECT_EQ(fakes.settings.sectionWrites, 1);
    EXPECT_EQ(fakes.settings.value("player1", "bank"), QString::number(bankAfterSpin));
    EXPECT_EQ(fakes.settings.value("player1", "games"), "1");
}

} // namespace
