#pragma once

#include "window_instance.h"

#include "platform/services.h"

#include <functional>

class GamblePanel;
class OptionsHost;
class QMainWindow;
class SoundBank;
class SpinControls;
class aboutvantry;
class frmvantryoptions;
class vantrypays;
struct ModuleValues;
namespace engine {
struct VantryFields;
} // namespace engine
namespace platform {
class InputBetweenHandlers;
} // namespace platform

/// The menu bar, and the options window, the about box and the pay table it
/// opens. None of them opens during a free-spin series, nor the options
/// window while DOUBLE UP is in play; each disables the main window until it
/// closes. A command chosen while a handler runs (a spin, a gamble bet, a
/// timer tick), by the mouse or from the keyboard, runs once it has ended.
class Menus {
public:
    /// The menu commands answered elsewhere.
    struct Commands {
        std::function<void()> quickCredit;
        std::function<void()> exit;
    };

    /// The main window's parts the menus look at or change.
    struct Cabinet {
        SoundBank& sounds;
        SpinControls& controls;
        GamblePanel& gamble;
    };

    Menus(QMainWindow& window, engine::VantryFields& fields, ModuleValues& module,
          platform::Services services, Cabinet cabinet, platform::InputBetweenHandlers& heldInput,
          OptionsHost& optionsHost, Commands commands);
    ~Menus();

    void mnuplayer_Click();
    void mnuabout_Click();
    void mnuptble_Click();

    /// The secondary windows while they are loaded.
    frmvantryoptions* optionsWindow() const;
    vantrypays* payTable() const;
    aboutvantry* aboutBox() const;

private:
    QMainWindow& m_window;
    engine::VantryFields& m_fields;
    ModuleValues& mod;
    platform::Services m_services;
    Cabinet m_cabinet;
    OptionsHost& m_optionsHost;
    WindowInstance<::frmvantryoptions> m_frmvantryoptions;
    WindowInstance<::vantrypays> m_vantrypays;
    WindowInstance<::aboutvantry> m_aboutvantry;
};
