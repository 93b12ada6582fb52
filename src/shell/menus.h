#pragma once

#include "window_instance.h"

#include "platform/services.h"

#include <functional>

class QMainWindow;
class SoundBank;
class SpinControls;
class SpinDriver;
class aboutvantry;
class vantrypays;
namespace engine {
struct VantryFields;
} // namespace engine

/// The menu bar, and the about box and the pay table it opens. Neither
/// window opens during a free-spin series; each disables the main window
/// until it closes. A command chosen during a spin runs once the spin has ended.
class Menus {
public:
    /// The menu commands answered elsewhere.
    struct Commands {
        std::function<void()> quickCredit;
        std::function<void()> exit;
    };

    Menus(QMainWindow& window, engine::VantryFields& fields, platform::Services services, SoundBank& sounds,
          SpinControls& controls, SpinDriver& driver, Commands commands);
    ~Menus();

    void mnuabout_Click();
    void mnuptble_Click();

    /// The secondary windows while they are loaded.
    vantrypays* payTable() const;
    aboutvantry* aboutBox() const;

private:
    QMainWindow& m_window;
    engine::VantryFields& m_fields;
    platform::Services m_services;
    SoundBank& m_sounds;
    SpinControls& m_controls;
    WindowInstance<::vantrypays> m_vantrypays;
    WindowInstance<::aboutvantry> m_aboutvantry;
};
