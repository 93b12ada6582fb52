#include "qt_event_pump.h"

#include "platform/handler_scope.h"
#include "platform/termination_signals.h"

#include <QCoreApplication>
#include <QEventLoop>

namespace platform {

// Once the game has been asked to end, the handler still runs its steps to
// their end, but without its pauses.
void QtEventPump::sleep(int milliseconds)
{
    if (HandlerScope::instance().closeWaiting())
        return;
    TerminationSignals::sleepUnlessSignalled(milliseconds);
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
