/*
 * Advances the win count-up once per 100 ms tick of Timerwincounter through engine::advanceCountUp
 * and shows the amount reached on the WIN display. In the base game, the credit is shown and the
 * timer stops once the count completes. In a free-spin series (FreeSpinsAwarded of 1 or more),
 * each tick also sets the current-win text, and completion stops the timer and then runs
 * seriesCountEnded. start and stop only switch the timer on and off.
 */
#include "win_count_up.h"

#include "cabinet/amount_text.h"
#include "cabinet/displays.h"
#include "engine/count_up.h"
#include "engine/player_record.h"
#include "engine/vantry_fields.h"
#include "platform/interval_timer.h"

WinCountUp::WinCountUp(engine::VantryFields& fields, engine::PlayerRecord& record, Displays& displays,
                       platform::Services services, QObject& timerOwner,
                       std::function<void()> seriesCountEnded)
    : m_fields(fields), m_record(record), m_displays(displays), m_services(services),
      m_seriesCountEnded(std::move(seriesCountEnded)),
      Timerwincounter(
          new platform::IntervalTimer(&timerOwner, services.timers, 100, [this] { Timerwincounter_Timer(); }))
{
    Timerwincounter->setObjectName(QStringLiteral("Timerwincounter"));
}

void WinCountUp::start()
{
    Timerwincounter->setEnabled(true);
}

void WinCountUp::stop()
{
    Timerwincounter->setEnabled(false);
}

void WinCountUp::Timerwincounter_Timer()
{
    m_services.events.letQueuedEventsRun();
    // Read before the count advances, so the branch follows the state the tick began in, whatever
    // advanceCountUp changes in the fields.
    const bool series = m_fields.FreeSpinsAwarded >= 1;
    const engine::CountUpTick tick = engine::advanceCountUp(m_fields, m_record);

    m_displays.showWin(tick.shown);
    if (!series) {
        if (tick.complete) {
            m_displays.showCredit(m_record.bank);
            stop();
        }
        return;
    }
    if (!tick.complete) {
        m_displays.setCurrentWin(cabinet::wholeText(tick.currentWin));
        return;
    }
    // Stopping before the callback lets the callback enable the timer again without that being
    // undone afterwards.
    stop();
    m_displays.setCurrentWin(cabinet::wholeText(tick.currentWin));
    m_seriesCountEnded();
}
