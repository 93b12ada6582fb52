#include "payline_presentation.h"

#include "cabinet/cabinet_style.h"
#include "cabinet/reel_windows.h"
#include "cabinet/spin_controls.h"
#include "engine/payline_drawing.h"
#include "engine/payline_presentation.h"
#include "platform/cabinet_surface.h"
#include "platform/image_control.h"
#include "platform/interval_timer.h"
#include "platform/picture_box.h"

namespace {

constexpr int TickPauseMs = 150;
constexpr int SegmentCount = 6;

} // namespace

PaylinePresentation::PaylinePresentation(engine::VantryFields& fields, ReelWindows& reels,
                                         SpinControls& controls, platform::Services services,
                                         QObject& timerOwner)
    : m_fields(fields), m_reels(reels), m_services(services),
      Timer1(new platform::IntervalTimer(&timerOwner, 200, [this] { Timer1_Timer(); }))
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
    const engine::PresentationTick tick = engine::advancePresentation(m_fields);
    if (tick.stop) {
        Timer1->setEnabled(false);
        return;
    }

    const auto& segments = engine::paylineSegments(tick.payline);
    const QColor colour = cabinet::fromStored(engine::paylineColour(tick.payline));
    for (int i = 1; i <= SegmentCount; ++i) {
        const engine::Segment& s = segments[static_cast<std::size_t>(i - 1)];
        platform::LineSegment* segment = m_reels.Lineflash(i);
        segment->setEnds(s.x1, s.y1, s.x2, s.y2);
        segment->setBorderColor(colour);
        segment->setVisible(tick.lit);
    }
    m_reels.l(tick.payline)->setVisible(!tick.lit);

    for (int i = 0; i < tick.cellCount; ++i)
        m_reels.flasher(tick.cells[static_cast<std::size_t>(i)])
            ->setVisible(tick.cellVisible[static_cast<std::size_t>(i)]);

    m_services.events.letQueuedEventsRun();
    m_services.events.sleep(TickPauseMs);
}
