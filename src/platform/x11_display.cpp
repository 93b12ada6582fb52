#include "x11_display.h"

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
    own.reset(XOpenDisplay(nullptr));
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

std::optional<X11Display::Mode> currentMode(XRRScreenConfiguration* config)
{
    Rotation rotation = 0;
    const SizeID index = XRRConfigCurrentConfiguration(config, &rotation);
    const std::span<const XRRScreenSize> sizes = screenSizes(config);
    if (index >= sizes.size())
        return std::nullopt;
    return X11Display::Mode{sizes[index].width, sizes[index].height, rotation, XRRConfigCurrentRate(config)};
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
    if (width == 0 && height == 0) {
        if (m_modeBeforeChange)
            switchTo(*m_modeBeforeChange);
        return;
    }
    switchTo(Mode{width, height, 0, 0});
}

void X11Display::switchTo(const Mode& mode)
{
    OwnConnection own;
    ::Display* connection = x11Connection(own);
    int eventBase = 0;
    int errorBase = 0;
    if (!connection || !XRRQueryExtension(connection, &eventBase, &errorBase))
        return;
    const Window root = DefaultRootWindow(connection);
    const ScreenConfig config(XRRGetScreenInfo(connection, root));
    if (!config)
        return;
    const int index = sizeIndex(config.get(), mode.width, mode.height);
    if (index < 0)
        return;

    const std::optional<Mode> before = currentMode(config.get());
    if (!before)
        return;

    const Rotation rotation = mode.rotation != 0 ? mode.rotation : before->rotation;
    const Status status =
        offersRate(config.get(), index, mode.rate)
            ? XRRSetScreenConfigAndRate(connection, config.get(), root, index, rotation, mode.rate,
                                        CurrentTime)
            : XRRSetScreenConfig(connection, config.get(), root, index, rotation, CurrentTime);
    if (status != RRSetConfigSuccess)
        return;
    if (!m_modeBeforeChange)
        m_modeBeforeChange = before;
}

} // namespace platform
