#include "qt_event_pump.h"

#include "platform/handler_scope.h"
#include "platform/termination_signals.h"

#include <QCoreApplication>
#include <QEventLoop>

#include <algorithm>
#include <cstdint>

namespace platform {

namespace {

/// How long a pause goes without looking for a request to end the game that
/// comes through the window system (the close box, the session ending).
constexpr std::int64_t lookEveryMs = 50;

} // namespace

// Once the game has been asked to end, the handler still runs its steps to
// their end, but without its pauses. A signal ends a pause as it arrives; the
// window system's requests (the close box, the session ending) are looked for
// every few milliseconds. The timers wait meanwhile, and the player's input
// read there meets `InputBetweenHandlers` as in any pump pass, so the pause
// stays a pause. (Qt's X11 platform counts the close box's message as input:
// leaving input queued would leave the close box unseen to the spin's end.)
void QtEventPump::sleep(int milliseconds)
{
    const std::int64_t end = m_clock.elapsed() + std::max(milliseconds, 0);
    for (;;) {
        if (HandlerScope::instance().closeWaiting())
            return;
        const std::int64_t left = end - m_clock.elapsed();
        if (left <= 0)
            return;
        TerminationSignals::sleepUnlessSignalled(static_cast<int>(std::min(left, lookEveryMs)));
        const HandlerScope::Running running;
        QCoreApplication::processEvents(QEventLoop::X11ExcludeTimers);
    }
}

// A pass runs inside the handler that asked for it: a close request that
// arrives meanwhile waits for that handler, and the player's input read here
// is held or dropped as that handler says (`InputBetweenHandlers`).
void QtEventPump::letQueuedEventsRun()
{
    const HandlerScope::Running running;
    QCoreApplication::processEvents();
}

} // namespace platform
