#pragma once

// Test doubles of the platform services: scripted draws, sleeps that return
// at once, message boxes answered by the test, an in-memory settings store,
// a sound player and a display that record what they are asked, and interval
// timers that tick only when the test advances their clock.

#include "platform/services.h"

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <vector>

namespace testing_support {

/// Returns the scripted u values in order; once they run out, `fallback`.
class ScriptedRandom : public platform::RandomSource {
public:
    double reseedAndDraw() override;
    void push(std::initializer_list<double> values) { m_values.insert(m_values.end(), values); }
    void push(const std::vector<double>& values)
    {
        m_values.insert(m_values.end(), values.begin(), values.end());
    }
    /// u that makes 1 + floor(n u) come out as `whole` (1..n).
    static double forWhole(int whole, int n) { return (whole - 0.5) / n; }
    /// Scripts five reel stops.
    void pushStops(const std::array<int, 5>& stops);
    std::size_t remaining() const { return m_values.size(); }
    int draws = 0;
    double fallback = 0.0;

private:
    std::deque<double> m_values;
    int m_fallbackDraws = 0;
};

/// Sleeps return at once and are recorded; the pump lets paints run without
/// user input, as the real one does, but no timer: ticks come from the
/// test's `ManualTimerClock`.
class InstantEvents : public platform::EventPump {
public:
    void sleep(int milliseconds) override;
    /// Time passes only by the sleeps, so paced frames ask for exactly their pauses.
    std::int64_t elapsedMicroseconds() override { return m_slept * 1000; }
    void letQueuedEventsRun() override;
    std::vector<int> sleeps;
    int pumps = 0;
    /// Called on every sleep, to observe the window between frames.
    std::function<void(int)> onSleep;
    /// Called on every pump pass, inside it, as if what it does had just been read from the queue.
    std::function<void()> onPump;

private:
    std::int64_t m_slept = 0;
};

struct ShownMessage {
    QString prompt;
    QString title;
    platform::MessageBoxStyle style = platform::MessageBoxStyle::Ok;
};

/// Records each message box and answers with the next scripted answer; once
/// they run out, with the box's default button (OK, or No in a Yes/No box).
class ScriptedMessageBoxes : public platform::MessageBoxes {
public:
    platform::MessageBoxAnswer show(const QString& prompt, const QString& title,
                                    platform::MessageBoxStyle style) override;
    std::vector<ShownMessage> shown;
    std::deque<platform::MessageBoxAnswer> answers;
    /// Called as each box shows, before it is answered.
    std::function<void(const ShownMessage&)> onShow;
};

/// The settings store in memory; writes can be made to fail.
class MemorySettingsStore : public platform::SettingsStore {
public:
    QString read(const QString& application, const QString& section, const QString& key) override;
    bool write(const QString& application, const QString& section, const QString& key,
               const QString& value) override;
    /// Recorded as one write per key in `writes`, and counted in `sectionWrites`;
    /// with `failWrites` nothing is stored.
    bool writeSection(const QString& application, const QString& section,
                      const QList<std::pair<QString, QString>>& values) override;
    QString value(const QString& section, const QString& key) const;
    void set(const QString& section, const QString& key, const QString& value);
    struct Write {
        QString application, section, key, value;
    };
    std::vector<Write> writes;
    int sectionWrites = 0;
    bool failWrites = false;

private:
    QMap<QString, QString> m_values; // "application/section/key"
};

/// Records the sounds played, each as the byte buffer it was given.
class RecordingSoundPlayer : public platform::SoundPlayer {
public:
    void play(const QByteArray& wave, bool loop) override;
    struct Played {
        QByteArray wave;
        bool loop = false;
    };
    std::vector<Played> played;
};

/// A display at a chosen resolution that records the mode requests.
class FakeDisplay : public platform::Display {
public:
    int logicalDotsPerInch() override { return dpi; }
    void changeMode(int width, int height) override { modeRequests.push_back({width, height}); }
    int dpi = 96;
    std::vector<std::pair<int, int>> modeRequests;
};

class RecordingProgramEnd : public platform::ProgramEnd {
public:
    void end() override { ++ends; }
    int ends = 0;
};

/// Records each address asked for; opens it unless told to fail, and then
/// leaves `failureCode` as the platform's last error (errno).
class RecordingLinkOpener : public platform::LinkOpener {
public:
    bool open(const QString& address) override;
    std::vector<QString> opened;
    bool fail = false;
    int failureCode = 0;
    /// Called on every opening, to observe the program while it waits for the desktop.
    std::function<void(const QString&)> onOpen;
};

/// The interval timers' clock, owned by the test: time moves only by
/// `advance`, which runs the ticks that fall due, in due order (timers due at
/// the same moment in the order they were armed). A tick may disarm or re-arm
/// any timer, its own included.
class ManualTimerClock : public platform::TimerClock {
public:
    void arm(platform::IntervalTimer& timer) override;
    void disarm(platform::IntervalTimer& timer) override;
    void advance(int milliseconds);
    std::int64_t now() const { return m_now; }

private:
    struct Armed {
        platform::IntervalTimer* timer;
        std::int64_t due;
        std::uint64_t order;
    };
    std::vector<Armed> m_armed;
    std::int64_t m_now = 0;
    std::uint64_t m_armings = 0;
};

/// One set of doubles, handed to the windows as their services.
struct FakeServices {
    ScriptedRandom random;
    InstantEvents events;
    ScriptedMessageBoxes messages;
    MemorySettingsStore settings;
    RecordingSoundPlayer sound;
    FakeDisplay display;
    RecordingProgramEnd programEnd;
    RecordingLinkOpener link;
    ManualTimerClock timers;
    platform::Services services() { return services(settings); }
    /// The doubles with another settings store, a real file for one.
    platform::Services services(platform::SettingsStore& store)
    {
        return {random, events, messages, store, sound, display, programEnd, link, timers};
    }
};

} // namespace testing_support
