#pragma once

#include <QObject>

#include <array>
#include <csignal>

class QSocketNotifier;

namespace platform {

/// Turns SIGTERM, SIGHUP and SIGINT, and the desktop session ending, into
/// `closeRequested()` on the event loop, so that a logout or a kill closes
/// the game the way its close box does. The signal handler only writes a
/// byte to a socket pair; the event loop reads it. One instance at a time;
/// the previous handlers come back when it is destroyed.
class TerminationSignals final : public QObject {
    Q_OBJECT
public:
    explicit TerminationSignals(QObject* parent = nullptr);
    ~TerminationSignals() override;

    /// Blocks the calling thread for `milliseconds`, or less when a signal is
    /// pending or arrives meanwhile, so that a request to end the game cuts a
    /// running handler's pauses short. A plain sleep while no instance listens.
    static void sleepUnlessSignalled(int milliseconds);

signals:
    void closeRequested();

private:
    void readPendingSignals();

    static constexpr std::array<int, 3> handledSignals{SIGTERM, SIGHUP, SIGINT};

    std::array<int, 2> m_sockets{-1, -1};
    std::array<struct sigaction, handledSignals.size()> m_previousHandlers{};
    QSocketNotifier* m_notifier = nullptr;
};

} // namespace platform
