#pragma once

// A person at a test X server's keyboard and mouse: input made by the server
// itself (XTEST), so it reaches the program as a user's would, through focus
// and pointer position.

#include "support/xorg_dummy.h"

#include <QPoint>
#include <QRect>
#include <QString>

#include <X11/X.h>

#include <initializer_list>
#include <memory>

struct _XDisplay;

namespace integration {

class ServerInput {
public:
    explicit ServerInput(const QString& displayName);

    /// False when the server cannot be reached or offers no XTEST input.
    bool ready() const;

    /// The window's place on the screen and its size.
    QRect geometry(testing_support::WindowId window) const;
    void focus(testing_support::WindowId window) const;

    /// Presses and releases each key in turn, holding `modifier` (0: none) around them.
    void typeKeys(std::initializer_list<KeySym> keys, KeySym modifier = 0) const;
    /// A left click at a point of the window.
    void click(testing_support::WindowId window, QPoint at) const;
    /// A click on the window's close box, as a window manager passes it on: the window is asked to close.
    void pressCloseBox(testing_support::WindowId window) const;

    /// The same input, queued on the connection without being sent: what is queued reaches the server
    /// in one piece at `send`, so the program finds it all in its queue at once, in order. A click is
    /// queued at a point of the screen, as finding a window's place would send the queue.
    void queueKeys(std::initializer_list<KeySym> keys, KeySym modifier = 0) const;
    void queueClick(QPoint onScreen) const;
    void send() const;

private:
    void key(KeySym symbol, bool press) const;

    struct Closer {
        void operator()(_XDisplay* display) const;
    };
    std::unique_ptr<_XDisplay, Closer> m_display;
};

} // namespace integration
