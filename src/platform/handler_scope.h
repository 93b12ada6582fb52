#pragma once

#include <QObject>

#include <functional>

namespace platform {

/// Knows whether one of the game's handlers is running (a spin, an event
/// pump pass, a modal message box) and holds a request to close the game
/// until the outermost handler has returned to the event loop: a logout or a
/// kill then saves the record as the handler left it, never halfway.
/// One per process, on the user-interface thread.
class HandlerScope final : public QObject {
    Q_OBJECT
public:
    static HandlerScope& instance();

    /// What becomes of the player's clicks and keys made while a handler runs.
    enum class Input {
        /// They act once the outermost handler has ended (a gamble bet, a tick).
        Held,
        /// They are thrown away: nothing made during a spin may act after it.
        Dropped,
    };

    /// Marks a handler as running while it lives; they nest.
    class Running {
    public:
        explicit Running(Input input = Input::Held);
        ~Running();
        Running(const Running&) = delete;
        Running& operator=(const Running&) = delete;

    private:
        Input m_input;
    };

    bool handlerRunning() const { return m_depth > 0; }
    /// A handler that drops input runs, however deeply nested.
    bool inputDropped() const { return m_droppingDepth > 0; }
    bool closeWaiting() const { return m_closeWaiting; }

    /// What a close request does once no handler runs (set by the program's start).
    void setCloseAction(std::function<void()> action);
    /// Runs the close action as soon as the event loop is back between
    /// handlers, once however many requests come before it runs.
    void requestClose();

signals:
    /// A close request is waiting for the running handler: a message box that
    /// is open answers with its default button, so that the handler can end.
    void closeRequestWaiting();
    /// The outermost running handler has just ended.
    void handlersEnded();

private:
    HandlerScope() = default;
    void enter() { ++m_depth; }
    void leave();
    /// Queues a look at the close request for when the event loop next runs.
    void lookAgainSoon();
    void runWaitingClose();

    int m_depth = 0;
    int m_droppingDepth = 0;
    bool m_closeWaiting = false;
    bool m_lookQueued = false;
    std::function<void()> m_closeAction;
};

} // namespace platform
