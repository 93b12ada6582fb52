#pragma once

#include <QObject>

class QWidget;

namespace platform {

/// Closes the main window the way its close box does when the game is told
/// to end from outside (the requests of `CloseRequests`), and makes those
/// requests and the close box wait until no handler runs (`HandlerScope`).
/// A window that is not on the screen (the game ended before it was shown,
/// or has closed already) is left alone.
class ClosingBetweenHandlers final : public QObject {
    Q_OBJECT
public:
    explicit ClosingBetweenHandlers(QWidget& window);
    ~ClosingBetweenHandlers() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget& m_window;
};

} // namespace platform
