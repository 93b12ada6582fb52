#include "game_process.h"

#include "support/xorg_dummy.h"

#include <QDir>
#include <QFile>
#include <QProcessEnvironment>

#include <csignal>

#include <sys/types.h>

namespace {

constexpr std::chrono::milliseconds killDeadline{5000};

} // namespace

GameProcess::GameProcess(const testing_support::XorgDummy& server, const QString& home,
                         const std::vector<int>& ignoredSignals)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), server.displayName());
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    environment.insert(QStringLiteral("HOME"), home);
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/.config"));
    const QString runtime = home + QStringLiteral("/runtime");
    QDir().mkpath(runtime);
    QFile::setPermissions(runtime, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
    environment.insert(QStringLiteral("SDL_AUDIODRIVER"), QStringLiteral("dummy"));
    // The test server needs no cookie, and the game must not join the desktop's session manager.
    environment.remove(QStringLiteral("XAUTHORITY"));
    environment.remove(QStringLiteral("SESSION_MANAGER"));
    m_process.setProcessEnvironment(environment);
    m_process.setProcessChannelMode(QProcess::ForwardedChannels);
    if (!ignoredSignals.empty()) {
        // Runs in the child between fork and exec; an ignored signal stays ignored across exec.
        m_process.setChildProcessModifier([ignoredSignals] {
            for (const int signal : ignoredSignals)
                ::signal(signal, SIG_IGN);
        });
    }
    m_process.start(QStringLiteral(VANTRY_GAME_PROGRAM), {});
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
    if (running() && !m_process.waitForFinished(static_cast<int>(deadline.count())))
        return false;
    return m_process.exitStatus() == QProcess::NormalExit && m_process.exitCode() == 0;
}

bool GameProcess::endsWithin(std::chrono::milliseconds deadline)
{
    return m_started && (!running() || m_process.waitForFinished(static_cast<int>(deadline.count())));
}
