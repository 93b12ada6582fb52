/*
 * Implements the test doubles of the platform services. Each double records what it is asked in
 * public fields, answers from scripts the test fills, and falls back to a default once its script
 * is empty. Time belongs to the test: a sleep only adds to a counter and calls an observer, the
 * pump runs queued events without input or timers, and interval timers tick only when
 * ManualTimerClock::advance moves its clock.
 */
#include "fake_services.h"

#include "platform/handler_scope.h"
#include "platform/interval_timer.h"

#include <QCoreApplication>
#include <QEventLoop>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>

namespace testing_support {

double ScriptedRandom::reseedAndDraw()
{
    ++draws;
    if (m_values.empty()) {
        // A test whose script ran out and keeps drawing is looping (a spin
        // voided again and again): stop it rather than hang the run.
        if (++m_fallbackDraws > 10000) {
            std::fprintf(stderr, "ScriptedRandom: the scripted draws ran out\n");
            std::abort();
        }
        return fallback;
    }
    // Values come back first in, first out, in the order they were pushed.
    const double u = m_values.front();
    m_values.pop_front();
    return u;
}

void ScriptedRandom::pushStops(const std::array<int, 5>& stops)
{
    // Each stop s becomes (s - 0.5) / 22, the middle of its slot; stop 3 gives u = 2.5/22, and 1 +
    // floor(22u) = 3.
    for (int stop : stops)
        m_values.push_back(forWhole(stop, 22));
}

void InstantEvents::sleep(int milliseconds)
{
    sleeps.push_back(milliseconds);
    // Only the simulated time reported by elapsedMicroseconds moves; the observer runs after the
    // sleep is already in `sleeps`.
    m_slept += milliseconds;
    if (onSleep)
        onSleep(milliseconds);
}

// The pump runs queued events but never a timer: the window's timers tick only
// by the test's clock, and no real timer may run because time passed.
void InstantEvents::letQueuedEventsRun()
{
    ++pumps;
    const platform::HandlerScope::Running running;
    if (onPump)
        onPump();
    // User input also stays queued, so only posted events and paints run here.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents | QEventLoop::X11ExcludeTimers);
}

platform::MessageBoxAnswer ScriptedMessageBoxes::show(const QString& prompt, const QString& title,
                                                      platform::MessageBoxStyle style)
{
    shown.push_back({prompt, title, style});
    if (onShow)
        onShow(shown.back());
    // With no scripted answer left, a CriticalYesNoDefaultNo box answers No and every other style
    // answers Ok.
    if (answers.empty())
        return style == platform::MessageBoxStyle::CriticalYesNoDefaultNo ? platform::MessageBoxAnswer::No
                                                                          : platform::MessageBoxAnswer::Ok;
    const platform::MessageBoxAnswer answer = answers.front();
    answers.pop_front();
    return answer;
}

static QString storeKey(const QString& application, const QString& section, const QString& key)
{
    // The keys join as application/section/key, so value and set reach the same entries as read
    // and write under the application vesk.
    return application + QLatin1Char('/') + section + QLatin1Char('/') + key;
}

QString MemorySettingsStore::read(const QString& application, const QString& section, const QString& key)
{
    return m_values.value(storeKey(application, section, key));
}

bool MemorySettingsStore::write(const QString& application, const QString& section, const QString& key,
                                const QString& value)
{
    // The attempt is recorded before the failure check, so `writes` also lists writes that failed.
    writes.push_back({application, section, key, value});
    if (failWrites)
        return false;
    m_values.insert(storeKey(application, section, key), value);
    return true;
}

bool MemorySettingsStore::writeSection(const QString& application, const QString& section,
                                       const QList<std::pair<QString, QString>>& values)
{
    ++sectionWrites;
    for (const auto& [key, value] : values)
        writes.push_back({application, section, key, value});
    // A failing section write stores none of its keys.
    if (failWrites)
        return false;
    for (const auto& [key, value] : values)
        m_values.insert(storeKey(application, section, key), value);
    return true;
}

QString MemorySettingsStore::value(const QString& section, const QString& key) const
{
    return m_values.value(storeKey(QStringLiteral("vesk"), section, key));
}

void MemorySettingsStore::set(const QString& section, const QString& key, const QString& value)
{
    m_values.insert(storeKey(QStringLiteral("vesk"), section, key), value);
}

void RecordingSoundPlayer::play(const QByteArray& wave, bool loop)
{
    played.push_back({wave, loop});
}

bool RecordingLinkOpener::open(const QString& address)
{
    opened.push_back(address);
    if (onOpen)
        onOpen(address);
    // errno is set only on failure and is left as it was on success.
    if (fail)
        errno = failureCode;
    return !fail;
}

// A zero interval ticks as often as it can, which here is once a millisecond.
static std::int64_t interval(const platform::IntervalTimer& timer)
{
    return std::max(timer.interval(), 1);
}

void ManualTimerClock::arm(platform::IntervalTimer& timer)
{
    // Re-arming drops the old entry first, so a timer has at most one due time; the order number
    // breaks ties by arming order.
    disarm(timer);
    m_armed.push_back({&timer, m_now + interval(timer), m_armings++});
}

void ManualTimerClock::disarm(platform::IntervalTimer& timer)
{
    std::erase_if(m_armed, [&](const Armed& armed) { return armed.timer == &timer; });
}

void ManualTimerClock::advance(int milliseconds)
{
    // The earliest entry is looked up again before each tick, because a tick can arm, disarm or
    // re-arm timers and change the list.
    const std::int64_t until = m_now + milliseconds;
    for (;;) {
        const auto next =
            std::min_element(m_armed.begin(), m_armed.end(), [](const Armed& a, const Armed& b) {
                return a.due != b.due ? a.due < b.due : a.order < b.order;
            });
        // A tick due exactly at `until` still runs: a timer armed at 0 with an interval of 100
        // ticks at 100, 200 and 300 on advance(300).
        if (next == m_armed.end() || next->due > until)
            break;
        m_now = next->due;
        // The next interval starts now; the tick may disarm or re-arm the timer, or end it.
        next->due += interval(*next->timer);
        // The entry is updated before tick(), because the tick may erase or add entries, and after
        // that `next` no longer points at this timer. The fresh order number puts it behind timers
        // already waiting at the same due time.
        next->order = m_armings++;
        next->timer->tick();
    }
    // The clock reaches `until` even when no timer fell due.
    m_now = until;
}

} // namespace testing_support
