#pragma once

// The main window on the offscreen platform with every platform service
// replaced by a test double, driven by real clicks and keys. Controls are
// found by their names.

#include "support/fake_services.h"

#include "shell/credit_lines_keyboard.h"
#include "shell/menus.h"
#include "shell/player_record_store.h"
#include "shell/vantry.h"

#include "cabinet/reel_windows.h"
#include "cabinet/sound_bank.h"
#include "cabinet/spin_controls.h"
#include "gamble/gamble_panel.h"
#include "platform/cabinet_surface.h"
#include "platform/image_control.h"
#include "platform/interval_timer.h"
#include "platform/label.h"
#include "platform/panel.h"
#include "platform/picture_box.h"
#include "platform/picture_button.h"
#include "presentation/free_spin_series.h"
#include "presentation/payline_presentation.h"
#include "presentation/symbol_animations.h"
#include "presentation/win_count_up.h"

#include <QAction>
#include <QCoreApplication>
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
        fakes.random.pushStops(stops);
        click(play(betButton));
    }

    /// Lets the event loop deliver what waits in its queue, as it does between handlers: input and menu
    /// commands held while a handler ran among it.
    static void runEventLoopOnce() { QCoreApplication::processEvents(); }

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

    /// The window's control (or timer, or menu item) of that name.
    template <class Control> Control* find(const QString& name) const
    {
        Control* control = window->findChild<Control*>(name);
        EXPECT_NE(control, nullptr) << name.toStdString();
        return control;
    }
    template <class Control> Control* element(const char* array, int index) const
    {
        return find<Control>(QStringLiteral("%1(%2)").arg(QLatin1String(array)).arg(index));
    }

    /// Whether the control is shown within its parent, whether or not the parent itself is.
    static bool shown(const QWidget* control) { return control->isVisibleTo(control->parentWidget()); }

    engine::VantryFields& fields() const { return window->fields(); }
    const QByteArray& wave(Sound role) const { return window->sounds().wave(role); }
    bool keyPreview() const { return window->spinControls().keyPreview(); }

    platform::PictureButton* play(int i) const { return element<platform::PictureButton>("play", i); }
    platform::PictureButton* payline(int i) const { return element<platform::PictureButton>("payline", i); }
    platform::PictureButton* suitbet(int i) const { return element<platform::PictureButton>("suitbet", i); }
    platform::PictureButton* historypic(int i) const
    {
        return element<platform::PictureButton>("historypic", i);
    }
    platform::PictureBox* flasher(int i) const { return element<platform::PictureBox>("flasher", i); }
    platform::ImageControl* l(int i) const { return element<platform::ImageControl>("l", i); }
    platform::LineSegment* Lineflash(int i) const { return window->reels().Lineflash(i); }

    platform::PictureButton* pictureButton(const char* name) const
    {
        return find<platform::PictureButton>(name);
    }
    platform::Label* label(const char* name) const { return find<platform::Label>(name); }
    platform::PictureBox* pictureBox(const char* name) const { return find<platform::PictureBox>(name); }
    platform::ImageControl* imageControl(const char* name) const
    {
        return find<platform::ImageControl>(name);
    }
    platform::Panel* panel(const char* name) const { return find<platform::Panel>(name); }
    platform::IntervalTimer* timer(const char* name) const { return find<platform::IntervalTimer>(name); }
    QAction* menuItem(const char* name) const { return find<QAction>(name); }
    platform::CabinetSurface* surface() const { return find<platform::CabinetSurface>("cabinet"); }

    testing_support::FakeServices fakes;
    ModuleValues mod;
    std::unique_ptr<vantry> window;
};
