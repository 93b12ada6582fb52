#pragma once

#include "module_values.h"

#include "engine/vantry_fields.h"
#include "platform/services.h"

#include <QMainWindow>

#include <cstdint>
#include <memory>

class CreditLinesKeyboard;
class Displays;
class FreeSpinSeries;
class GamblePanel;
class Menus;
class OptionsWindowHost;
class PaylinePresentation;
class PlayerRecordStore;
class ReelStopAnimator;
class ReelWindows;
class SoundBank;
class SpinControls;
class SpinDriver;
class SpinScreen;
class SymbolAnimations;
class WinCountUp;
class DisplayMode;
namespace platform {
class CabinetSurface;
class InputBetweenHandlers;
} // namespace platform

/// The main window: it builds the machine's cabinet, holds the shared spin
/// state, composes the collaborators that own each concern, and forwards the
/// events it receives to them. It answers only its own start-up and exit.
class vantry : public QMainWindow {
    Q_OBJECT
public:
    vantry(platform::Services services, ModuleValues& module, QWidget* parent = nullptr);
    ~vantry() override;

    /// Shows the window; the first showing loads it (runs `Form_Load`).
    void Show();

    void Form_Load();
    void Form_QueryUnload(std::int16_t& Cancel, std::int16_t UnloadMode);
    void mnuexit_Click();

    // The shared spin state and the collaborators, for those that drive the
    // window from outside.
    engine::VantryFields& fields() { return m_fields; }
    const engine::VantryFields& fields() const { return m_fields; }
    const SoundBank& sounds() const { return *m_sounds; }
    ReelWindows& reels() const { return *m_reels; }
    SpinControls& spinControls() const { return *m_controls; }
    PaylinePresentation& paylinePresentation() const { return *m_paylines; }
    SymbolAnimations& symbolAnimations() const { return *m_animations; }
    WinCountUp& winCountUp() const { return *m_countUp; }
    FreeSpinSeries& freeSpinSeries() const { return *m_freeSpins; }
    GamblePanel& gamblePanel() const { return *m_gamble; }
    CreditLinesKeyboard& creditLinesKeyboard() const { return *m_credit; }
    PlayerRecordStore& playerRecord() const { return *m_record; }
    Menus& menus() const { return *m_menus; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    /// Before the record is saved on closing: an open gamble's amount at risk
    /// goes back to the credit, and a series is played out and banked.
    void settleUnfinishedPlay();
    platform::CabinetSurface* buildCabinetSurface();
    void stackSurfaceDrawingBeneath();

    platform::Services m_services;
    ModuleValues& mod;
    /// The player's input waits for the end of every handler.
    std::unique_ptr<platform::InputBetweenHandlers> m_heldInput;
    engine::VantryFields m_fields;
    platform::CabinetSurface* m_surface = nullptr;
    bool m_loaded = false;

    // The cabinet's shared parts.
    std::unique_ptr<SoundBank> m_sounds;
    std::unique_ptr<ReelWindows> m_reels;
    std::unique_ptr<Displays> m_displays;
    std::unique_ptr<SpinControls> m_controls;
    // The win presentation and the free spins.
    std::unique_ptr<PaylinePresentation> m_paylines;
    std::unique_ptr<SymbolAnimations> m_animations;
    std::unique_ptr<WinCountUp> m_countUp;
    std::unique_ptr<FreeSpinSeries> m_freeSpins;
    // The gamble.
    std::unique_ptr<GamblePanel> m_gamble;
    // The spin, the credit, the record, the display and the menus.
    std::unique_ptr<ReelStopAnimator> m_reelStops;
    std::unique_ptr<SpinScreen> m_screen;
    std::unique_ptr<SpinDriver> m_driver;
    std::unique_ptr<CreditLinesKeyboard> m_credit;
    std::unique_ptr<PlayerRecordStore> m_record;
    std::unique_ptr<DisplayMode> m_displayMode;
    std::unique_ptr<OptionsWindowHost> m_optionsHost;
    std::unique_ptr<Menus> m_menus;
};
