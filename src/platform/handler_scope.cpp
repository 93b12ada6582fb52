#include "handler_scope.h"

#include <QMetaObject>

#include <utility>

namespace platform {

HandlerScope& HandlerScope::instance()
{
    static HandlerScope scope;
    return scope;
}

HandlerScope::Running::Running(Input input) : m_input(input)
{
    if (m_input == Input::Dropped)
        ++instance().m_droppingDepth;
    instance().enter();
}

HandlerScope::Running::~Running()
{
    if (m_input == Input::Dropped)
        --instance().m_droppingDepth;
    instance().leave();
}

void HandlerScope::setCloseAction(std::function<void()> action)
{
    m_closeAction = std::move(action);
    m_closeWaiting = false;
}

void HandlerScope::requestClose()
{
    m_closeWaiting = true;
    if (handlerRunning())
        emit closeRequestWaiting();
    else
        lookAgainSoon();
}

void HandlerScope::leave()
{
    --m_depth;
    if (handlerRunning())
        return;
    if (m_closeWaiting)
        lookAgainSoon();
    emit handlersEnded();
}

void HandlerScope::lookAgainSoon()
{
    // Not run here: the code that called the outermost guarded step (a box
    // inside a menu command, say) has not finished yet. The event loop runs
    // the queued call only once that code has returned to it, or inside a
    // later pump pass, which is itself a handler and so makes it wait again.
    if (std::exchange(m_lookQueued, true))
        return;
    QMetaObject::invokeMethod(this, &HandlerScope::runWaitingClose, Qt::QueuedConnection);
}

void HandlerScope::runWaitingClose()
{
    m_lookQueued = false;
    if (handlerRunning() || !m_closeWaiting)
        return;
    m_closeWaiting = false;
    if (m_closeAction)
        m_closeAction();
}

} // namespace platform
