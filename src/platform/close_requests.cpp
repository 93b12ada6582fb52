/*
 * Turns caught termination signals and the session's commit-data request into HandlerScope close
 * requests, run from the event loop.
 */
#include "close_requests.h"

#include "platform/handler_scope.h"
#include "platform/termination_signals.h"

#include <QGuiApplication>
#include <QSocketNotifier>

namespace platform {

CloseRequests::CloseRequests(TerminationSignals& termination) : m_termination(termination)
{
    // A negative socket means no signal pipe, so no notifier is made.
    if (m_termination.requestSocket() >= 0) {
        m_notifier = new QSocketNotifier(m_termination.requestSocket(), QSocketNotifier::Read, this);
        connect(m_notifier, &QSocketNotifier::activated, this, &CloseRequests::takeSignals);
    }
    if (qGuiApp)
        connect(qGuiApp, &QGuiApplication::commitDataRequest, this,
                [] { HandlerScope::instance().requestClose(); });
}

void CloseRequests::takeSignals()
{
    // A close is requested only when take reports a caught signal.
    if (m_termination.take())
        HandlerScope::instance().requestClose();
}

} // namespace platform
