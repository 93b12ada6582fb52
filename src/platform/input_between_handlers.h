#pragma once

#include <QObject>
#include <QPointer>

#include <memory>
#include <vector>

class QEvent;

namespace platform {

/// Holds the player's clicks and key presses that reach a window while one
/// of the game's handlers runs (`HandlerScope`), and hands them back to the
/// event loop, in order, once the outermost handler has ended: an input made
/// during a gamble bet then meets the controls as that handler left them,
/// and a control that is hidden or disabled by then ignores it. Input made
/// during a spin is dropped instead, but for the menus, which are held: a
/// press or key meant for the running spin must not start, buy or gamble
/// anything after it. A modal message box still takes its own input. One per
/// process.
class InputBetweenHandlers final : public QObject {
    Q_OBJECT
public:
    InputBetweenHandlers();
    ~InputBetweenHandlers() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void releaseHeldInput();

    struct Held {
        QPointer<QObject> target;
        std::unique_ptr<QEvent> event;
    };
    std::vector<Held> m_held;
};

} // namespace platform
