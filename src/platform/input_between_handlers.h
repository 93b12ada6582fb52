#pragma once

#include <QObject>

#include <functional>
#include <vector>

class QEvent;
class QWidget;

namespace platform {

/// Holds the player's input that reaches the game while one of its handlers
/// runs (`HandlerScope`), and hands it back to the event loop, in order, once
/// the outermost handler has ended: an input made during a gamble bet then
/// meets the controls as that handler left them, and a control that is hidden
/// or disabled by then ignores it. Every form the toolkit gives input is held
/// alike: clicks, keys, the wheel, keyboard shortcuts (a menu's Alt key among
/// them), text from an input method, the close box of a window other than the
/// main one, and a menu command however it was chosen (`runBetweenHandlers`).
/// Input made during a spin is dropped instead, but for the menus and the
/// other windows' close boxes, which are held: a press or key meant for the
/// running spin must not start, buy or gamble anything after it. A modal
/// message box still takes its own input, and the main window's close box is
/// left to the closing path. One per process.
class InputBetweenHandlers final : public QObject {
    Q_OBJECT
public:
    explicit InputBetweenHandlers(const QWidget& mainWindow);
    ~InputBetweenHandlers() override;

    /// Runs `command` now, or, while a handler runs, once the outermost one has
    /// ended, in its place among the input held meanwhile.
    void runBetweenHandlers(std::function<void()> command);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    /// What becomes of an input that arrives while a handler runs.
    enum class Fate { Passes, Held, Dropped };
    Fate fateOf(const QWidget& widget, const QEvent& event) const;
    void releaseHeldInput();

    const QWidget& m_mainWindow;
    /// Each held input, as what replays it.
    std::vector<std::function<void()>> m_held;
};

} // namespace platform
