#pragma once

#include "past_history.h"

#include "platform/control_array.h"
#include "platform/image_list.h"
#include "platform/services.h"

#include <cstdint>
#include <memory>
#include <optional>

class Displays;
class ReelWindows;
class SoundBank;
class SpinControls;
class WinCountUp;
namespace engine {
struct GambleBet;
struct OpenGamble;
struct PlayerRecord;
struct VantryFields;
} // namespace engine
namespace platform {
class CabinetSurface;
class ImageControl;
class Label;
class PictureBox;
class PictureButton;
} // namespace platform

/// DOUBLE UP: the panel that opens on the last win, its colour and suit bets
/// (one card drawn per click, the amount at risk multiplied on a win, lost
/// with the panel closing on a loss), its banners, the past-history row, and
/// its TAKE WIN, which collects what is at risk.
class GamblePanel {
public:
    /// Cabinet parts the gamble takes over while it is open.
    struct Cabinet {
        Displays& displays;
        ReelWindows& reels;
        SpinControls& controls;
        SoundBank& sounds;
        WinCountUp& countUp;
    };

    GamblePanel(engine::VantryFields& fields, engine::PlayerRecord& record, platform::Services services,
                Cabinet cabinet, platform::CabinetSurface& surface);

    void doublebutton_Click();
    void cancelbet_Click();
    void betred_Click();
    void betblack_Click();
    void suitbet_Click(std::int16_t Index);

    /// Whether the panel is showing (DOUBLE UP in play).
    bool isOpen() const;
    /// The gamble in play, while the panel is open: what closing settles.
    std::optional<engine::OpenGamble> openGamble() const;
    /// The game is closing and has settled the gamble: the panel goes, so
    /// that nothing is returned twice.
    void closeOnClosing();

    const platform::ImageList& imagelistcards() const { return m_imagelistcards; }

private:
    void PlaceBet(const engine::GambleBet& bet);
    void CollectAtRisk();
    void SlideBanner(platform::ImageControl* banner);
    void ShowCard(int image);
    void ShowAmountAtRisk();

    engine::VantryFields& m_fields;
    engine::PlayerRecord& m_record;
    platform::Services m_services;
    Cabinet m_cabinet;
    platform::ImageList m_imagelistcards;
    platform::PictureBox* pandouble = nullptr;
    platform::Label* risklab = nullptr;
    platform::Label* lblblackred = nullptr;
    platform::Label* lblsuit = nullptr;
    platform::Label* Lblpasthistory = nullptr;
    platform::ImageControl* piccardholder = nullptr;
    platform::ImageControl* gamblewin = nullptr;
    platform::ImageControl* gamblelose = nullptr;
    platform::ControlArray<platform::PictureButton, 1, 4> suitbet;
    platform::PictureButton* betred = nullptr;
    platform::PictureButton* cancelbet = nullptr;
    platform::PictureButton* betblack = nullptr;
    /// Built after the bet buttons: it stacks above them.
    std::unique_ptr<PastHistory> m_history;
    /// Icon of the suit drawn last, kept from bet to bet.
    std::int16_t SuitIconIndex = 0;
    /// What DOUBLE UP took from the credit: a collect counts only the gain on it.
    std::int32_t m_staked = 0;
};
