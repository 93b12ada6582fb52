#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <cstdint>
#include <utility>

namespace platform {

class IntervalTimer;

/// The random source: every draw reseeds from the clock first (mixing the
/// reading into the state, so draws within one clock tick stay independent)
/// and returns u in [0, 1) with 53 random bits.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual double reseedAndDraw() = 0;
};

/// Sleeps of the event thread and the event pump (paints and timer ticks run,
/// user input waits until the running handler returns).
class EventPump {
public:
    virtual ~EventPump() = default;
    virtual void sleep(int milliseconds) = 0;
    /// A steady clock, in microseconds from an arbitrary start, by which an
    /// animation keeps its frames to the pace its pauses set.
    virtual std::int64_t elapsedMicroseconds() = 0;
    /// Runs paints, timer ticks and posted calls inside the running handler;
    /// the player's input waits until the handler has ended.
    virtual void letQueuedEventsRun() = 0;
};

/// The kinds of message box the game shows: their icon and buttons.
enum class MessageBoxStyle {
    Ok,                    ///< no icon, an OK button
    InformationOk,         ///< information icon, an OK button
    CriticalYesNoDefaultNo ///< critical icon, Yes and No buttons, No the default
};

/// The button that closed a message box; closing a Yes/No box any other way
/// answers No.
enum class MessageBoxAnswer { Ok, Yes, No };

/// Modal message boxes. The prompt's lines are separated by a carriage
/// return, or by a carriage return and line feed as one line break.
class MessageBoxes {
public:
    virtual ~MessageBoxes() = default;
    virtual MessageBoxAnswer show(const QString& prompt, const QString& title, MessageBoxStyle style) = 0;
};

/// The per-user settings store: text values by application, section and key.
/// A missing value reads as empty text. A write that fails is reported by
/// false and changes nothing.
class SettingsStore {
public:
    virtual ~SettingsStore() = default;
    virtual QString read(const QString& application, const QString& section, const QString& key) = 0;
    virtual bool write(const QString& application, const QString& section, const QString& key,
                       const QString& value) = 0;
    /// Sets several keys of one section at once: either all of them reach
    /// the store or none does (false). Other keys and sections stay as they are.
    virtual bool writeSection(const QString& application, const QString& section,
                              const QList<std::pair<QString, QString>>& values) = 0;
};

/// Plays a complete WAVE image from memory and returns at once; a new sound
/// stops the one playing. Empty or unplayable bytes, or no audio device, play
/// nothing and report nothing. The bytes must outlive the playing.
class SoundPlayer {
public:
    virtual ~SoundPlayer() = default;
    virtual void play(const QByteArray& wave, bool loop) = 0;
};

/// The display: its logical dots per inch and its mode. `changeMode(0, 0)`
/// gives the display back to the mode it had before the game first changed
/// it. A mode the display cannot take, or a session without mode switching,
/// leaves the display as it is.
class Display {
public:
    virtual ~Display() = default;
    virtual int logicalDotsPerInch() = 0;
    virtual void changeMode(int width, int height) = 0;
};

/// Ends the program at once: every window closes without its closing events.
class ProgramEnd {
public:
    virtual ~ProgramEnd() = default;
    virtual void end() = 0;
};

/// Opens a web address in the user's browser. Returns false when the
/// desktop could not open it at all.
class LinkOpener {
public:
    virtual ~LinkOpener() = default;
    virtual bool open(const QString& address) = 0;
};

/// Runs the interval timers. Arming starts a timer's interval afresh (also
/// when it is armed already); from then on the clock calls its `tick()` once
/// per interval until it is disarmed, which a tick may do to its own timer.
class TimerClock {
public:
    virtual ~TimerClock() = default;
    virtual void arm(IntervalTimer& timer) = 0;
    virtual void disarm(IntervalTimer& timer) = 0;
};

/// Everything the game needs of the platform, handed to the windows.
struct Services {
    RandomSource& random;
    EventPump& events;
    MessageBoxes& messages;
    SettingsStore& settings;
    SoundPlayer& sound;
    Display& display;
    ProgramEnd& programEnd;
    LinkOpener& link;
    TimerClock& timers;
};

} // namespace platform
