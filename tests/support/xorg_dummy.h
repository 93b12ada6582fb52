#pragma once

// A real X server for tests that need one: Xorg on the dummy video driver,
// on a display number the server picks itself, with RandR modes 1024x768
// (the start mode), 800x600 and 640x480, and a chosen logical DPI (Xft.dpi).
// With no window manager on it, the tests find, look at and type into the
// clients' top-level windows themselves.

#include <QImage>
#include <QSize>
#include <QString>
#include <QTemporaryDir>

#include <optional>

#include <sys/types.h>

struct _XDisplay;

namespace testing_support {

/// An X window id.
using WindowId = unsigned long;

/// How a window title is compared with the one looked for.
enum class TitleMatch { Whole, Start };

class XorgDummy {
public:
    /// What is missing for the server to run here (Xorg or the dummy driver), if anything.
    static std::optional<QString> missingPart();

    /// Starts the server and waits until it accepts connections.
    explicit XorgDummy(int dotsPerInch = 96);
    /// Stops the server.
    ~XorgDummy();
    XorgDummy(const XorgDummy&) = delete;
    XorgDummy& operator=(const XorgDummy&) = delete;

    bool running() const { return m_connection != nullptr; }
    /// Why the server did not come up, with the end of its log.
    const QString& startFailure() const { return m_startFailure; }
    /// The value of DISPLAY for a client of this server, e.g. ":1".
    QString displayName() const;
    /// The screen's current mode as RandR reports it.
    QSize currentMode() const;
    /// Switches the screen to an offered size through RandR, as a user does by hand; true when it took it.
    bool setMode(QSize size) const;

    /// The shown top-level window whose title matches `title`, if there is one.
    std::optional<WindowId> topLevelWindow(const QString& title, TitleMatch match) const;
    /// What the window shows on the screen; a null image once the window is gone.
    QImage capture(WindowId window) const;
    /// Sends a press and release of the key with the X key name `keyName` (e.g. "Return") to the window.
    void sendKey(WindowId window, const char* keyName) const;

private:
    bool start();
    bool waitForDisplayNumber(int readEnd);
    void setDotsPerInch(int dotsPerInch);
    QString logTail() const;

    QTemporaryDir m_folder;
    pid_t m_server = -1;
    int m_displayNumber = -1;
    _XDisplay* m_connection = nullptr;
    QString m_startFailure;
};

} // namespace testing_support
