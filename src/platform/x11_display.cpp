#include "x11_display.h"

#include "user_mode_file.h"

#include <QGuiApplication>
#include <QScreen>
#include <QtGui/qguiapplication_platform.h>

#include <X11/Xlib.h>
#include <X11/extensions/Xrandr.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <span>

namespace platform {

namespace {

struct ConnectionCloser {
    void operator()(::Display* connection) const { XCloseDisplay(connection); }
};
using OwnConnection = std::unique_ptr<::Display, ConnectionCloser>;

/// The X connection of the running application, or null on any other
/// session. When that connection has broken (Qt then ends the program at
/// once), a new one is opened into `own`, so that the display can still be
/// given back; Xlib would end the process on any call over the broken one.
::Display* x11Connection(OwnConnection& own)
{
    if (!qGuiApp)
        return nullptr;
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11)
        return nullptr;
    // Qt's offscreen platform offers the interface without a connection.
    xcb_connection_t* connection = x11->connection();
    if (!connection || xcb_connection_has_error(connection) == 0)
        return x11->display();
    // The display Qt opened, however it was named; reading its name makes no request.
    ::Display* broken = x11->display();
    own.reset(XOpenDisplay(broken ? XDisplayString(broken) : nullptr));
    return own.get();
}

struct ScreenConfigDeleter {
    void operator()(XRRScreenConfiguration* config) const { XRRFreeScreenConfigInfo(config); }
};
using ScreenConfig = std::unique_ptr<XRRScreenConfiguration, ScreenConfigDeleter>;

std::span<const XRRScreenSize> screenSizes(XRRScreenConfiguration* config)
{
    int count = 0;
    const XRRScreenSize* sizes = XRRConfigSizes(config, &count);
    return {sizes, static_cast<std::size_t>(std::max(count, 0))};
}

/// The index of the screen size of exactly width x height, or -1.
int sizeIndex(XRRScreenConfiguration* config, int width, int height)
{
    const std::span<const XRRScreenSize> sizes = screenSizes(config);
    const auto found = std::find_if(sizes.begin(), sizes.end(), [&](const XRRScreenSize& size) {
        return size.width == width && size.height == height;
    });
    return found != sizes.end() ? static_cast<int>(found - sizes.begin()) : -1;
}

bool offersRate(XRRScreenConfiguration* config, int index, short rate)
{
    int count = 0;
    const short* rates = XRRConfigRates(config, index, &count);
    const std::span<const short> offered(rates, static_cast<std::size_t>(std::max(count, 0)));
    return std::find(offered.begin(), offered.end(), rate) != offered.end();
}

std::optional<ScreenMode> currentMode(XRRScreenConfiguration* config)
{
    Rotation rotation = 0;
    const SizeID index = XRRConfigCurrentConfiguration(config, &rotation);
    const std::span<const XRRScreenSize> sizes = screenSizes(config);
    if (index >= sizes.size())
        return std::nullopt;
    return ScreenMode{sizes[index].width, sizes[index].height, rotation, XRRConfigCurrentRate(config)};
}

/// The screen as XRandR shows it for one request: what it is in, and switching it.
class RandrScreen {
public:
    RandrScreen() : m_connection(x11Connection(m_ownConnection))
    {
        int eventBase = 0;
        int errorBase = 0;
        if (!m_connection || !XRRQueryExtension(m_connection, &eventBase, &errorBase))
            return;
        m_root = DefaultRootWindow(m_connection);
        m_config.reset(XRRGetScreenInfo(m_connection, m_root));
        if (m_config)
            m_current = currentMode(m_config.get());
    }

    /// The mode in use; none without X11 or XRandR.
    const std::optional<ScreenMode>& current() const { return m_current; }

    /// Which display and screen this is; none for a display name that cannot name a file.
    std::optional<DisplayIdentity> identity() const
    {
        return DisplayIdentity::of(XDisplayString(m_connection));
    }

    bool offersSize(const ScreenMode& mode) const
    {
        return m_config && sizeIndex(m_config.get(), mode.width, mode.height) >= 0;
    }

    /// Switches to the mode if its size is offered (rotation 0: the current one; a rate not offered:
    /// the size's default); true when the screen took it.
    bool switchTo(const ScreenMode& mode) const
    {
        if (!m_current)
            return false;
        const int index = sizeIndex(m_config.get(), mode.width, mode.height);
        if (index < 0)
            return false;
        const Rotation rotation = mode.rotation != 0 ? mode.rotation : m_current->rotation;
        const Status status =
            offersRate(m_config.get(), index, mode.rate)
                ? XRRSetScreenConfigAndRate(m_connection, m_config.get(), m_root, index, rotation, mode.rate,
                                            CurrentTime)
                : XRRSetScreenConfig(m_connection, m_config.get(), m_root, index, rotation, CurrentTime);
        return status == RRSetConfigSuccess;
    }

private:
    OwnConnection m_ownConnection;
    ::Display* m_connection;
    Window m_root = 0;
    ScreenConfig m_config;
    std::optional<ScreenMode> m_current;
};

bool sameSizeAndRotation(const ScreenMode& one, const ScreenMode& other)
{
    return one.width == other.width && one.height == other.height && one.rotation == other.rotation;
}

/// The user's mode as a killed copy recorded it, if the display is still where that copy left it.
std::optional<ScreenMode> modeLeftBehind(const std::optional<UserModeFile>& file, const ScreenMode& current)
{
    // The file is written before each switch. A display found in either mode of the switch it names is
    // where the game left it, so the user's mode there stands; in any other mode, the user has set that
    // mode since, and it is theirs.
    const std::optional<UserModeRecord> left = file ? file->read() : std::nullopt;
    if (left &&
        (sameSizeAndRotation(current, left->switchedFrom) || sameSizeAndRotation(current, left->switchedTo)))
        return left->user;
    return std::nullopt;
}

} // namespace

int X11Display::logicalDotsPerInch()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return 0;
    return static_cast<int>(std::lround(screen->logicalDotsPerInchX() * screen->devicePixelRatio()));
}

void X11Display::changeMode(int width, int height)
{
    const RandrScreen screen;
    const std::optional<ScreenMode>& current = screen.current();
    if (!current)
        return;
    const std::optional<DisplayIdentity> identity = m_userModeFiles ? screen.identity() : std::nullopt;
    const std::optional<UserModeFile> file =
        identity ? std::optional(m_userModeFiles->forDisplay(*identity)) : std::nullopt;
    if (width == 0 && height == 0) {
        const std::optional<ScreenMode> users = m_usersMode ? m_usersMode : modeLeftBehind(file, *current);
        if (users && !screen.switchTo(*users)) {
            // A recorded mode the display no longer takes (another monitor, a hand-edited file) would
            // leave it in the game's mode for good: the mode this copy found is given back instead.
            const ScreenMode found = m_modeFoundAtStart.value_or(*current);
            // Kept while no mode could be given back, for a later copy to try again.
            if (!screen.switchTo(found))
                return;
            m_usersMode = found;
        }
        if (file)
            file->remove();
        return;
    }

    const ScreenMode wanted{width, height, current->rotation, 0};
    if (!screen.offersSize(wanted))
        return;
    const ScreenMode users = m_usersMode ? *m_usersMode : modeLeftBehind(file, *current).value_or(*current);
    if (file)
        file->write({users, *current, wanted});
    if (screen.switchTo(wanted) && !m_usersMode) {
        m_usersMode = users;
        m_modeFoundAtStart = *current;
    }
}

} // namespace platform
