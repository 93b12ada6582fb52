// Times the reel-stop animation of the real main window on a real X server
// (Xorg with the dummy video driver, started here): how far a stop's wall
// time runs over the sum of its pauses, at reel speeds 1 and 10, and the work
// of one frame (moving the strips and the synchronous repaint), which is the
// time from the end of one pause to the start of the next. The reel stops are
// scripted to a spin that wins nothing, so each press is one stop and no win
// presentation; the player record lives in memory.

#include "shell/module_values.h"
#include "shell/vantry.h"

#include "engine/reel_stop_animation.h"
#include "platform/picture_button.h"
#include "platform/qt_event_pump.h"
#include "platform/qt_message_boxes.h"
#include "platform/qt_program_end.h"
#include "platform/qt_timer_clock.h"
#include "platform/sdl_sound_player.h"
#include "platform/x11_display.h"
#include "support/fake_services.h"
#include "support/xorg_dummy.h"

#include <QApplication>
#include <QEventLoop>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
using Milliseconds = std::chrono::duration<double, std::milli>;

constexpr int spinsPerSpeed = 5;
constexpr std::array<int, 5> noWinStops{2, 10, 2, 1, 1};
/// Enough for any stake, so that every press spins.
constexpr std::int32_t ampleCredit = 1000000;
constexpr int settleMs = 300;
constexpr int exposeDeadlineMs = 5000;

/// The real event pump, with the start and end of every call timed.
class TimedEventPump final : public platform::EventPump {
public:
    struct Pause {
        Clock::time_point start;
        Clock::time_point end;
        int milliseconds;
    };

    void sleep(int milliseconds) override
    {
        const Clock::time_point start = Clock::now();
        m_pump.sleep(milliseconds);
        pauses.push_back({start, Clock::now(), milliseconds});
    }
    void letQueuedEventsRun() override
    {
        m_pump.letQueuedEventsRun();
        pumpEnds.push_back(Clock::now());
    }
    std::int64_t elapsedMicroseconds() override { return m_pump.elapsedMicroseconds(); }

    void clear()
    {
        pauses.clear();
        pumpEnds.clear();
    }

    std::vector<Pause> pauses;
    /// When each `letQueuedEventsRun` returned.
    std::vector<Clock::time_point> pumpEnds;

private:
    platform::QtEventPump m_pump;
};

/// One reel stop: its wall time against its pauses, and the work between consecutive pauses.
struct StopTiming {
    double ratio = 0.0;
    std::vector<double> frameWorkMs;
};

/// The pauses the stop's frames are timed by, as the game's rules set them.
double plannedPausesMs(const vantry& window, std::int16_t reelSpeed)
{
    double planned = 0.0;
    const std::array<std::int32_t, 6> targets{0,
                                              window.fields().Reel1Target,
                                              window.fields().Reel2Target,
                                              window.fields().Reel3Target,
                                              window.fields().Reel4Target,
                                              window.fields().Reel5Target};
    for (const engine::ReelStopStep& step : engine::reelStopAnimation(targets, reelSpeed))
        if (step.kind == engine::ReelStopStep::Kind::Frame)
            planned += step.frame.pauseMs;
    return planned;
}

/// The stop runs from the return of the last pump before its first pause to
/// the end of its last pause; its ratio is that wall time over the planned
/// pauses (the frames take their painting out of the pauses they sleep).
StopTiming timingOf(const TimedEventPump& pump, double plannedMs)
{
    StopTiming timing;
    if (pump.pauses.empty())
        return timing;
    const Clock::time_point firstPause = pump.pauses.front().start;
    Clock::time_point start = firstPause;
    for (const Clock::time_point pumped : pump.pumpEnds) {
        if (pumped <= firstPause)
            start = pumped;
    }
    timing.ratio = Milliseconds(pump.pauses.back().end - start).count() / plannedMs;
    for (std::size_t i = 1; i < pump.pauses.size(); ++i)
        timing.frameWorkMs.push_back(Milliseconds(pump.pauses[i].start - pump.pauses[i - 1].end).count());
    return timing;
}

/// The middle value; the upper middle one of an even count.
double median(std::vector<double> values)
{
    if (values.empty())
        return 0.0;
    const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
    std::nth_element(values.begin(), middle, values.end());
    return *middle;
}

/// Runs the event loop for a while, so that the window is idle before the next stop.
void settle(int milliseconds)
{
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

} // namespace

int main(int argc, char** argv)
{
    if (const auto missing = testing_support::XorgDummy::missingPart()) {
        std::fprintf(stderr, "no X server to run on: %s\n", qPrintable(*missing));
        return 1;
    }
    testing_support::XorgDummy server;
    if (!server.running()) {
        std::fprintf(stderr, "%s\n", qPrintable(server.startFailure()));
        return 1;
    }
    qputenv("DISPLAY", server.displayName().toLatin1());
    qputenv("QT_QPA_PLATFORM", "xcb");
    qunsetenv("XAUTHORITY");
    qputenv("SDL_AUDIODRIVER", "dummy");
    QApplication application(argc, argv);

    testing_support::ScriptedRandom random;
    TimedEventPump events;
    platform::QtMessageBoxes messages;
    testing_support::MemorySettingsStore settings;
    platform::SdlSoundPlayer sound;
    platform::X11Display display;
    platform::QtProgramEnd programEnd;
    testing_support::RecordingLinkOpener link;
    platform::QtTimerClock timers;
    ModuleValues module;
    vantry window({random, events, messages, settings, sound, display, programEnd, link, timers}, module);
    window.Show();
    if (!QTest::qWaitForWindowExposed(&window, exposeDeadlineMs)) {
        std::fprintf(stderr, "the window was never shown\n");
        return 1;
    }
    settle(settleMs);

    std::vector<double> frameWorkMs;
    for (const std::int16_t reelSpeed : {std::int16_t{1}, std::int16_t{10}}) {
        module.reelspeed = reelSpeed;
        std::vector<double> ratios;
        for (int spin = 0; spin < spinsPerSpeed; ++spin) {
            module.bank = ampleCredit;
            random.pushStops(noWinStops);
            events.clear();
            window.findChild<platform::PictureButton*>(QStringLiteral("play(1)"))->press();
            const StopTiming timing = timingOf(events, plannedPausesMs(window, reelSpeed));
            if (timing.frameWorkMs.empty()) {
                std::fprintf(stderr, "the spin at reel speed %d showed no stop\n", reelSpeed);
                return 1;
            }
            ratios.push_back(timing.ratio);
            frameWorkMs.insert(frameWorkMs.end(), timing.frameWorkMs.begin(), timing.frameWorkMs.end());
            settle(settleMs);
        }
        std::printf("reel-stop ratio at reelspeed %d: %.3f\n", reelSpeed, median(ratios));
    }
    std::printf("frame paint median ms: %.3f\n", median(frameWorkMs));
    return 0;
}
