#pragma once

#include <QObject>
#include <QPointer>

#include <functional>
#include <vector>

class QEvent;
class QWidget;

namespace platform {

/// Holds the player's input that reaches the game while one of its handlers
/// runs (`HandlerScope`), and hands it back once the outermost handler has
/// ended, in order, as if it were made then, one input after another: each
/// meets what the ones before it left. A control that is hidden or disabled
/// by its turn takes none of it, so once an earlier input has opened a
/// window that disables the main one, later input meant for the main window
/// or its menu bar is dropped, while the open window still takes its own.
/// An input whose turn comes during a later handler meets that one's rule.
///
/// Every form the toolkit gives input is held alike: clicks, keys, the wheel,
/// keyboard shortcuts, text from an input method, the close box of a window
/// other than the main one, and a menu command however it was chosen
/// (`runBetweenHandlers`). Moving through the menu bar is not play and acts at
/// once (its highlight, its keyboard mode, its Alt keys); only the command
/// chosen there waits. Input made during a spin is dropped instead, but for
/// menu commands and the other windows' close boxes, which wait for its end:
/// a press or key meant for the running spin must not start, buy or gamble
/// anything after it. A modal message box still takes its own input, and the
/// main window's close box is left to the closing path. One per process.
class InputBetweenHandlers final : public QObject {
    Q_OBJECT
public:
    explicit InputBetweenHandlers(const QWidget& mainWindow);
    ~InputBetweenHandlers() override;

    /// Runs `command`, chosen in `chosenIn` (the menu bar), now; or, while a
    /// handler runs, in its turn among the input held meanwhile, if `chosenIn`
    /// still takes input then.
    void runBetweenHandlers(QWidget& chosenIn, std::function<void()> command);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    /// What becomes of an input that arrives while a handler runs.
    enum class Fate { Passes, Held, Dropped };
    Fate fateOf(const QWidget& widget, const QEvent& event) const;

    struct HeldInput {
        /// Where it was made: the control clicked, the widget with the focus,
        /// the window whose close box was pressed, the menu bar of a command.
        QPointer<QWidget> target;
        std::function<void(QWidget& target)> deliver;
        /// A menu command or a close box, which wait through a spin.
        bool waitsThroughSpins = false;
    };
    void replay(HeldInput input);
    void releaseHeldInput();

    const QWidget& m_mainWindow;
    std::vector<HeldInput> m_held;
};

} // namespace platform
