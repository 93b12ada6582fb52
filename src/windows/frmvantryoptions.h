#pragma once

#include "engine/player_record.h"
#include "engine/player_statistics.h"
#include "platform/control_array.h"
#include "platform/services.h"

#include <QByteArray>
#include <QWidget>

#include <array>
#include <cstdint>

class OptionsHost;
namespace platform {
class Frame;
class Label;
class OptionButton;
class PictureButton;
class TextBox;
} // namespace platform

/// The options and player-statistics window: six player slots, the name
/// entry, the current player's statistics, the reel speed, the win counter,
/// the screen size and the deletion of a player's details. It works on the
/// main window's current record; while it is open the main window is
/// disabled. Creating it opens it (`Form_Load`); every closing saves the
/// record and gives the main window back.
class frmvantryoptions : public QWidget {
    Q_OBJECT
public:
    /// `record`, `PlayerSlot` and `ClickSound` are the module-level values it works on.
    frmvantryoptions(OptionsHost& vantry, platform::Services services, engine::PlayerRecord& record,
                     QString& PlayerSlot, const QByteArray& ClickSound);

    // --- Opening and closing
    void Form_Load();
    void Form_QueryUnload(std::int16_t& Cancel, std::int16_t UnloadMode);
    void btnokplayer_Click();

    // --- Player slots and name entry
    void machine_Click(std::int16_t Index, bool Value);
    void player1_KeyPress(std::int16_t& KeyAscii);

    // --- Reel speed, win counter and screen size
    void setspeed_Click(std::int16_t Index, bool Value);
    void wincounter_Click(std::int16_t Index, bool Value);
    void SSOption1_Click(bool Value);
    void SSOption2_Click(bool Value);

    // --- Deleting a player's details
    void Btndeletedetails_Click();

    // --- Controls (created with the window in their design state)
    platform::Frame* Framemain = nullptr;
    platform::Label* lblplayername = nullptr;
    platform::TextBox* player1 = nullptr;
    platform::Label* lblcurrentplayer = nullptr;
    platform::ControlArray<platform::OptionButton, 1, 6> machine;
    platform::Label* lblgames = nullptr;
    platform::Label* lblwager = nullptr;
    platform::Label* lbltotalwon = nullptr;
    platform::Label* lblwinlose = nullptr;
    platform::Label* lblreturned = nullptr;
    platform::Label* lblinvested = nullptr;
    platform::PictureButton* Btndeletedetails = nullptr;
    platform::PictureButton* btnokplayer = nullptr;
    platform::Frame* Framecounter = nullptr;
    platform::ControlArray<platform::OptionButton, 1, 2> wincounter;
    platform::Frame* Frame1 = nullptr;
    platform::OptionButton* SSOption1 = nullptr;
    platform::OptionButton* SSOption2 = nullptr;
    platform::Label* Label5 = nullptr;
    platform::Frame* Framespeed = nullptr;
    platform::ControlArray<platform::OptionButton, 0, 4> setspeed;
    platform::Label* fastslow = nullptr;
    platform::Label* speedlab = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    // Layout
    void buildFrames();
    void buildPlayerControls();
    void buildStatistics();
    void buildSettings();

    // Shared steps of the handlers
    void PlayClick();
    /// The shown name in capitals, as the slots, the labels and the main window show it.
    QString NAME() const;
    /// The current slot's option caption: NAME, or "Vacant" for a vacant slot.
    void CaptionCurrentSlot();
    void CaptionDeleteButton();
    /// Captions and selects the win-counter option of `winroll`, then the speed option of `reelspeed`.
    void SelectPlaySettings();
    /// Writes the statistics labels; false when a figure could not be computed.
    bool WriteStatistics(engine::StatisticsPath path);
    void ScreenSize(int width, int height);
    /// One value of the settings store under the game's application; empty when missing.
    QString ReadSetting(const QString& section, const QString& key);

    /// The reel speed of each speed option, `setspeed(0)` to `setspeed(4)`.
    static constexpr std::array<std::int16_t, 5> ReelSpeeds{1, 2, 4, 8, 10};

    /// Closes the window, which raises `Form_QueryUnload` once.
    void Unload() { close(); }

    OptionsHost& m_vantry;
    platform::Services m_services;
    engine::PlayerRecord& m_record;
    QString& m_PlayerSlot;
    const QByteArray& m_ClickSound;
};
