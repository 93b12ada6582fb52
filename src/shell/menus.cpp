/*
 * Builds the menu bar's five items and opens the three secondary windows they lead to. Each item's
 * command goes to the held-input gate, which runs it between handlers against the menu bar. The
 * three window commands follow one pattern: refuse during a free-spin series, play the click,
 * disable the main window, then load the window into its own instance holder, which the accessors
 * return.
 */
#include "menus.h"

#include "module_values.h"

#include "cabinet/sound_bank.h"
#include "cabinet/spin_controls.h"
#include "engine/vantry_fields.h"
#include "gamble/gamble_panel.h"
#include "platform/input_between_handlers.h"
#include "platform/kept_look.h"
#include "windows/aboutvantry.h"
#include "windows/frmvantryoptions.h"
#include "windows/vantrypays.h"

#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>

Menus::Menus(QMainWindow& window, engine::VantryFields& fields, ModuleValues& module,
             platform::Services services, Cabinet cabinet, platform::InputBetweenHandlers& heldInput,
             OptionsHost& optionsHost, Commands commands)
    : m_window(window), m_fields(fields), mod(module), m_services(services), m_cabinet(cabinet),
      m_optionsHost(optionsHost)
{
    QMenuBar* bar = window.menuBar();
    // The bar's palette is replaced with one that keeps its look when disabled, so the menus do
    // not grey out while the main window is disabled.
    bar->setPalette(platform::keptLookWhenDisabled(bar->palette()));
    // The items are found by their names; the window's menu bar owns them.
    // However an item is chosen, its command waits for the running handler,
    // and then acts only if the menu bar still takes input.
    const auto item = [bar, &heldInput](const char* name, const QString& caption,
                                        std::function<void()> command) {
        QAction* action = bar->addAction(caption);
        action->setObjectName(QString::fromLatin1(name));
        QObject::connect(action, &QAction::triggered, bar,
                         [bar, &heldInput, command] { heldInput.runBetweenHandlers(*bar, command); });
    };
    item("mnuabout", QStringLiteral("&about"), [this] { mnuabout_Click(); });
    item("mnuptble", QStringLiteral("&Paytable"), [this] { mnuptble_Click(); });
    item("mnuplayer", QStringLiteral("Options"), [this] { mnuplayer_Click(); });
    item("mnuquickcredit", QStringLiteral("Quick Credit"), std::move(commands.quickCredit));
    item("mnuexit", QStringLiteral("&exit"), std::move(commands.exit));
}

Menus::~Menus() = default;

frmvantryoptions* Menus::optionsWindow() const
{
    return m_frmvantryoptions.get();
}

vantrypays* Menus::payTable() const
{
    return m_vantrypays.get();
}

aboutvantry* Menus::aboutBox() const
{
    return m_aboutvantry.get();
}

void Menus::mnuplayer_Click()
{
    // The command is also refused while the gamble panel is open, and a refused click makes no
    // sound.
    if (m_fields.FreeSpinsAwarded > 0 || m_cabinet.gamble.isOpen())
        return;
    m_cabinet.sounds.play(Sound::Click);
    // An offer of DOUBLE UP is withdrawn for good.
    m_cabinet.controls.setDoubleUpEnabled(false);
    // The main window is disabled before the load, so it takes no input while the new window
    // opens.
    m_window.setEnabled(false);
    // Creating the window runs its opening sequence, which shows it.
    m_frmvantryoptions.load(m_optionsHost, m_services, mod, mod.PlayerSlot, mod.ClickSound);
}

void Menus::mnuabout_Click()
{
    if (m_fields.FreeSpinsAwarded > 0)
        return;
    m_cabinet.sounds.play(Sound::Click);
    m_window.setEnabled(false);
    aboutvantry& box = m_aboutvantry.load(m_window, m_services);
    box.show();
    box.lblTitle->setVisible(true);
    // The height is set in twips after the box is shown, and the box is then centred at that size.
    box.setHeightTwips(1815);
    box.centreform(box);
}

void Menus::mnuptble_Click()
{
    if (m_fields.FreeSpinsAwarded > 0)
        return;
    m_cabinet.sounds.play(Sound::Click);
    // Any no-money notice is cleared before the pay table opens.
    m_cabinet.controls.hideNoMoney();
    m_window.setEnabled(false);
    vantrypays& pays = m_vantrypays.load(m_window);
    pays.show();
    pays.CenterForm(pays);
}
