#pragma once

#include "platform/control_array.h"

#include <vector>

class QWidget;
namespace platform {
class CabinetSurface;
class IntervalTimer;
class Panel;
class PictureButton;
} // namespace platform

/// The cabinet's button bank (the bet, line, COINS and DOUBLE UP buttons),
/// the "Not enough credit !" panel and the keyboard's preview: the one place
/// that locks, unlocks, shows and hides them, and that stops the win
/// presentation when the reels are taken for a spin or the gamble. The
/// handlers of the buttons belong to the collaborators that answer them.
class SpinControls {
public:
    using LineButtons = platform::ControlArray<platform::PictureButton, 1, 5>;
    using BetButtons = platform::ControlArray<platform::PictureButton, 1, 6>;

    /// `window` is the main window, refreshed when the controls are handed back.
    SpinControls(platform::CabinetSurface& surface, QWidget& window);

    /// Bet button 1..6.
    platform::PictureButton* play(int index) const { return m_play(index); }
    /// Line button 1..5.
    platform::PictureButton* payline(int index) const { return m_payline(index); }
    platform::PictureButton* COINSIN() const { return m_COINSIN; }
    platform::PictureButton* doublebutton() const { return m_doublebutton; }

    /// The bet, line and COINS buttons stop taking clicks.
    void lock();
    /// The bet, line and COINS buttons take clicks again.
    void unlock();
    /// Unlocks the buttons, refreshes the window and gives the keys back.
    void handBack();
    /// The whole button bank hidden while a free-spin series plays itself.
    void hideForSeries();
    /// The bet, line and COINS buttons shown again, the bet and line ones enabled.
    void showAfterSeries();
    void enableCoins();
    void showDoubleUp();
    void setDoubleUpEnabled(bool enabled);

    void showNoMoney();
    void hideNoMoney();

    /// Whether the window's key handler sees typed keys (the space bar spins).
    bool keyPreview() const { return m_keyPreview; }
    void setKeyPreview(bool preview) { m_keyPreview = preview; }
    /// Repaints the main window and makes it ready for keys.
    void refreshWindow();

    /// A timer of the win presentation that a spin and the gamble stop.
    void addPresentationTimer(platform::IntervalTimer* timer);
    void stopPresentation();

private:
    QWidget& m_window;
    LineButtons m_payline;
    BetButtons m_play;
    platform::PictureButton* m_COINSIN = nullptr;
    platform::PictureButton* m_doublebutton = nullptr;
    platform::Panel* m_pannomoney = nullptr;
    bool m_keyPreview = true;
    std::vector<platform::IntervalTimer*> m_presentationTimers;
};
