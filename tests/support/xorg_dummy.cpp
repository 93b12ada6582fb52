#include "xorg_dummy.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStringList>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/Xrandr.h>

#include <algorithm>
#include <chrono>
#include <csignal>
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

constexpr auto startDeadline = 10s;
constexpr auto stopDeadline = 5s;
constexpr auto dummyDriver = "/usr/lib/xorg/modules/drivers/dummy_drv.so";

QString xorgProgram()
{
    return QStandardPaths::findExecutable(QStringLiteral("Xorg"));
}

/// Waits for the child to end, up to the deadline; true when it has ended.
bool reaped(pid_t child, std::chrono::milliseconds deadline)
{
    const auto end = std::chrono::steady_clock::now() + deadline;
    do {
        if (::waitpid(child, nullptr, WNOHANG) == child)
            return true;
        std::this_thread::sleep_for(10ms);
    } while (std::chrono::steady_clock::now() < end);
    return false;
}

} // namespace

std::optional<QString> XorgDummy::missingPart()
{
    if (xorgProgram().isEmpty())
        return QStringLiteral("Xorg is not installed (Debian package xserver-xorg-core)");
    if (!QFileInfo::exists(QString::fromLatin1(dummyDriver)))
        return QStringLiteral("the dummy video driver is not installed (xserver-xorg-video-dummy)");
    return std::nullopt;
}

XorgDummy::XorgDummy(int dotsPerInch)
{
    if (start())
        setDotsPerInch(dotsPerInch);
}

XorgDummy::~XorgDummy()
{
    if (m_connection)
        XCloseDisplay(m_connection);
    if (m_server > 0) {
        ::kill(m_server, SIGTERM);
        if (!reaped(m_server, stopDeadline)) {
            ::kill(m_server, SIGKILL);
            ::waitpid(m_server, nullptr, 0);
        }
    }
}

QString XorgDummy::displayName() const
{
    return QStringLiteral(":%1").arg(m_displayNumber);
}

bool XorgDummy::start()
{
    int ready[2];
    if (::pipe(ready) != 0) {
        m_startFailure = QStringLiteral("no pipe for the display number");
        return false;
    }
    // Everything the child needs is prepared before fork: after it, only exec-safe calls.
    const QByteArray program = QFile::encodeName(xorgProgram());
    const QByteArray log = QFile::encodeName(m_folder.filePath(QStringLiteral("Xorg.log")));
    const QByteArray config = QByteArrayLiteral(VANTRY_XORG_DUMMY_CONF);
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
    const bool numbered = m_server > 0 && waitForDisplayNumber(ready[0]);
    ::close(ready[0]);
    if (!numbered)
        return false;

    const QByteArray name = displayName().toLatin1();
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
    while (!number.endsWith('\n')) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
        pollfd ready{readEnd, POLLIN, 0};
        if (left <= 0ms || ::poll(&ready, 1, static_cast<int>(left.count())) <= 0) {
            m_startFailure = QStringLiteral("Xorg did not start in time.\n") + logTail();
            return false;
        }
        char byte = 0;
        if (::read(readEnd, &byte, 1) != 1) {
            m_startFailure = QStringLiteral("Xorg ended at start-up.\n") + logTail();
            return false;
        }
        number.append(byte);
    }
    m_displayNumber = number.trimmed().toInt();
    return true;
}

void XorgDummy::setDotsPerInch(int dotsPerInch)
{
    // What `xrdb -merge` writes on a fresh server; Qt's xcb platform reads Xft.dpi from it.
    const QByteArray resources = "Xft.dpi:\t" + QByteArray::number(dotsPerInch) + '\n';
    XChangeProperty(m_connection, DefaultRootWindow(m_connection), XA_RESOURCE_MANAGER, XA_STRING, 8,
                    PropModeReplace, reinterpret_cast<const unsigned char*>(resources.constData()),
                    static_cast<int>(resources.size()));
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
    const QSize mode = current < count ? QSize(sizes[current].width, sizes[current].height) : QSize();
    XRRFreeScreenConfigInfo(config);
    return mode;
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
