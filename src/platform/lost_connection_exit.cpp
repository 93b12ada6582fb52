#include "lost_connection_exit.h"

#include <cstdlib>
#include <utility>

namespace platform {

namespace {

std::function<void()>& lastAction()
{
    static std::function<void()> action;
    return action;
}

extern "C" void runLastAction()
{
    // Taken out first: an exit from inside the action must not run it again.
    const std::function<void()> action = std::exchange(lastAction(), {});
    if (action)
        action();
}

} // namespace

LostConnectionExit::LostConnectionExit(std::function<void()> action)
{
    // The action's storage comes first, so that it is destroyed only after
    // the exit handler registered next has run.
    lastAction() = std::move(action);
    static const bool registered = std::atexit(runLastAction) == 0;
    if (!registered)
        lastAction() = {};
}

LostConnectionExit::~LostConnectionExit()
{
    lastAction() = {};
}

} // namespace platform
