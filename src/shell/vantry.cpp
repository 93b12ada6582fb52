/*
 * Builds the slot machine's main window, wires its collaborators together, and runs start-up and
 * shutdown. The constructor creates the cabinet surface, then the shared cabinet parts, the win
 * presentation and free-spin series, the gamble panel, the spin screen and driver, and finally the
 * credit, record, display-mode, options and menu helpers. Each of these is handed references to
 * the shared fields, the module values and the services. The order matters because later objects
 * hold references to earlier ones. Show loads the window only on its first call, and both exit
 * paths settle any unfinished play before the player record is saved.
 */
#include "vantry.h"

#include "credit_lines_keyboard.h"
#include "display_mode.h"
#include "engine_random.h"
#include "menus.h"
#include "options_window_host.h"
#include "player_record_store.h"
#include "reel_stop_animation.h"
#include "spin_driver.h"
#include "spin_screen.h"

#include "asset_paths.h"
#include "cabinet/cabinet_style.h"
#include "cabinet/displays.h"
#include "cabinet/reel_windows.h"
#include "cabinet/sound_bank.h"
#include "cabinet/spin_controls.h"
#include "engine/closing_settlement.h"
#include "engine/shown_name.h"
#include "gamble/gamble_panel.h"
#include "platform/cabinet_surface.h"
#include "platform/fonts.h"
#include "platform/image_control.h"
#include "platform/input_between_handlers.h"
#include "platform/label.h"
#include "platform/literal_text.h"
#include "platform/picture_button.h"
#include "platform/twips.h"
#include "presentation/free_spin_series.h"
#include "presentation/payline_presentation.h"
#include "presentation/symbol_animations.h"
#include "presentation/win_count_up.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLayout>

#include <optional>

namespace {

// The client area's size in twips, converted to pixels when the surface's fixed size is set.
constexpr int ClientWidthTwips = 9585;
constexpr int ClientHeightTwips = 6630;

// Each line is followed by a carriage return (character 13), the empty one included, so the prompt
// ends with one too.
QString largeFontsPrompt()
{
    const char* const lines[] = {
        "You are still using Large Fonts!!,This Game Will Not Run Correctly.",
        "There is no facility in this software to change them.",
        "To Change Manually :-",
        "Right Click On DeskTop",
        "Select Properties",
        "Select Settings",
        "Click Advanced Button",
        "Select SMALL Fonts (or 96 DPI)",
        "A Re-Boot Is Then Required",
        "",
        "To Change Back After Do The Reverse :-",
    };
    QString prompt;
    for (const char* line : lines)
        prompt += QString::fromLatin1(line) + QChar(13);
    return prompt;
}

} // namespace

vantry::vantry(platform::Services services, ModuleValues& module, QWidget* parent)
    : QMainWindow(parent), m_services(services), mod(module),
      m_heldInput(std::make_unique<platform::InputBetweenHandlers>(*this))
{
    // Done before the surface and the controls are built, so every font they set is looked up with
    // the substitutes already in place.
    platform::installFontSubstitutes();
    m_surface = buildCabinetSurface();
    platform::CabinetSurface& surface = *m_surface;

    // The shared cabinet parts come first, because every later collaborator takes references to
    // some of them.
    m_sounds = std::make_unique<SoundBank>(services.sound, module.ClickSound);
    m_reels = std::make_unique<ReelWindows>(surface);
    m_displays = std::make_unique<Displays>(surface);
    m_controls = std::make_unique<SpinControls>(surface, *this);

    m_paylines = std::make_unique<PaylinePresentation>(m_fields, *m_reels, *m_controls, services, *this);
    m_animations =
        std::make_unique<SymbolAnimations>(m_fields, *m_reels, *m_controls, m_services.timers, *this);
    // The end callback dereferences m_freeSpins only when it is called, not here, so it can be
    // passed before the series exists; the series is created in the next statement.
    m_countUp = std::make_unique<WinCountUp>(m_fields, module, *m_displays, services, *this,
                                             [this] { m_freeSpins->countUpEnded(); });
    m_freeSpins = std::make_unique<FreeSpinSeries>(
        m_fields, module, services, *m_sounds, *m_displays, *m_controls,
        FreeSpinSeries::Presentation{*m_paylines, *m_animations, *m_countUp}, surface, *this);

    // Created last: the gamble panel stacks above every other control.
    m_gamble = std::make_unique<GamblePanel>(
        m_fields, module, services,
        GamblePanel::Cabinet{*m_displays, *m_reels, *m_controls, *m_sounds, *m_countUp}, surface);

    // The reel-stop animator must exist before the spin screen, which holds a reference to it. The
    // screen in turn must exist before the driver that calls its hooks.
    m_reelStops = std::make_unique<ReelStopAnimator>(m_fields, module, *m_reels, *m_sounds, services.events);
    m_screen = std::make_unique<SpinScreen>(
        m_fields, module, services.events,
        SpinScreen::Collaborators{*m_sounds, *m_displays, *m_reels, *m_controls, *m_reelStops, *m_paylines,
                                  *m_animations, *m_countUp, *m_freeSpins});
    m_driver = std::make_unique<SpinDriver>(
        m_fields, module, services.events, services.random,
        SpinDriver::Collaborators{*m_sounds, *m_displays, *m_controls, *m_countUp, *m_screen});
    m_credit = std::make_unique<CreditLinesKeyboard>(
        m_fields, module, services.messages,
        CreditLinesKeyboard::Cabinet{*m_sounds, *m_displays, *m_reels, *m_controls});
    m_record = std::make_unique<PlayerRecordStore>(module, services);
    m_displayMode = std::make_unique<DisplayMode>(module, services.display);
    m_optionsHost =
        std::make_unique<OptionsWindowHost>(*this, module, *m_record, *m_displayMode,
                                            OptionsWindowHost::Cabinet{*m_displays, *m_reels, *m_controls});
    // The quick-credit and exit commands reach the window through lambdas, so the menus call back
    // into it without holding the credit keyboard themselves.
    m_menus = std::make_unique<Menus>(
        *this, m_fields, module, services, Menus::Cabinet{*m_sounds, *m_controls, *m_gamble}, *m_heldInput,
        *m_optionsHost,
        Menus::Commands{[this] { m_credit->mnuquickcredit_Click(); }, [this] { mnuexit_Click(); }});

    // Runs after every control exists, so every label and image on the surface ends up beneath the
    // controls that have windows of their own.
    stackSurfaceDrawingBeneath();
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

vantry::~vantry() = default;

// Returns a raw pointer: the surface becomes the central widget, so the window owns it and it is
// deleted with the window.
platform::CabinetSurface* vantry::buildCabinetSurface()
{
    setWindowTitle(QStringLiteral("slots_Vantry"));
    setWindowIcon(QIcon(assets::windowIcon()));
    // A fixed dialog border: no minimise or maximise button, the close box stays.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setFont(cabinet::comic(8.25));

    auto* surface = new platform::CabinetSurface(this);
    surface->setObjectName(QStringLiteral("cabinet"));
    QPalette white = surface->palette();
    white.setColor(QPalette::Window, Qt::white);
    white.setColor(QPalette::WindowText, Qt::white);
    surface->setPalette(white);
    surface->setBackgroundPicture(QPixmap(assets::cabinet()));
    // Width and height are given in twips and converted to pixels, so the surface keeps the
    // cabinet picture's fixed area.
    surface->setFixedSize(platform::pixels(ClientWidthTwips), platform::pixels(ClientHeightTwips));
    setCentralWidget(surface);
    return surface;
}

void vantry::stackSurfaceDrawingBeneath()
{
    // Labels and images are drawn on the surface itself, so they lie beneath
    // every control with a window of its own, in the order they were made.
    const QList<QWidget*> children = m_surface->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    // Walks the children from last made to first and lowers each one to the bottom. After the loop
    // the first-made label or image is lowest, so these widgets keep their creation order among
    // themselves.
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        if (qobject_cast<platform::Label*>(*child) || qobject_cast<platform::ImageControl*>(*child))
            (*child)->lower();
    }
}

void vantry::Show()
{
    // m_loaded is set before Form_Load runs, so a load that ends the program early at the DPI
    // check still counts as done. Form_Load shows the window itself.
    if (!m_loaded) {
        m_loaded = true;
        Form_Load();
        return;
    }
    show();
}

void vantry::Form_Load()
{
    m_displayMode->IsScreenFontSmall();
    // Any DPI other than 96 shows the warning and ends the program before the resolution, the
    // sounds or the record are touched.
    if (mod.ScreenDpi != 96) {
        m_services.messages.show(largeFontsPrompt(),
                                 QStringLiteral("               LARGE FONTS BEING USED !!!"),
                                 platform::MessageBoxStyle::InformationOk);
        m_services.programEnd.end();
        return;
    }
    // The resolution is changed first, and the window is then placed at the screen's top-left
    // corner and shown.
    m_displayMode->ChangeRes(800, 600);
    move(0, 0);
    show();
    m_sounds->load();
    // Slot 1 is chosen before the record is loaded on every start.
    mod.PlayerSlot = QStringLiteral("1");
    m_record->LoadPlayerRecord();
    // The title carries the shown form of the stored name, set as literal text.
    setWindowTitle(platform::literalWindowTitle(QStringLiteral("Current Player       ") +
                                                QString::fromUtf8(engine::shownName(mod.currentplayer))));
    m_displays->showCredit(mod.bank);
    QApplication::restoreOverrideCursor();
    m_fields.NumLines = 20;
    // A loaded reel speed of zero or below is raised to 1.
    if (mod.reelspeed < 1)
        mod.reelspeed = 1;
    m_sounds->play(Sound::Startup);
    move(0, 0);
    // Keyboard focus starts on the first play button.
    m_controls->play(1)->setFocus();
}

// Cancel and UnloadMode are ignored, so the close cannot be refused.
void vantry::Form_QueryUnload(std::int16_t& /*Cancel*/, std::int16_t /*UnloadMode*/)
{
    m_sounds->play(Sound::Click);
    // Settling comes before saving, so the saved record already holds the returned gamble amount
    // and the banked series.
    settleUnfinishedPlay();
    m_record->SavePlayerRecord();
    m_displayMode->RestoreRes(0, 0);
    m_services.programEnd.end();
}

// Differs from Form_QueryUnload only in its last step, closing the window instead of ending the
// program; closing then raises closeEvent, which runs Form_QueryUnload.
void vantry::mnuexit_Click()
{
    m_sounds->play(Sound::Click);
    settleUnfinishedPlay();
    m_record->SavePlayerRecord();
    m_displayMode->RestoreRes(0, 0);
    close();
}

void vantry::settleUnfinishedPlay()
{
    // The engine settles the coins from the state alone, as it does when the X connection is lost; the
    // window only puts away what would still show or play on.
    const std::optional<engine::OpenGamble> gamble = m_gamble->openGamble();
    m_gamble->closeOnClosing();
    m_freeSpins->stopOnClosing();
    // Wraps the platform random source for any draws the engine needs while settling.
    EngineRandom random(m_services.random);
    engine::SettleUnfinishedPlay(m_fields, mod, gamble, random);
}

// Every close goes through Form_QueryUnload with mode 0 and is accepted whatever Cancel holds.
void vantry::closeEvent(QCloseEvent* event)
{
    std::int16_t Cancel = 0;
    Form_QueryUnload(Cancel, 0);
    event->accept();
}

void vantry::keyPressEvent(QKeyEvent* event)
{
    // The controls take no keys of their own, so every typed character comes
    // here; with the preview on, the window's key handler sees it first.
    const QString typed = event->text();
    // Without the key preview, or for a key that gives no text such as an arrow, the event goes to
    // the default handling.
    if (!m_controls->keyPreview() || typed.isEmpty()) {
        QMainWindow::keyPressEvent(event);
        return;
    }
    // Only the first character of the typed text is passed on, as its UTF-16 code.
    std::int16_t KeyAscii = static_cast<std::int16_t>(typed.at(0).unicode());
    m_credit->Form_KeyPress(KeyAscii);
    event->accept();
}
