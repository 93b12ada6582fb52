#include "input_between_handlers.h"

#include "platform/handler_scope.h"

#include <QApplication>
#include <QEvent>
#include <QMenu>
#include <QMenuBar>
#include <QWidget>

namespace platform {

namespace {

bool isMouseButton(QEvent::Type type)
{
    return type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease ||
           type == QEvent::MouseButtonDblClick;
}

bool isPlayerInput(QEvent::Type type)
{
    return isMouseButton(type) || type == QEvent::KeyPress || type == QEvent::KeyRelease ||
           type == QEvent::Wheel;
}

/// The menu bar and its menus: a menu chosen during a spin still acts, after it.
bool isMenu(const QWidget& widget)
{
    return qobject_cast<const QMenuBar*>(&widget) || qobject_cast<const QMenu*>(&widget);
}

} // namespace

InputBetweenHandlers::InputBetweenHandlers()
{
    qApp->installEventFilter(this);
    connect(&HandlerScope::instance(), &HandlerScope::handlersEnded, this,
            &InputBetweenHandlers::releaseHeldInput);
}

InputBetweenHandlers::~InputBetweenHandlers()
{
    qApp->removeEventFilter(this);
}

bool InputBetweenHandlers::eventFilter(QObject* watched, QEvent* event)
{
    if (!isPlayerInput(event->type()) || !watched->isWidgetType())
        return false;
    const auto* widget = static_cast<QWidget*>(watched);
    const QWidget* modal = QApplication::activeModalWidget();
    if (modal && widget->window() == modal)
        return false;
    const HandlerScope& scope = HandlerScope::instance();
    if (scope.inputDropped() && !isMenu(*widget))
        return true;
    if (scope.handlerRunning()) {
        m_held.push_back({watched, std::unique_ptr<QEvent>(event->clone())});
        return true;
    }
    // A click held back for a control that has been hidden since finds nothing to press.
    return isMouseButton(event->type()) && !widget->isVisible();
}

void InputBetweenHandlers::releaseHeldInput()
{
    // Posted, not sent: the code around the handler that just ended finishes
    // first, and a pump pass of a later handler holds them again.
    for (Held& held : std::exchange(m_held, {})) {
        if (held.target)
            QCoreApplication::postEvent(held.target, held.event.release());
    }
}

} // namespace platform
