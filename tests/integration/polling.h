#pragma once

// Waiting for the real game and its X server: poll with a deadline, never a
// fixed sleep.

#include <QThread>

#include <chrono>

namespace integration {

/// Generous for a sanitizer build on a machine whose every core is busy; the
/// tests take a second or two when all is well.
inline constexpr std::chrono::milliseconds deadline = std::chrono::seconds(60);

/// Polls the condition until it holds or the deadline passes; true when it held.
template <class Condition> bool becomes(Condition condition, std::chrono::milliseconds within = deadline)
{
    const auto end = std::chrono::steady_clock::now() + within;
    while (!condition()) {
        if (std::chrono::steady_clock::now() >= end)
            return false;
        QThread::msleep(20);
    }
    return true;
}

} // namespace integration
