#pragma once

#include <array>
#include <csignal>

namespace platform {

/// Catches SIGTERM, SIGHUP and SIGINT for as long as it lives, so that a
/// logout or a kill asks the game to end instead of ending the process on
/// the spot. One that is ignored when it is made (SIGHUP under `nohup`)
/// stays ignored. The handler only writes a byte to a socket pair, where the
/// request waits until the event loop reads it (`CloseRequests`). Made first
/// in the program, before any library that might take the signals for
/// itself, so that no request is lost at any moment of start-up. Needs no
/// application object. One instance at a time; the previous handlers come
/// back when it is destroyed.
class TerminationSignals {
public:
    TerminationSignals();
    ~TerminationSignals();
    TerminationSignals(const TerminationSignals&) = delete;
    TerminationSignals& operator=(const TerminationSignals&) = delete;

    /// The end of the socket pair that is readable while a request waits; -1
    /// when no socket pair could be made (the signals are then left as they were).
    int requestSocket() const { return m_sockets[1]; }
    /// True while a caught signal waits to be taken.
    bool pending() const;
    /// Takes every waiting request; true when there was one.
    bool take();

    /// Blocks the calling thread for `milliseconds`, or less when a signal is
    /// pending or arrives meanwhile, so that a request to end the game cuts a
    /// running handler's pauses short. A plain sleep while no instance listens.
    static void sleepUnlessSignalled(int milliseconds);

private:
    static constexpr std::array<int, 3> handledSignals{SIGTERM, SIGHUP, SIGINT};

    std::array<int, 2> m_sockets{-1, -1};
    std::array<struct sigaction, handledSignals.size()> m_previousHandlers{};
};

} // namespace platform
