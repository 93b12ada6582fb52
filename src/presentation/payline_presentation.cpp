// The winning paylines shown one after another: segments in the payline's
// colour, its badge blinking against them, the paid run's cells with them.

#include "shell/vantry.h"

#include "engine/payline_drawing.h"
#include "engine/payline_presentation.h"
#include "platform/cabinet_surface.h"
#include "platform/image_control.h"
#include "platform/interval_timer.h"
#include "platform/picture_box.h"
#include "platform/stored_colour.h"

namespace {

constexpr int TickPauseMs = 150;

} // namespace

void vantry::Timer1_Timer()
{
    const engine::PresentationTick tick = engine::advancePresentation(*this);
    if (tick.stop) {
        Timer1->setEnabled(false);
        return;
    }

    const auto& segments = engine::paylineSegments(tick.payline);
    const QColor colour = platform::storedColour(engine::paylineColour(tick.payline));
    for (int i = 1; i <= 6; ++i) {
        const engine::Segment& s = segments[static_cast<std::size_t>(i - 1)];
        Lineflash(i)->setEnds(s.x1, s.y1, s.x2, s.y2);
    }
    for (int i = 1; i <= 6; ++i) {
        Lineflash(i)->setBorderColor(colour);
        Lineflash(i)->setVisible(tick.lit);
    }
    l(tick.payline)->setVisible(!tick.lit);

    for (int i = 0; i < tick.cellCount; ++i)
        flasher(tick.cells[static_cast<std::size_t>(i)])
            ->setVisible(tick.cellVisible[static_cast<std::size_t>(i)]);

    m_services.events.letQueuedEventsRun();
    m_services.events.sleep(TickPauseMs);
}
