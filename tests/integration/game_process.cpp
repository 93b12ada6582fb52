/*
 * Runs the game as a child process of the test, with its display, home, settings and runtime
 * folder pointed at the test's own. The constructor starts it at once and records whether it
 * started; the other methods signal it, wait for it to end, or read its standard error.
 * drawsWithin counts lines starting with "draw " in m_draws, a running total kept across calls.
 * The destructor kills a copy still running.
 */
#include "game_process.h"

#include "support/xorg_dummy.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcessEnvironment>

#include <csignal>

#include <sys/types.h>

namespace {

// How long kill() waits for the process to end after SIGKILL.
constexpr std::chrono::milliseconds killDeadline{5000};

} // namespace

GameProcess::GameProcess(const testing_support::XorgDummy& server, const QString& home,
                         const GameProgram& program)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), server.displayName());
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    environment.insert(QStringLiteral("HOME"), home);
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/.config"));
    const QString runtime = home + QStringLiteral("/runtime");
    QDir().mkpath(runtime);
    // Owner-only access, as the XDG base directory rules require of a runtime folder.
    QFile::setPermissions(runtime, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
    environment.insert(QStringLiteral("SDL_AUDIODRIVER"), QStringLiteral("dummy"));
    // The test server needs no cookie, and the game must not join the desktop's session manager.
    environment.remove(QStringLiteral("XAUTHORITY"));
    environment.remove(QStringLiteral("SESSION_MANAGER"));
    if (!program.scriptedDraws.isEmpty())
        environment.insert(QStringLiteral("VANTRY_SCRIPTED_DRAWS"), program.scriptedDraws);
    m_process.setProcessEnvironment(environment);
    // The scripted game reports its draws on standard error, where the test reads them.
    m_process.setProcessChannelMode(program.scriptedDraws.isEmpty() ? QProcess::ForwardedChannels
                                                                    : QProcess::ForwardedOutputChannel);
    // drawsWithin reads the draw reports from this channel with canReadLine and readLine.
    m_process.setReadChannel(QProcess::StandardError);
    if (!program.ignoredSignals.empty()) {
        // Runs in the child between fork and exec; an ignored signal stays ignored across exec.
        m_process.setChildProcessModifier([ignored = program.ignoredSignals] {
            for (const int signal : ignored)
                ::signal(signal, SIG_IGN);
        });
    }
    m_process.start(program.path, {});
    // Stays false when the program cannot be run; the ending checks then return false.
    m_started = m_process.waitForStarted();
}

GameProcess::~GameProcess()
{
    if (running())
        kill();
}

void GameProcess::kill()
{
    m_process.kill();
    m_process.waitForFinished(static_cast<int>(killDeadline.count()));
}

void GameProcess::sendSignal(int signal)
{
    if (running())
        ::kill(static_cast<pid_t>(m_process.processId()), signal);
}

bool GameProcess::endsCleanlyWithin(std::chrono::milliseconds deadline)
{
    if (!m_started)
        return false;
    // A process that has already ended is judged by its last exit status without waiting.
    if (running() && !m_process.waitForFinished(static_cast<int>(deadline.count())))
        return false;
    return m_process.exitStatus() == QProcess::NormalExit && m_process.exitCode() == 0;
}

bool GameProcess::endsWithin(std::chrono::milliseconds deadline)
{
    return m_started && (!running() || m_process.waitForFinished(static_cast<int>(deadline.count())));
}

bool GameProcess::drawsWithin(int count, std::chrono::milliseconds deadline)
{
    QElapsedTimer clock;
    clock.start();
    // The count is a total: after drawsWithin(6) succeeds, drawsWithin(7) waits for one more
    // report only.
    while (m_draws < count) {
        while (m_process.canReadLine()) {
            if (m_process.readLine().startsWith("draw "))
                ++m_draws;
        }
        // The time left of the deadline, e.g. 5000 - 4800 = 200 ms for the next wait.
        const qint64 left = deadline.count() - clock.elapsed();
        // Stops before waiting with no time left, as a timeout of -1 would mean no limit.
        if (m_draws >= count || left <= 0)
            break;
        m_process.waitForReadyRead(static_cast<int>(left));
    }
    return m_draws >= count;
}
