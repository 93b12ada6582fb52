#include "qt_event_pump.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QThread>

#include <algorithm>

namespace platform {

void QtEventPump::sleep(int milliseconds)
{
    QThread::msleep(static_cast<unsigned long>(std::max(milliseconds, 0)));
}

void QtEventPump::letQueuedEventsRun()
{
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void QtEventPump::letQueuedInputRun()
{
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

} // namespace platform
