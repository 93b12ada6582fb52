#pragma once

// A test of the real game program on a fresh Xorg dummy server of its own,
// with a home and settings folder of its own.

#include "game_process.h"
#include "polling.h"
#include "xorg_server_test.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QSet>
#include <QSettings>
#include <QSize>
#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <optional>
#include <utility>
#include <vector>

/// The mode the game takes while it runs.
inline const QSize gameMode{800, 600};
/// The cabinet's caption, before the current player's name.
inline const QString mainTitle = QStringLiteral("Current Player       ");
/// The box a second copy shows before it ends.
inline const QString secondCopyTitle = QStringLiteral("Slots_Vantry");
/// The box that refuses to run with large fonts.
inline const QString largeFontsTitle = QStringLiteral("               LARGE FONTS BEING USED !!!");

/// How many colours the image shows: a painted cabinet shows thousands, an empty window one.
inline int distinctColours(const QImage& image)
{
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            colours.insert(image.pixel(x, y));
    }
    return static_cast<int>(colours.size());
}

class GameOnServerTest : public XorgServerTest {
protected:
    using XorgServerTest::XorgServerTest;

    void SetUp() override
    {
        XorgServerTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        ASSERT_TRUE(home.isValid());
        ASSERT_TRUE(QDir().mkpath(settingsFolder()));
    }

    /// Starts a copy of the game, without waiting for anything it shows.
    void launchGame(const GameProgram& program = {})
    {
        game.emplace(*server, home.path(), program);
        ASSERT_TRUE(game->started()) << "cannot run " << program.path.toStdString();
    }

    /// Starts a copy of the game and waits until its cabinet, titled for `player`, shows in 800 x 600.
    void startGame(const QString& player = QString(), const GameProgram& program = {})
    {
        launchGame(program);
        ASSERT_TRUE(integration::becomes([&] { return server->currentMode() == gameMode; }));
        ASSERT_TRUE(integration::becomes([&] {
            return (cabinet = server->topLevelWindow(mainTitle + player, testing_support::TitleMatch::Start))
                .has_value();
        }));
    }

    /// What the cabinet shows once it has painted itself and settled: many colours, and two captures in a
    /// row agree. A null image when it does not settle.
    QImage settledCabinet() const
    {
        QImage shown;
        const bool settled = integration::becomes([&] {
            const QImage previous = std::exchange(shown, server->capture(*cabinet));
            return distinctColours(shown) > 1000 && shown == previous;
        });
        return settled ? shown : QImage();
    }

    /// Where a running copy keeps the user's mode of the server's display, beside its lock in the runtime
    /// folder.
    QString userModeFile() const
    {
        return home.filePath(QStringLiteral("runtime/vantry@%1.0.display").arg(server->displayName()));
    }
    QString settingsFolder() const { return home.filePath(QStringLiteral(".config/vesk")); }
    QString settingsFile() const { return settingsFolder() + QStringLiteral("/vantry.ini"); }

    /// Adds `text` to the settings file before the game starts.
    void seedRecord(const QByteArray& text) const
    {
        QFile seeded(settingsFile());
        ASSERT_TRUE(seeded.open(QIODevice::WriteOnly | QIODevice::Append));
        seeded.write(text);
    }

    /// A value of slot 1's record as the settings file holds it.
    QString stored(const QString& key) const
    {
        return QSettings(settingsFile(), QSettings::IniFormat)
            .value(QStringLiteral("player1/") + key)
            .toString();
    }

    QTemporaryDir home;
    // Declared after the server (in the base), so the game ends before its server does.
    std::optional<GameProcess> game;
    /// The main window, once `startGame` has seen it.
    std::optional<testing_support::WindowId> cabinet;
};
