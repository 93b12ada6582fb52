#include "termination_signals.h"

#include <QGuiApplication>
#include <QSocketNotifier>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <thread>

#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace platform {

namespace {

/// The socket the handler writes to; -1 while no instance listens.
std::atomic<int> signalWriteSocket{-1};
/// Its other end, readable while a signal waits for the event loop.
std::atomic<int> signalReadSocket{-1};

extern "C" void notifyEventLoop(int)
{
    const int savedErrno = errno;
    const int socket = signalWriteSocket.load();
    if (socket >= 0) {
        const char byte = 1;
        // A full socket already holds a pending wake-up, so a failed write loses nothing.
        [[maybe_unused]] const ssize_t written = ::write(socket, &byte, 1);
    }
    errno = savedErrno;
}

} // namespace

TerminationSignals::TerminationSignals(QObject* parent) : QObject(parent)
{
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0, m_sockets.data()) != 0)
        return;
    signalWriteSocket.store(m_sockets[0]);
    signalReadSocket.store(m_sockets[1]);
    m_notifier = new QSocketNotifier(m_sockets[1], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &TerminationSignals::readPendingSignals);

    struct sigaction action {};
    action.sa_handler = notifyEventLoop;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (std::size_t i = 0; i < handledSignals.size(); ++i)
        ::sigaction(handledSignals[i], &action, &m_previousHandlers[i]);

    if (qGuiApp)
        connect(qGuiApp, &QGuiApplication::commitDataRequest, this, &TerminationSignals::closeRequested);
}

TerminationSignals::~TerminationSignals()
{
    if (m_sockets[0] < 0)
        return;
    for (std::size_t i = 0; i < handledSignals.size(); ++i)
        ::sigaction(handledSignals[i], &m_previousHandlers[i], nullptr);
    signalWriteSocket.store(-1);
    signalReadSocket.store(-1);
    m_notifier->setEnabled(false);
    ::close(m_sockets[0]);
    ::close(m_sockets[1]);
}

void TerminationSignals::sleepUnlessSignalled(int milliseconds)
{
    using Clock = std::chrono::steady_clock;
    const Clock::time_point end = Clock::now() + std::chrono::milliseconds(std::max(milliseconds, 0));
    const int socket = signalReadSocket.load();
    if (socket < 0) {
        std::this_thread::sleep_until(end);
        return;
    }
    // Only polled, never read: the byte stays for the event loop's notifier.
    pollfd pending{socket, POLLIN, 0};
    for (;;) {
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(end - Clock::now()).count();
        const int ready = ::poll(&pending, 1, static_cast<int>(std::max<std::int64_t>(left, 0)));
        // A signal that interrupts the wait has written its byte: the next poll sees it.
        if (ready >= 0 || errno != EINTR)
            return;
    }
}

void TerminationSignals::readPendingSignals()
{
    std::array<char, 64> bytes{};
    while (::read(m_sockets[1], bytes.data(), bytes.size()) > 0) {
    }
    emit closeRequested();
}

} // namespace platform
