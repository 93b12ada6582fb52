#include "termination_signals.h"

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

TerminationSignals::TerminationSignals()
{
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0, m_sockets.data()) != 0) {
        m_sockets = {-1, -1};
        return;
    }
    signalWriteSocket.store(m_sockets[0]);
    signalReadSocket.store(m_sockets[1]);

    struct sigaction action {};
    action.sa_handler = notifyEventLoop;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (std::size_t i = 0; i < handledSignals.size(); ++i) {
        // A signal the game was started to ignore stays ignored: SIGHUP under `nohup` is meant to leave
        // the game running once its terminal has closed.
        ::sigaction(handledSignals[i], nullptr, &m_previousHandlers[i]);
        if (m_previousHandlers[i].sa_handler != SIG_IGN)
            ::sigaction(handledSignals[i], &action, nullptr);
    }
}

TerminationSignals::~TerminationSignals()
{
    if (m_sockets[0] < 0)
        return;
    for (std::size_t i = 0; i < handledSignals.size(); ++i)
        ::sigaction(handledSignals[i], &m_previousHandlers[i], nullptr);
    signalWriteSocket.store(-1);
    signalReadSocket.store(-1);
    ::close(m_sockets[0]);
    ::close(m_sockets[1]);
}

bool TerminationSignals::pending() const
{
    if (m_sockets[1] < 0)
        return false;
    pollfd request{m_sockets[1], POLLIN, 0};
    return ::poll(&request, 1, 0) > 0;
}

bool TerminationSignals::take()
{
    if (m_sockets[1] < 0)
        return false;
    bool taken = false;
    std::array<char, 64> bytes{};
    while (::read(m_sockets[1], bytes.data(), bytes.size()) > 0)
        taken = true;
    return taken;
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
    // Only polled, never read: the byte stays for the event loop.
    pollfd request{socket, POLLIN, 0};
    for (;;) {
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(end - Clock::now()).count();
        const int ready = ::poll(&request, 1, static_cast<int>(std::max<std::int64_t>(left, 0)));
        // A signal that interrupts the wait has written its byte: the next poll sees it.
        if (ready >= 0 || errno != EINTR)
            return;
    }
}

} // namespace platform
