/*
 * Gives a test one Xlib connection to the server and makes input there through XTEST: faked key,
 * motion and button events are queued on the connection, and each public action ends in an XSync
 * that flushes the queue and waits for the server to handle it. The queue methods leave that flush
 * to send, so several inputs reach the program together. Screen positions come from geometry,
 * which asks the server and so flushes whatever is already queued.
 */
#include "server_input.h"

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

namespace integration {

void ServerInput::Closer::operator()(_XDisplay* display) const
{
    XCloseDisplay(display);
}

ServerInput::ServerInput(const QString& displayName)
    : m_display(XOpenDisplay(displayName.toLatin1().constData()))
{
}

bool ServerInput::ready() const
{
    int event = 0, error = 0, major = 0, minor = 0;
    // False when the connection failed to open, or when the server lacks the XTEST extension.
    return m_display && XTestQueryExtension(m_display.get(), &event, &error, &major, &minor);
}

QRect ServerInput::geometry(testing_support::WindowId window) const
{
    XWindowAttributes attributes{};
    // A window the server does not know gives an empty rectangle.
    if (!XGetWindowAttributes(m_display.get(), window, &attributes))
        return {};
    int x = 0, y = 0;
    Window child = 0;
    // Maps the window's own origin to root coordinates, so the rectangle's corner is its place on
    // the screen.
    XTranslateCoordinates(m_display.get(), window, DefaultRootWindow(m_display.get()), 0, 0, &x, &y, &child);
    return {x, y, attributes.width, attributes.height};
}

void ServerInput::focus(testing_support::WindowId window) const
{
    XSetInputFocus(m_display.get(), window, RevertToPointerRoot, CurrentTime);
    XSync(m_display.get(), False);
}

void ServerInput::typeKeys(std::initializer_list<KeySym> keys, KeySym modifier) const
{
    queueKeys(keys, modifier);
    send();
}

void ServerInput::click(testing_support::WindowId window, QPoint at) const
{
    // geometry runs before the click is queued, because its round trip would send the queue early.
    queueClick(geometry(window).topLeft() + at);
    send();
}

void ServerInput::pressCloseBox(testing_support::WindowId window) const
{
    XEvent close{};
    close.xclient.type = ClientMessage;
    close.xclient.window = window;
    close.xclient.message_type = XInternAtom(m_display.get(), "WM_PROTOCOLS", False);
    close.xclient.format = 32;
    close.xclient.data.l[0] = static_cast<long>(XInternAtom(m_display.get(), "WM_DELETE_WINDOW", False));
    close.xclient.data.l[1] = CurrentTime;
    // With no event mask, the event goes to the client that created the window, the way a window
    // manager passes a close request on.
    XSendEvent(m_display.get(), window, False, NoEventMask, &close);
    XSync(m_display.get(), False);
}

void ServerInput::queueKeys(std::initializer_list<KeySym> keys, KeySym modifier) const
{
    // A modifier of 0 means none; a real modifier is held down around every key.
    if (modifier)
        key(modifier, true);
    for (KeySym k : keys) {
        key(k, true);
        key(k, false);
    }
    if (modifier)
        key(modifier, false);
}

void ServerInput::queueClick(QPoint onScreen) const
{
    // Screen -1 moves the pointer on the current screen; button 1 is the left button.
    XTestFakeMotionEvent(m_display.get(), -1, onScreen.x(), onScreen.y(), CurrentTime);
    XTestFakeButtonEvent(m_display.get(), 1, True, CurrentTime);
    XTestFakeButtonEvent(m_display.get(), 1, False, CurrentTime);
}

void ServerInput::send() const
{
    XSync(m_display.get(), False);
}

void ServerInput::key(KeySym symbol, bool press) const
{
    XTestFakeKeyEvent(m_display.get(), XKeysymToKeycode(m_display.get(), symbol), press ? True : False,
                      CurrentTime);
}

} // namespace integration
