#include "input_between_handlers.h"

#include "platform/handler_scope.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QWidget>

#include <memory>
#include <utility>

namespace platform {

namespace {

bool isMouseButton(QEvent::Type type)
{
    return type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease ||
           type == QEvent::MouseButtonDblClick;
}

/// The forms in which the player's clicks, keys and typing reach a widget. A key that is a shortcut (a
/// menu's Alt key) arrives as a shortcut event and no key press; typing through an input method arrives
/// as an input method event.
bool isPlayerInput(QEvent::Type type)
{
    return isMouseButton(type) || type == QEvent::KeyPress || type == QEvent::KeyRelease ||
           type == QEvent::Wheel || type == QEvent::Shortcut || type == QEvent::InputMethod;
}

/// Alt, Shift, Control or Meta on its own: the game takes none of them, and the menu bar's keyboard mode,
/// which Alt alone toggles, must see both halves of the press as they come.
bool isModifierAlone(const QEvent& event)
{
    if (event.type() != QEvent::KeyPress && event.type() != QEvent::KeyRelease)
        return false;
    switch (static_cast<const QKeyEvent&>(event).key()) {
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Meta:
        return true;
    default:
        return false;
    }
}

/// The menu bar and its menus: what is done in them is moving through them, until a command is chosen.
bool isMenu(const QWidget& widget)
{
    return qobject_cast<const QMenuBar*>(&widget) || qobject_cast<const QMenu*>(&widget);
}

/// Whether the widget would take input made now: one hidden or disabled (a control put away, the main window
/// while a window it opened is open) takes none.
bool takesInput(const QWidget& widget)
{
    return widget.isVisible() && widget.isEnabled();
}

} // namespace

InputBetweenHandlers::InputBetweenHandlers(const QWidget& mainWindow) : m_mainWindow(mainWindow)
{
    qApp->installEventFilter(this);
    connect(&HandlerScope::instance(), &HandlerScope::handlersEnded, this,
            &InputBetweenHandlers::releaseHeldInput);
}

InputBetweenHandlers::~InputBetweenHandlers()
{
    qApp->removeEventFilter(this);
}

void InputBetweenHandlers::runBetweenHandlers(QWidget& chosenIn, std::function<void()> command)
{
    if (!HandlerScope::instance().handlerRunning()) {
        command();
        return;
    }
    m_held.push_back({&chosenIn, [command = std::move(command)](QWidget&) { command(); }, true});
}

InputBetweenHandlers::Fate InputBetweenHandlers::fateOf(const QWidget& widget, const QEvent& event) const
{
    const bool closing = event.type() == QEvent::Close;
    if (!closing && (!isPlayerInput(event.type()) || isModifierAlone(event)))
        return Fate::Passes;
    // A message box that a handler shows answers its own input, its close box too, or the handler never ends.
    const QWidget* modal = QApplication::activeModalWidget();
    if (modal && widget.window() == modal)
        return Fate::Passes;
    const HandlerScope& scope = HandlerScope::instance();
    if (!scope.handlerRunning())
        return Fate::Passes;
    if (closing) {
        // The window system's close box of another window; the game's own closing is not spontaneous.
        const bool held = event.spontaneous() && widget.isWindow() && &widget != &m_mainWindow;
        return held ? Fate::Held : Fate::Passes;
    }
    // The command chosen there waits as a command.
    if (isMenu(widget))
        return Fate::Passes;
    return scope.inputDropped() ? Fate::Dropped : Fate::Held;
}

bool InputBetweenHandlers::eventFilter(QObject* watched, QEvent* event)
{
    if (!watched->isWidgetType())
        return false;
    auto* widget = static_cast<QWidget*>(watched);
    switch (fateOf(*widget, *event)) {
    case Fate::Passes:
        return false;
    case Fate::Dropped:
        return true;
    case Fate::Held:
        break;
    }
    if (event->type() == QEvent::Close) {
        // Kept open for now; closed later as its close box would close it.
        event->ignore();
        m_held.push_back({widget, [](QWidget& window) { window.close(); }, true});
        return true;
    }
    m_held.push_back({widget, [held = std::shared_ptr<QEvent>(event->clone())](QWidget& target) {
                          QCoreApplication::sendEvent(&target, held.get());
                      }});
    return true;
}

void InputBetweenHandlers::replay(HeldInput input)
{
    const HandlerScope& scope = HandlerScope::instance();
    if (scope.handlerRunning()) {
        // Its turn comes inside a later handler (a pump pass of a spin an earlier input started): it meets
        // that handler's rule, as input made then would.
        if (input.waitsThroughSpins || !scope.inputDropped())
            m_held.push_back(std::move(input));
        return;
    }
    if (input.target && takesInput(*input.target))
        input.deliver(*input.target);
}

void InputBetweenHandlers::releaseHeldInput()
{
    // Queued, not run: the code around the handler that just ended finishes first. One call each, so that
    // each input meets what the ones before it left.
    for (HeldInput& input : std::exchange(m_held, {})) {
        QMetaObject::invokeMethod(
            this, [this, input = std::move(input)]() mutable { replay(std::move(input)); },
            Qt::QueuedConnection);
    }
}

} // namespace platform
