#pragma once

// The main window's closing as the program's start wires it: termination
// signals caught, turned into close requests, and those closing the window.

#include "platform/close_requests.h"
#include "platform/closing_between_handlers.h"
#include "platform/termination_signals.h"

#include <QWidget>

struct ProgramClosing {
    explicit ProgramClosing(QWidget& window) : closing(window) {}

    platform::TerminationSignals termination;
    platform::CloseRequests requests{termination};
    platform::ClosingBetweenHandlers closing;
};
