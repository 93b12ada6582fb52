/*
 * Steps through the winning paylines on Timer1's 200 ms ticks. Each tick asks the engine to
 * advance the presentation in the shared fields and then draws what it returns, until the engine
 * reports stop.
 */
#include "payline_presentation.h"

#include "cabinet/reel_windows.h"
#include "cabinet/spin_controls.h"
#include "engine/payline_drawing.h"
#include "engine/payline_presentation.h"
#include "platform/image_control.h"
#include "platform/interval_timer.h"
#include "platform/picture_box.h"
#include "platform/stored_colour.h"

namespace {

constexpr int TickPauseMs = 150;

} // namespace

PaylinePresentation::PaylinePresentation(engine::VantryFields& fields, ReelWindows& reels,
                                         SpinControls& controls, platform::Services services,
                                         QObject& timerOwner)
    : m_fields(fields), m_reels(reels), m_services(services),
      Timer1(new platform::IntervalTimer(&timerOwner, services.timers, 200, [this] { Timer1_Timer(); }))
{
    Timer1->setObjectName(QStringLiteral("Timer1"));
    controls.addPresentationTimer(Timer1);
}

void PaylinePresentation::start()
{
    Timer1->setEnabled(true);
}

void PaylinePresentation::Timer1_Timer()
{
    // The engine holds the order of the lines and the blink state; this method only draws the
    // tick.
    const engine::PresentationTick tick = engine::advancePresentation(m_fields);
    if (tick.stop) {
        Timer1->setEnabled(false);
        return;
    }

    m_reels.showSegments(engine::paylineSegments(tick.payline),
                         platform::storedColour(engine::paylineColour(tick.payline)), tick.lit);
    // The payline's badge is hidden while its segments are lit and shown while they are not, so
    // the two blink against each other.
    m_reels.l(tick.payline)->setVisible(!tick.lit);

    for (int i = 0; i < tick.cellCount; ++i)
        m_reels.flasher(tick.cells[static_cast<std::size_t>(i)])
            ->setVisible(tick.cellVisible[static_cast<std::size_t>(i)]);

    m_services.events.letQueuedEventsRun();
    // This sleep adds 150 ms to every tick, after events have run.
    m_services.events.sleep(TickPauseMs);
}
