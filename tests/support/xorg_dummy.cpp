/*
 * Runs a private Xorg server with the dummy video driver for tests, connected through Xlib. The
 * constructor forks and execs the server, reads the display number it chose through a pipe passed
 * with -displayfd, then opens a connection and sets the Xft.dpi resource. While that connection
 * lives, the test can read and switch the RandR screen size, find a viewable top-level window by
 * title, capture its pixels and send it key presses. Every query returns empty or false when there
 * is no connection, and X errors during window requests are counted instead of ending the process.
 * The destructor closes the connection, then stops the server, killing it if it outlives the stop
 * deadline.
 */
#include "xorg_dummy.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStringList>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xrandr.h>

#include <algorithm>
#include <bit>
#include <chrono>
#include <csignal>
#include <memory>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace testing_support {

namespace {

using namespace std::chrono_literals;

// Deadlines, not waits: they only cost time when the server fails. Starting
// takes seconds of software GL set-up on a machine whose cores are all busy.
constexpr auto startDeadline = 60s;
// After SIGTERM, the destructor waits at most this long before it sends SIGKILL.
constexpr auto stopDeadline = 30s;
// missingPart checks only that this file exists.
constexpr auto dummyDriver = "/usr/lib/xorg/modules/drivers/dummy_drv.so";

QString xorgProgram()
{
    // Empty when no Xorg program is found on PATH.
    return QStandardPaths::findExecutable(QStringLiteral("Xorg"));
}

/// Waits for the child to end, up to the deadline; true when it has ended.
bool reaped(pid_t child, std::chrono::milliseconds deadline)
{
    const auto end = std::chrono::steady_clock::now() + deadline;
    // Polls every 10 ms without blocking, checking at least once even with a zero deadline; a
    // successful waitpid also reaps the child.
    do {
        if (::waitpid(child, nullptr, WNOHANG) == child)
            return true;
        std::this_thread::sleep_for(10ms);
    } while (std::chrono::steady_clock::now() < end);
    return false;
}

/// Keeps the X errors of the requests made while it lives from ending the process (a client's window
/// may vanish between two requests) and tells whether one came.
class TrappedXErrors {
public:
    explicit TrappedXErrors(Display* connection) : m_connection(connection)
    {
        // Flushes earlier requests first, so their errors go to the previous handler and are not
        // counted here.
        XSync(m_connection, False);
        // The counter is static because Xlib's handler gets no user data, so one count is shared
        // by every trap.
        s_errors = 0;
        m_previous = XSetErrorHandler(&count);
    }
    ~TrappedXErrors()
    {
        // Syncing before the old handler is restored makes errors from the trapped requests arrive
        // at this handler.
        XSync(m_connection, False);
        XSetErrorHandler(m_previous);
    }
    TrappedXErrors(const TrappedXErrors&) = delete;
    TrappedXErrors& operator=(const TrappedXErrors&) = delete;

    bool any()
    {
        // Syncs first, so errors from requests just sent are counted.
        XSync(m_connection, False);
        return s_errors > 0;
    }

private:
    static int count(Display*, XErrorEvent*)
    {
        ++s_errors;
        // Returning instead of exiting lets the process go on after an X error.
        return 0;
    }
    static inline int s_errors = 0;
    Display* m_connection;
    XErrorHandler m_previous = nullptr;
};

struct XFreeDeleter {
    void operator()(void* data) const { XFree(data); }
};

struct XImageDeleter {
    void operator()(XImage* image) const { XDestroyImage(image); }
};

/// The window's title: _NET_WM_NAME as Qt and other toolkits set it, else WM_NAME.
QString windowTitle(Display* connection, Window window)
{
    const Atom netName = XInternAtom(connection, "_NET_WM_NAME", False);
    const Atom utf8 = XInternAtom(connection, "UTF8_STRING", False);
    Atom type = None;
    int format = 0;
    unsigned long length = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    // The title is taken from _NET_WM_NAME only when its type is UTF8_STRING with 8-bit items;
    // otherwise WM_NAME is read.
    if (XGetWindowProperty(connection, window, netName, 0, 1024, False, utf8, &type, &format, &length, &after,
                           &data) == Success &&
        data) {
        // Owned at once, so the data is freed on every path.
        const std::unique_ptr<unsigned char, XFreeDeleter> owned(data);
        if (type == utf8 && format == 8)
            return QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(length));
    }
    char* name = nullptr;
    if (!XFetchName(connection, window, &name) || !name)
        return {};
    const std::unique_ptr<char, XFreeDeleter> owned(name);
    return QString::fromLatin1(name);
}

/// One colour channel of a pixel, scaled to 0..255, from the channel's mask.
int channel(unsigned long pixel, unsigned long mask)
{
    // A zero mask gives 0, which also keeps countr_zero and the division below away from a zero
    // mask.
    if (mask == 0)
        return 0;
    const int shift = std::countr_zero(mask);
    const unsigned long top = mask >> shift;
    // The field is scaled to 0..255: with the 5-bit mask 0xF800 and a field of 16, the result is
    // 16 * 255 / 31 = 131; an 8-bit mask leaves the field unchanged.
    return static_cast<int>(((pixel & mask) >> shift) * 255 / top);
}

} // namespace

std::optional<QString> XorgDummy::missingPart()
{
    // Returns a reason to skip when Xorg or the dummy driver is absent, and nothing when both are
    // present.
    if (xorgProgram().isEmpty())
        return QStringLiteral("Xorg is not installed (Debian package xserver-xorg-core)");
    if (!QFileInfo::exists(QString::fromLatin1(dummyDriver)))
        return QStringLiteral("the dummy video driver is not installed (xserver-xorg-video-dummy)");
    return std::nullopt;
}

XorgDummy::XorgDummy(int dotsPerInch)
{
    // The dots per inch are set only on a started server; after a failure there is no connection,
    // and m_startFailure says why.
    if (start())
        setDotsPerInch(dotsPerInch);
}

XorgDummy::~XorgDummy()
{
    // The connection is closed before the server is told to stop.
    if (m_connection)
        XCloseDisplay(m_connection);
    if (m_server > 0) {
        ::kill(m_server, SIGTERM);
        // SIGTERM comes first; a server still running past the stop deadline gets SIGKILL and a
        // blocking wait, so the child is always reaped.
        if (!reaped(m_server, stopDeadline)) {
            ::kill(m_server, SIGKILL);
            ::waitpid(m_server, nullptr, 0);
        }
    }
}

QString XorgDummy::displayName() const
{
    // A colon and the number, for example :3, meaning a local display.
    return QStringLiteral(":%1").arg(m_displayNumber);
}

bool XorgDummy::start()
{
    // The server inherits ready[1] and writes its display number there; the test reads ready[0].
    int ready[2];
    if (::pipe(ready) != 0) {
        m_startFailure = QStringLiteral("no pipe for the display number");
        return false;
    }
    // Everything the child needs is prepared before fork: after it, only exec-safe calls.
    const QByteArray program = QFile::encodeName(xorgProgram());
    const QByteArray log = QFile::encodeName(m_folder.filePath(QStringLiteral("Xorg.log")));
    const QByteArray config = QByteArrayLiteral(VANTRY_XORG_DUMMY_CONF);
    // The write end's descriptor number is passed as text; the child keeps that same descriptor
    // across exec.
    const QByteArray displayFd = QByteArray::number(ready[1]);
    // -sharevts and -novtswitch keep a server started as root from taking a virtual terminal of its
    // own and switching the console to it.
    std::vector<const char*> argv{program.constData(),
                                  "-config",
                                  config.constData(),
                                  "-sharevts",
                                  "-novtswitch",
                                  "-noreset",
                                  "-nolisten",
                                  "tcp",
                                  "-logfile",
                                  log.constData(),
                                  "+extension",
                                  "RANDR",
                                  "-displayfd",
                                  displayFd.constData(),
                                  nullptr};

    m_server = ::fork();
    if (m_server == 0) {
        // Ends with the test process, also when the test crashes.
        ::prctl(PR_SET_PDEATHSIG, SIGTERM);
        ::close(ready[0]);
        // The server's standard streams go to /dev/null; its log goes to Xorg.log in the object's
        // folder.
        const int nothing = ::open("/dev/null", O_RDWR);
        ::dup2(nothing, STDIN_FILENO);
        ::dup2(nothing, STDOUT_FILENO);
        ::dup2(nothing, STDERR_FILENO);
        ::execv(argv[0], const_cast<char* const*>(argv.data()));
        ::_exit(127);
    }
    ::close(ready[1]);
    if (m_server < 0)
        m_startFailure = QStringLiteral("could not fork the server");
    // The parent has closed its own write end, so if the server ends, read returns 0 instead of
    // blocking. Nothing is waited for when fork failed.
    const bool numbered = m_server > 0 && waitForDisplayNumber(ready[0]);
    ::close(ready[0]);
    if (!numbered)
        return false;

    const QByteArray name = displayName().toLatin1();
    // A server that wrote its number but refuses the connection counts as a failed start, with the
    // log's tail in the reason.
    m_connection = XOpenDisplay(name.constData());
    if (!m_connection)
        m_startFailure =
            QStringLiteral("Xorg took display %1 but refuses connections.\n%2").arg(name, logTail());
    return m_connection != nullptr;
}

bool XorgDummy::waitForDisplayNumber(int readEnd)
{
    // Xorg writes its display number once it accepts connections.
    QByteArray number;
    const auto end = std::chrono::steady_clock::now() + startDeadline;
    // Reads one byte at a time until a newline; the number arrives as text, for example "3\n" for
    // display :3.
    while (!number.endsWith('\n')) {
        // The time left is worked out again on each round, so startDeadline bounds the whole wait,
        // not each byte.
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
        pollfd ready{readEnd, POLLIN, 0};
        // poll returning 0 means the time ran out; a negative return is also treated as a failure.
        if (left <= 0ms || ::poll(&ready, 1, static_cast<int>(left.count())) <= 0) {
            m_startFailure = QStringLiteral("Xorg did not start in time.\n") + logTail();
            return false;
        }
        char byte = 0;
        // A read of 0 bytes means the server closed its end, which means it has ended.
        if (::read(readEnd, &byte, 1) != 1) {
            m_startFailure = QStringLiteral("Xorg ended at start-up.\n") + logTail();
            return false;
        }
        number.append(byte);
    }
    // trimmed drops the newline; toInt gives 0 for text that is not a number.
    m_displayNumber = number.trimmed().toInt();
    return true;
}

void XorgDummy::setDotsPerInch(int dotsPerInch)
{
    // What `xrdb -merge` writes on a fresh server; Qt's xcb platform reads Xft.dpi from it.
    const QByteArray resources = "Xft.dpi:\t" + QByteArray::number(dotsPerInch) + '\n';
    // Replaces the root window's whole RESOURCE_MANAGER property with this one line, for example
    // Xft.dpi, a tab, 144 and a newline.
    XChangeProperty(m_connection, DefaultRootWindow(m_connection), XA_RESOURCE_MANAGER, XA_STRING, 8,
                    PropModeReplace, reinterpret_cast<const unsigned char*>(resources.constData()),
                    static_cast<int>(resources.size()));
    // Synced so the property is in place before a client connects and reads it.
    XSync(m_connection, False);
}

QSize XorgDummy::currentMode() const
{
    if (!m_connection)
        return {};
    XRRScreenConfiguration* config = XRRGetScreenInfo(m_connection, DefaultRootWindow(m_connection));
    if (!config)
        return {};
    Rotation rotation = 0;
    const SizeID current = XRRConfigCurrentConfiguration(config, &rotation);
    int count = 0;
    const XRRScreenSize* sizes = XRRConfigSizes(config, &count);
    // current is an index into the offered sizes; an index out of range gives an empty size.
    const QSize mode = current < count ? QSize(sizes[current].width, sizes[current].height) : QSize();
    XRRFreeScreenConfigInfo(config);
    return mode;
}

bool XorgDummy::setMode(QSize size) const
{
    if (!m_connection)
        return false;
    const Window root = DefaultRootWindow(m_connection);
    XRRScreenConfiguration* config = XRRGetScreenInfo(m_connection, root);
    if (!config)
        return false;
    int count = 0;
    const XRRScreenSize* sizes = XRRConfigSizes(config, &count);
    // Only a size the server offers exactly is accepted; any other size returns false without a
    // switch request.
    const auto offered = std::find_if(sizes, sizes + count, [&](const XRRScreenSize& offer) {
        return offer.width == size.width() && offer.height == size.height();
    });
    Rotation rotation = 0;
    // The current rotation is passed back unchanged, so only the size changes.
    XRRConfigCurrentConfiguration(config, &rotation);
    const bool switched = offered != sizes + count &&
                          XRRSetScreenConfig(m_connection, config, root, static_cast<int>(offered - sizes),
                                             rotation, CurrentTime) == RRSetConfigSuccess;
    XRRFreeScreenConfigInfo(config);
    return switched;
}

std::optional<WindowId> XorgDummy::topLevelWindow(const QString& title, TitleMatch match) const
{
    if (!m_connection)
        return std::nullopt;
    // A window listed by XQueryTree may be gone before its attributes or title are read; the trap
    // keeps that from ending the process, and such a window is skipped.
    TrappedXErrors errors(m_connection);
    Window root = 0;
    Window parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    // Only the root's direct children are searched, in XQueryTree's stacking order from the bottom
    // up, and the first viewable match is returned.
    if (!XQueryTree(m_connection, DefaultRootWindow(m_connection), &root, &parent, &children, &count))
        return std::nullopt;
    const std::unique_ptr<Window, XFreeDeleter> owned(children);
    for (unsigned int i = 0; i < count; ++i) {
        XWindowAttributes attributes{};
        if (!XGetWindowAttributes(m_connection, children[i], &attributes) ||
            attributes.map_state != IsViewable)
            continue;
        const QString shown = windowTitle(m_connection, children[i]);
        // Whole needs an equal title; otherwise a prefix is enough, so "Game" matches "Game 2".
        if (match == TitleMatch::Whole ? shown == title : shown.startsWith(title))
            return children[i];
    }
    return std::nullopt;
}

QImage XorgDummy::capture(WindowId window) const
{
    if (!m_connection)
        return {};
    TrappedXErrors errors(m_connection);
    XWindowAttributes attributes{};
    // errors.any catches a window that vanished before the attribute request.
    if (!XGetWindowAttributes(m_connection, window, &attributes) || errors.any() ||
        attributes.map_state != IsViewable)
        return {};
    // Grabs the whole window in ZPixmap form, one pixel value per position.
    const std::unique_ptr<XImage, XImageDeleter> shown(
        XGetImage(m_connection, window, 0, 0, static_cast<unsigned>(attributes.width),
                  static_cast<unsigned>(attributes.height), AllPlanes, ZPixmap));
    if (!shown || errors.any())
        return {};
    // Each pixel becomes an opaque RGB value through the grabbed image's own channel masks, so the
    // depth of the visual does not matter to the loop.
    QImage image(attributes.width, attributes.height, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const unsigned long pixel = XGetPixel(shown.get(), x, y);
            line[x] = qRgb(channel(pixel, shown->red_mask), channel(pixel, shown->green_mask),
                           channel(pixel, shown->blue_mask));
        }
    }
    return image;
}

void XorgDummy::sendKey(WindowId window, const char* keyName) const
{
    if (!m_connection)
        return;
    TrappedXErrors errors(m_connection);
    XKeyEvent key{};
    key.display = m_connection;
    key.window = window;
    key.root = DefaultRootWindow(m_connection);
    key.time = CurrentTime;
    key.same_screen = True;
    // keyName is an X keysym name such as Return, and the keycode comes from the server's current
    // keyboard map.
    key.keycode = XKeysymToKeycode(m_connection, XStringToKeysym(keyName));
    // A press followed by a release, sent as two separate events.
    for (const int type : {KeyPress, KeyRelease}) {
        key.type = type;
        XEvent event{};
        event.xkey = key;
        // With propagate set to True, an event the window does not select may go on to an ancestor
        // that selects that mask.
        XSendEvent(m_connection, window, True, type == KeyPress ? KeyPressMask : KeyReleaseMask, &event);
    }
}

QString XorgDummy::logTail() const
{
    QFile log(m_folder.filePath(QStringLiteral("Xorg.log")));
    if (!log.open(QIODevice::ReadOnly))
        return QStringLiteral("(no server log)");
    const QStringList lines = QString::fromLocal8Bit(log.readAll()).split(QLatin1Char('\n'));
    return lines.mid(std::max<qsizetype>(0, lines.size() - 30)).join(QLatin1Char('\n'));
}

} // namespace testing_support
