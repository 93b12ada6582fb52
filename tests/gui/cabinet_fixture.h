#pragma once

// The main window on the offscreen platform with every platform service
// replaced by a test double, driven by real clicks and keys.

#include "support/fake_services.h"

#include "shell/vantry.h"

#include "platform/picture_button.h"

#include <QTest>

#include <gtest/gtest.h>

#include <array>
#include <memory>

class CabinetFixture : public ::testing::Test {
protected:
    void SetUp() override { window = std::make_unique<vantry>(fakes.services(), mod); }

    /// Starts the game as the program does: the window is shown and loaded.
    void startGame() { window->Show(); }

    /// A real mouse click on a control.
    static void click(platform::PictureButton* button) { QTest::mouseClick(button, Qt::LeftButton); }

    /// Scripts the next spin's five stops, then clicks the bet button.
    void spin(int betButton, const std::array<int, 5>& stops)
    {
        fakes.random.pushStops(stops[0], stops[1], stops[2], stops[3], stops[4]);
        click(window->play(betButton));
    }

    /// Moves the interval timers' clock on by `milliseconds`: the timers tick as they fall due, and
    /// only then.
    void advance(int milliseconds) { fakes.timers.advance(milliseconds); }

    /// The sounds played since the last call, in order.
    std::vector<QByteArray> takePlayedSounds()
    {
        std::vector<QByteArray> sounds;
        for (const auto& played : fakes.sound.played)
            sounds.push_back(played.wave);
        fakes.sound.played.clear();
        return sounds;
    }

    testing_support::FakeServices fakes;
    ModuleValues mod;
    std::unique_ptr<vantry> window;
};
