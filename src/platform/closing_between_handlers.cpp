#include "closing_between_handlers.h"

#include "platform/handler_scope.h"

#include <QEvent>
#include <QWidget>

namespace platform {

ClosingBetweenHandlers::ClosingBetweenHandlers(QWidget& window) : m_window(window)
{
    HandlerScope::instance().setCloseAction([this] {
        if (m_window.isVisible())
            m_window.close();
    });
    m_window.installEventFilter(this);
}

ClosingBetweenHandlers::~ClosingBetweenHandlers()
{
    HandlerScope::instance().setCloseAction({});
}

bool ClosingBetweenHandlers::eventFilter(QObject* watched, QEvent* event)
{
    // The close box during a handler: held like a signal. The game's own
    // closing (its exit menu) is not spontaneous and passes.
    if (watched == &m_window && event->type() == QEvent::Close && event->spontaneous() &&
        HandlerScope::instance().handlerRunning()) {
        event->ignore();
        HandlerScope::instance().requestClose();
        return true;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace platform
