#pragma once

// The real game program, run as a client of a test X server: on Qt's xcb
// platform, with a home and settings folder of its own and silent sound.

#include <QProcess>
#include <QString>

#include <chrono>
#include <vector>

namespace testing_support {
class XorgDummy;
}

/// What runs: the game, or the game with scripted draws (scripted_game.cpp), which reports each draw.
struct GameProgram {
    QString path = QStringLiteral(VANTRY_GAME_PROGRAM);
    /// Its draws, for the scripted game: numbers in [0, 1) separated by commas.
    QString scriptedDraws{};
    /// Signals ignored from its start, as `nohup` ignores SIGHUP.
    std::vector<int> ignoredSignals{};
};

class GameProcess {
public:
    /// Starts the game on the server's display with `home` as its home, `home`/.config as its settings
    /// root and `home`/runtime as its runtime folder (where a running copy keeps its lock).
    GameProcess(const testing_support::XorgDummy& server, const QString& home,
                const GameProgram& program = {});
    /// Kills the game if it is still running.
    ~GameProcess();
    GameProcess(const GameProcess&) = delete;
    GameProcess& operator=(const GameProcess&) = delete;

    /// False when the program could not be started at all.
    bool started() const { return m_started; }
    bool running() const { return m_process.state() != QProcess::NotRunning; }
    /// Sends SIGTERM, as a logout or `kill` does.
    void terminate() { m_process.terminate(); }
    /// Sends the signal to the game, if it runs.
    void sendSignal(int signal);
    /// Sends SIGKILL, which the game cannot answer, and waits for it to end.
    void kill();
    /// Waits for the game to end, up to the deadline; true when it ended by itself with exit code 0.
    bool endsCleanlyWithin(std::chrono::milliseconds deadline);
    /// Waits for the game to end, up to the deadline; true when it ended, however.
    bool endsWithin(std::chrono::milliseconds deadline);
    /// Waits until the scripted game has made its `count`th draw, up to the deadline.
    bool drawsWithin(int count, std::chrono::milliseconds deadline);

private:
    QProcess m_process;
    bool m_started = false;
    int m_draws = 0;
};
