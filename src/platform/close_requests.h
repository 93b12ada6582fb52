#pragma once

#include <QObject>

class QSocketNotifier;

namespace platform {

class TerminationSignals;

/// Turns the caught termination signals, and the desktop session ending,
/// into close requests (`HandlerScope::requestClose`) as soon as the event
/// loop runs: a box that is open answers, and the main window, once it is
/// there, closes the way its close box closes it (`ClosingBetweenHandlers`).
class CloseRequests final : public QObject {
    Q_OBJECT
public:
    explicit CloseRequests(TerminationSignals& termination);

private:
    void takeSignals();

    TerminationSignals& m_termination;
    QSocketNotifier* m_notifier = nullptr;
};

} // namespace platform
