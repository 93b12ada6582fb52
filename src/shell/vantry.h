#pragma once

#include "module_values.h"

#include "engine/vantry_fields.h"
#include "platform/control_array.h"
#include "platform/image_list.h"
#include "platform/services.h"
#include "windows/options_host.h"

#include <QMainWindow>

#include <cstdint>
#include <vector>

class QAction;
namespace platform {
class CabinetSurface;
class ImageControl;
class IntervalTimer;
class Label;
class LineSegment;
class Panel;
class PictureBox;
class PictureButton;
} // namespace platform

/// The main window: the machine's cabinet, its sound bank, the spin state and
/// the game's procedures. Its handlers keep the names of the controls and
/// events they answer; each concern's handlers live in their own source file.
class vantry : public QMainWindow, public engine::VantryFields, public OptionsHost {
    Q_OBJECT
public:
    vantry(platform::Services services, ModuleValues& module, QWidget* parent = nullptr);
    ~vantry() override;

    /// Shows the window; the first showing loads it (runs `Form_Load`).
    void Show();

    // --- Start-up and exit
    void Form_Load();
    void Form_QueryUnload(std::int16_t& Cancel, std::int16_t UnloadMode);
    void mnuexit_Click();

    // --- Screen check
    bool IsScreenFontSmall();

    // --- Credit, lines and keyboard
    void COINSIN_Click();
    void mnuquickcredit_Click();
    void payline_Click(std::int16_t Index);
    void Form_KeyPress(std::int16_t& KeyAscii);

    // --- Spin
    void play_Click(std::int16_t Index);

    // --- Presentation timers' tick handlers
    void Timer1_Timer();
    void Timerwincounter_Timer();

    // --- Free-spin series (public handlers and procedures)
    void freespinbusiness();
    void Timerrespin_Timer();
    void takewin_Click();
    void Timer2_Timer();
    void Timer4_Timer();
    void timerwild_Timer();

    // --- Gamble (public handlers)
    void doublebutton_Click();
    void cancelbet_Click();
    void betred_Click();
    void betblack_Click();
    void suitbet_Click(std::int16_t Index);

    // --- Menus of the secondary windows
    void mnuabout_Click();
    void mnuptble_Click();
    void mnuplayer_Click();

    // --- Player record
    void SavePlayerRecord();
    void LoadPlayerRecord();

    // --- What the options window asks of the main window
    void saveRecord() override;
    void setMainWindowEnabled(bool enabled) override;
    void showMainWindow() override;
    void setMainWindowCaption(const QString& caption) override;
    void writeCredit() override;
    void clearCredit() override;
    void hideCellHighlights() override;
    void withdrawDoubleUp() override;
    void changeDisplayMode(int width, int height) override;
    void setMainWindowSizeTwips(int width, int height) override;
    void moveMainWindowToTopLeft() override;

    // --- Window members the game uses beyond its controls
    bool KeyPreview = true;
    void Refresh();

    // --- Controls (created with the window in their design state)
    platform::Label* PANELBANK = nullptr;
    platform::Label* Lblcredit = nullptr;
    platform::Label* LABWIN = nullptr;
    platform::Label* lblwin = nullptr;
    platform::PictureBox* LABLASTBET = nullptr;
    platform::Label* lbllast = nullptr;
    platform::PictureBox* LABTHISWIN = nullptr;
    platform::Label* Lblcurrentwin = nullptr;
    platform::Label* spinsleft = nullptr;
    platform::PictureBox *Picture1 = nullptr, *Picture2 = nullptr, *Picture3 = nullptr, *Picture4 = nullptr,
                         *Picture5 = nullptr;
    platform::ImageControl *reel1 = nullptr, *reel2 = nullptr, *reel3 = nullptr, *reel4 = nullptr,
                           *reel5 = nullptr;
    /// Reel window and strip picture of reel 1..5 (the reel procedures differ only in these).
    platform::ControlArray<platform::PictureBox, 1, 5> reelWindow;
    platform::ControlArray<platform::ImageControl, 1, 5> reelStrip;
    platform::ControlArray<platform::PictureBox, 1, 15> flasher;
    platform::ControlArray<platform::ImageControl, 1, 20> l;
    platform::ControlArray<platform::LineSegment, 1, 6> Lineflash;
    platform::ControlArray<platform::PictureButton, 1, 5> payline;
    platform::ControlArray<platform::PictureButton, 1, 6> play;
    platform::PictureButton* COINSIN = nullptr;
    platform::PictureButton* doublebutton = nullptr;
    platform::PictureButton* takewin = nullptr;
    platform::Panel* pannomoney = nullptr;
    platform::PictureBox* pandouble = nullptr;
    platform::Label* risklab = nullptr;
    platform::Label* lblblackred = nullptr;
    platform::Label* lblsuit = nullptr;
    platform::ImageControl* piccardholder = nullptr;
    platform::ControlArray<platform::PictureButton, 1, 4> suitbet;
    platform::PictureButton* betred = nullptr;
    platform::PictureButton* betblack = nullptr;
    platform::PictureButton* cancelbet = nullptr;
    platform::ControlArray<platform::PictureButton, 1, 5> historypic;
    platform::Label* Lblpasthistory = nullptr;
    platform::ImageControl* gamblewin = nullptr;
    platform::ImageControl* gamblelose = nullptr;
    platform::ImageList linepics;
    platform::ImageList ImageList1;
    platform::ImageList ImageList2;
    platform::ImageList imagelistcards;
    QAction* mnuabout = nullptr;
    QAction* mnuptble = nullptr;
    QAction* mnuplayer = nullptr;
    QAction* mnuquickcredit = nullptr;
    QAction* mnuexit = nullptr;
    platform::IntervalTimer* Timer1 = nullptr;
    platform::IntervalTimer* Timer2 = nullptr;
    platform::IntervalTimer* Timer4 = nullptr;
    platform::IntervalTimer* timerwild = nullptr;
    platform::IntervalTimer* Timerwincounter = nullptr;
    platform::IntervalTimer* Timerrespin = nullptr;
    platform::CabinetSurface* surface = nullptr;

    // --- The sound bank (the click sound is module-level)
    QByteArray WinSound1, WinSound2, WinSound3, WinSound4, StartupSound, FreeSpinSound, WinSound5, WinSound6,
        WinSound7, WinSound8, WinSound9, WinSound10, WinSound11, WinSound12, WinSound13, NoMoneySound,
        WinSound14, ReelStopSound, FreeSpinMusic1, FreeSpinMusic2, LandedSound1, LandedSound2, LandedSound3,
        LandedSound4, LandedSound5;

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // Cabinet layout
    void buildCabinet();
    void buildTopDisplays();
    void buildReels();
    void buildBadgesAndSegments();
    void buildButtons();
    void buildPanels();
    void buildGamblePanel();
    void buildImageLists();
    void buildTimers();
    void buildMenu();

    // Sound bank
    void LoadSoundBank();
    void PlaySound(const QByteArray& sound);
    void PlayLoopingSound(const QByteArray& sound);
    const QByteArray& WinSound(int index) const;
    const QByteArray& LandedSound(int reel) const;

    // Display mode
    void ChangeRes(float w, float h);
    void RestoreRes(int w, int h);

    // Credit display
    void ShowCredit();
    QString MoneyText(std::int64_t coins) const;
    /// A whole amount: its digits, a leading "-" when negative.
    static QString WholeText(std::int64_t amount);

    // Spin chain
    void SpinReel1();
    void SpinReel2();
    void SpinReel3();
    void SpinReel4();
    void SpinReel5();
    void StartOfSpinReset();
    void DrawReel(int reel);
    void SpinResult();
    bool PayoutControl();
    void VoidAndRedraw();
    void ReelStopAnimation();
    void HandOver();
    void SetSpinControlsEnabled(bool enabled);

    // Free-spin series (private)
    void FreeSpinTrigger();
    void AccountSeriesSpin();
    /// The bet button of `BetPerLine`, found into `PlayIndex`; none while no
    /// bet has had a button.
    platform::PictureButton* BetButtonOfBet();
    /// Index of the bet button last found, kept from call to call: a bet that
    /// no button has leaves it as it was.
    std::int16_t PlayIndex = 0;

    // Gamble (private)
    struct PlacedBet; // the bet a gamble button stakes on
    void PlaceBet(const PlacedBet& placed);
    void SlideBanner(platform::ImageControl* banner);
    void ShowCard(int image);
    void UpdateHistoryRow();
    void ReturnToSpinControls();
    void ShowAmountAtRisk();
    /// Icon of the suit drawn last, kept from bet to bet.
    std::int16_t SuitIconIndex = 0;

    /// Runs a menu command now, or, when it was chosen while a spin runs,
    /// once the spin has ended.
    void RunMenuCommand(void (vantry::*command)());

    platform::Services m_services;
    ModuleValues& mod;
    bool m_loaded = false;
    bool m_spinning = false;
    std::vector<void (vantry::*)()> m_menuCommandsAfterSpin;
};
