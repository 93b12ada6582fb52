#pragma once

#include <QString>

#include <cstdint>

namespace platform {
class CabinetSurface;
class Label;
class PictureBox;
} // namespace platform

/// The displays along the top of the cabinet and the free-spin count: the
/// credit, the win, the last bet or this win with their headings, and the
/// free spins remaining.
class Displays {
public:
    explicit Displays(platform::CabinetSurface& surface);

    /// The credit in coins and as money.
    void showCredit(std::int64_t bank);
    /// Empties both credit displays until the credit is next shown.
    void clearCredit();
    /// An amount on the WIN display, in coins and as money.
    void showWin(std::int64_t amount);
    /// A text on the WIN display in place of the coins.
    void setWinCaption(const QString& caption);
    /// A text on the WIN display in place of the money.
    void setMoneyWinCaption(const QString& caption);
    void showLastBet(std::int64_t stake);
    void setCurrentWin(const QString& caption);
    /// THIS WIN with the series' current win in place of LAST BET, or back.
    void showSeriesHeadings(bool series);
    void showSpinsLeft(const QString& caption);
    void hideSpinsLeft();

private:
    platform::Label* PANELBANK = nullptr;
    platform::Label* Lblcredit = nullptr;
    platform::Label* LABWIN = nullptr;
    platform::Label* lblwin = nullptr;
    platform::PictureBox* LABLASTBET = nullptr;
    platform::Label* lbllast = nullptr;
    platform::PictureBox* LABTHISWIN = nullptr;
    platform::Label* Lblcurrentwin = nullptr;
    platform::Label* spinsleft = nullptr;
};
