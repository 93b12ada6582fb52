#include "qt_event_pump.h"

#include "platform/handler_scope.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QThread>

#include <algorithm>

namespace platform {

void QtEventPump::sleep(int milliseconds)
{
    QThread::msleep(static_cast<unsigned long>(std::max(milliseconds, 0)));
}

// A pass runs inside the handler that asked for it: a close request that
// arrives meanwhile waits for that handler.
void QtEventPump::letQueuedEventsRun()
{
    const HandlerScope::Running running;
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

} // namespace platform
