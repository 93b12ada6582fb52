#include "disk_audio_output.h"
#include "wave_images.h"

#include "platform/sdl_sound_player.h"

#include <QByteArray>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <map>
#include <optional>
#include <ostream>
#include <regex>
#include <string>

namespace {

using platform::SdlSoundPlayer;
using sound_test::pcmTone;

constexpr int rate = SdlSoundPlayer::outputRate;
/// Frames after a play from which its effect is surely in the output: the mixer's buffer and
/// the driver's write lie between the call and the file.
constexpr qint64 latency = 4096;
/// The stretch of output measured, 0.1 s.
constexpr qint64 window = rate / 10;
constexpr double a4 = 440.0;
constexpr double a5 = 880.0;
/// Generous for a sanitizer build on a busy machine; the probe takes well under a second.
constexpr int probeDeadlineMs = 60000;

/// A 440 Hz tone in Microsoft ADPCM, made by sox when the tests are built.
QByteArray adpcmTone()
{
    QFile file(QStringLiteral(VANTRY_ADPCM_TONE));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

/// Plays through SDL's disk driver, which writes what the mixer plays to a file as it plays.
class SdlSoundPlayerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        qputenv("SDL_AUDIODRIVER", "disk");
        qputenv("SDL_DISKAUDIOFILE", QFile::encodeName(outputPath));
        // Each 1024-frame buffer after 5 ms instead of its real 23 ms: the measures count frames, not time.
        qputenv("SDL_DISKAUDIODELAY", "5");
        player.emplace();
        ASSERT_TRUE(output.waitFor(1)) << "the disk audio driver writes no output";
    }
    void TearDown() override
    {
        player.reset();
        qunsetenv("SDL_DISKAUDIODELAY");
        qunsetenv("SDL_DISKAUDIOFILE");
        qunsetenv("SDL_AUDIODRIVER");
    }

    /// Plays the sound and returns the output frame from which it is heard.
    qint64 play(const QByteArray& wave, bool loop = false)
    {
        player->play(wave, loop);
        return output.frames() + latency;
    }
    /// The frequency heard over the window that starts `offset` frames after `from`; 0 for silence.
    double heardAt(qint64 from, qint64 offset = 0)
    {
        const qint64 first = from + offset;
        EXPECT_TRUE(output.waitFor(first + window)) << "the output stopped growing";
        return output.frequency(first, window);
    }

    QTemporaryDir folder;
    const QString outputPath = folder.filePath(QStringLiteral("mixed.raw"));
    sound_test::DiskAudioOutput output{outputPath, rate};
    std::optional<SdlSoundPlayer> player;
};

struct Encoding {
    const char* name;
    QByteArray (*wave)();
};
void PrintTo(const Encoding& printed, std::ostream* out)
{
    *out << printed.name;
}

class SdlSoundPlayerEncodingTest : public SdlSoundPlayerTest,
                                   public ::testing::WithParamInterface<Encoding> {};

// Each encoding of the game's sounds plays at its own pitch, so its rate and sample size are read right.
TEST_P(SdlSoundPlayerEncodingTest, PlaysAtItsPitch)
{
    const QByteArray wave = GetParam().wave();
    ASSERT_FALSE(wave.isEmpty());
    EXPECT_NEAR(heardAt(play(wave)), a4, a4 * 0.05);
}

INSTANTIATE_TEST_SUITE_P(
    Encodings, SdlSoundPlayerEncodingTest,
    ::testing::Values(Encoding{"Pcm8Bit11025", [] { return pcmTone(11025, 8, a4, 1.0); }},
                      Encoding{"Pcm8Bit22050", [] { return pcmTone(22050, 8, a4, 1.0); }},
                      Encoding{"Pcm16Bit22050", [] { return pcmTone(22050, 16, a4, 1.0); }},
                      Encoding{"Pcm16Bit44100", [] { return pcmTone(44100, 16, a4, 1.0); }},
                      Encoding{"MicrosoftAdpcm22050", adpcmTone}),
    [](const auto& named) { return std::string(named.param.name); });

// A new sound cuts off the one playing, and a sound played before plays again from its buffer; the
// two tones have buffers of the same size.
TEST_F(SdlSoundPlayerTest, NewSoundCutsOffThePlayingOne)
{
    const QByteArray low = pcmTone(22050, 16, a4, 1.0);
    const QByteArray high = pcmTone(22050, 16, a5, 1.0);

    EXPECT_NEAR(heardAt(play(low)), a4, a4 * 0.05);
    EXPECT_NEAR(heardAt(play(high)), a5, a5 * 0.05);
    EXPECT_NEAR(heardAt(play(low)), a4, a4 * 0.05);
}

// The sound library takes no termination signal for itself: they stay with the game's closing, whichever
// of the two is set up first.
TEST_F(SdlSoundPlayerTest, LeavesTerminationSignalsAlone)
{
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
        struct sigaction current {};
        ASSERT_EQ(::sigaction(signal, nullptr, &current), 0);
        EXPECT_EQ(current.sa_handler, SIG_DFL) << sigabbrev_np(signal);
    }
}

struct LoopCase {
    const char* name;
    bool loop;
    double heardAfterItsEnd;
};
void PrintTo(const LoopCase& printed, std::ostream* out)
{
    *out << printed.name;
}

class SdlSoundPlayerLoopTest : public SdlSoundPlayerTest, public ::testing::WithParamInterface<LoopCase> {};

// A looping sound goes on past its length; a sound played once falls silent at its end.
TEST_P(SdlSoundPlayerLoopTest, PlaysPastItsLengthOnlyWhenLooping)
{
    const QByteArray shortTone = pcmTone(22050, 16, a4, 0.1);
    const qint64 start = play(shortTone, GetParam().loop);
    EXPECT_NEAR(heardAt(start, 4 * window), GetParam().heardAfterItsEnd, a4 * 0.05);
}

INSTANTIATE_TEST_SUITE_P(Loops, SdlSoundPlayerLoopTest,
                         ::testing::Values(LoopCase{"Looping", true, a4}, LoopCase{"Once", false, 0.0}),
                         [](const auto& named) { return std::string(named.param.name); });

// The looping music stops at the next sound of any kind, which then plays once.
TEST_F(SdlSoundPlayerTest, LoopEndsAtTheNextSound)
{
    const QByteArray musicTone = pcmTone(22050, 16, a4, 0.1);
    const QByteArray clickTone = pcmTone(22050, 16, a5, 0.3);
    const qint64 music = play(musicTone, true);
    EXPECT_NEAR(heardAt(music, 2 * window), a4, a4 * 0.05);

    const qint64 click = play(clickTone);
    EXPECT_NEAR(heardAt(click), a5, a5 * 0.05);
    EXPECT_EQ(heardAt(click, 4 * window), 0.0);
}

struct Unplayable {
    const char* name;
    QByteArray (*bytes)();
};
void PrintTo(const Unplayable& printed, std::ostream* out)
{
    *out << printed.name;
}

class SdlSoundPlayerUnplayableTest : public SdlSoundPlayerTest,
                                     public ::testing::WithParamInterface<Unplayable> {};

// Bytes that are no sound play nothing, twice over, and report nothing.
TEST_P(SdlSoundPlayerUnplayableTest, PlaysNothing)
{
    const QByteArray bytes = GetParam().bytes();
    EXPECT_EQ(heardAt(play(bytes)), 0.0);
    EXPECT_EQ(heardAt(play(bytes, true)), 0.0);
}

INSTANTIATE_TEST_SUITE_P(Bytes, SdlSoundPlayerUnplayableTest,
                         ::testing::Values(Unplayable{"Empty", [] { return QByteArray(); }},
                                           Unplayable{"Garbage", [] { return QByteArray(4000, '\x5a'); }},
                                           Unplayable{"HeaderOnly",
                                                      [] { return pcmTone(22050, 16, a4, 1.0).left(44); }}),
                         [](const auto& named) { return std::string(named.param.name); });

/// The sound player run in a process of its own by the probe program: how it ended, whether its
/// audio device opened, and everything it printed on standard error.
struct ProbeRun {
    bool ranToItsEnd = false;
    std::string said;
    std::string errors;
};

/// Runs the probe with the given audio settings over those of the test's environment.
ProbeRun runSoundPlayerProbe(const std::map<QString, QString>& audioSettings)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const auto& [name, value] : audioSettings)
        environment.insert(name, value);
    QProcess probe;
    probe.setProcessEnvironment(environment);
    probe.start(QStringLiteral(VANTRY_SOUND_PLAYER_PROBE), {});
    ProbeRun run;
    run.ranToItsEnd = probe.waitForFinished(probeDeadlineMs) && probe.exitStatus() == QProcess::NormalExit &&
                      probe.exitCode() == 0;
    run.said = probe.readAllStandardOutput().trimmed().toStdString();
    run.errors = probe.readAllStandardError().toStdString();
    return run;
}

struct DeviceLess {
    const char* name;
    const char* driver;
};
void PrintTo(const DeviceLess& printed, std::ostream* out)
{
    *out << printed.name;
}

class SdlSoundPlayerWithoutDeviceTest : public ::testing::TestWithParam<DeviceLess> {};

// Without an audio device the player plays silently, and the process says so in one line of its
// own: nothing of what the audio libraries would print reaches the terminal.
TEST_P(SdlSoundPlayerWithoutDeviceTest, SaysOnceThatSoundIsOff)
{
    const ProbeRun run = runSoundPlayerProbe({{QStringLiteral("SDL_AUDIODRIVER"), GetParam().driver}});
    ASSERT_TRUE(run.ranToItsEnd) << run.errors;
    if (run.said == "open")
        GTEST_SKIP() << "the audio driver \"" << GetParam().driver << "\" found a device on this machine";
    EXPECT_EQ(run.said, "silent");
    static const std::regex soundOffLine(
        R"(vantry: sound is off: no audio device could be opened \([^\n]+\)\n)");
    EXPECT_TRUE(std::regex_match(run.errors, soundOffLine)) << "standard error:\n" << run.errors;
}

INSTANTIATE_TEST_SUITE_P(Drivers, SdlSoundPlayerWithoutDeviceTest,
                         ::testing::Values(DeviceLess{"Alsa", "alsa"},
                                           DeviceLess{"UnknownDriver", "no-such-audio-driver"}),
                         [](const auto& named) { return std::string(named.param.name); });

// With a working device neither the player nor the audio libraries print anything, not even the
// disk driver's own notice that it writes to a file.
TEST(SdlSoundPlayerWithDevice, PrintsNothing)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const ProbeRun run = runSoundPlayerProbe(
        {{QStringLiteral("SDL_AUDIODRIVER"), QStringLiteral("disk")},
         {QStringLiteral("SDL_DISKAUDIOFILE"), folder.filePath(QStringLiteral("mixed.raw"))},
         {QStringLiteral("SDL_DISKAUDIODELAY"), QStringLiteral("5")}});
    ASSERT_TRUE(run.ranToItsEnd) << run.errors;
    EXPECT_EQ(run.said, "open");
    EXPECT_EQ(run.errors, "");
}

} // namespace
