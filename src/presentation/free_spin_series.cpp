/*
 * Drives a free-spin series on screen. FreeSpinTrigger announces an award and hides the controls.
 * showSeriesSpin shows each accounted spin and then either starts the win count-up or, after the
 * last spin, offers TAKE WIN. When a count-up ends, countUpEnded arms Timerrespin, and its tick
 * presses the current bet's button so the next spin runs inside that press. takewin_Click banks
 * the series through the engine and gives the controls back. The engine fields and the player
 * record are shared with the rest of the game, and PlayIndex carries the last bet button found
 * from one call to the next.
 */
#include "free_spin_series.h"

#include "payline_presentation.h"
#include "symbol_animations.h"
#include "win_count_up.h"

#include "asset_paths.h"
#include "cabinet/amount_text.h"
#include "cabinet/displays.h"
#include "cabinet/sound_bank.h"
#include "cabinet/spin_controls.h"
#include "engine/bet_buttons.h"
#include "engine/free_spin_series.h"
#include "engine/player_record.h"
#include "engine/vantry_fields.h"
#include "platform/cabinet_surface.h"
#include "platform/interval_timer.h"
#include "platform/picture_button.h"
#include "platform/twips.h"

namespace {

// A pause in milliseconds after the award sound, before the controls are hidden.
constexpr int AwardPauseMs = 1000;

} // namespace

// TAKE WIN is built hidden on the cabinet surface, and Timerrespin's 4000 ms interval is the wait
// before each auto-played spin.
FreeSpinSeries::FreeSpinSeries(engine::VantryFields& fields, engine::PlayerRecord& record,
                               platform::Services services, SoundBank& sounds, Displays& displays,
                               SpinControls& controls, Presentation presentation,
                               platform::CabinetSurface& surface, QObject& timerOwner)
    : m_fields(fields), m_record(record), m_services(services), m_sounds(sounds), m_displays(displays),
      m_controls(controls), m_presentation(presentation), takewin(new platform::PictureButton(&surface)),
      Timerrespin(
          new platform::IntervalTimer(&timerOwner, services.timers, 4000, [this] { Timerrespin_Timer(); }))
{
    takewin->setObjectName(QStringLiteral("takewin"));
    // The geometry is given in twips and turned into pixels by pixelRect.
    takewin->setGeometry(platform::pixelRect(5520, 5640, 2115, 600));
    takewin->setFace(QPixmap(assets::takeWinFace()));
    takewin->setText(QStringLiteral(" "));
    takewin->hide();
    QObject::connect(takewin, &QAbstractButton::clicked, takewin, [this] { takewin_Click(); });
    Timerrespin->setObjectName(QStringLiteral("Timerrespin"));
}

void FreeSpinSeries::FreeSpinTrigger(int music)
{
    const engine::VantryFields& f = m_fields;
    // FreeSpinsAwarded still holds its count from before this award, so a value below 1 means no
    // series was running and this award opens one rather than retriggering it.
    const bool fromBaseGame = f.FreeSpinsAwarded < 1;
    if (fromBaseGame)
        m_sounds.play(Sound::FreeSpinAward);
    m_services.events.sleep(AwardPauseMs);

    // The series plays itself: nothing but TAKE WIN gives the controls back.
    m_controls.setKeyPreview(false);
    m_controls.hideForSeries();
    m_services.events.letQueuedEventsRun();

    m_presentation.animations.startWildAnimations();
    // Paylines are numbered from 1. Starting the presentation again for a later line only enables
    // the same timer again.
    for (int line = 1; line <= engine::PaylineArray::size(); ++line) {
        if (m_presentation.animations.freeSpinWildDue(line) && f.WinCount(line) >= 2)
            m_presentation.paylines.start();
    }

    // A retrigger draws a music too, but the series' music plays on.
    if (fromBaseGame)
        m_sounds.playLooping(music == 1 ? Sound::FreeSpinMusic1 : Sound::FreeSpinMusic2);
    m_services.events.letQueuedEventsRun();

    m_displays.showSeriesHeadings(true);
}

void FreeSpinSeries::showSeriesSpin(bool lastSpin)
{
    const engine::VantryFields& f = m_fields;
    // Example: with 10 awarded and 3 played, this shows 7 remaining.
    m_displays.showSpinsLeft(QStringLiteral("     Freespins Remaining  ") +
                             QString::number(f.FreeSpinsAwarded - f.FreeSpinsPlayed));
    m_displays.showWin(f.FreeSpinWin);
    if (!lastSpin) {
        // The count-up ends by starting the auto-play of the next free spin.
        m_presentation.countUp.start();
        return;
    }
    m_displays.showSpinsLeft(QStringLiteral("Freespins Completed          "));
    // TAKE WIN is enabled again here because countUpEnded disabled it after every earlier
    // count-up.
    takewin->setEnabled(true);
    takewin->show();
    m_displays.showSeriesHeadings(false);
}

void FreeSpinSeries::countUpEnded()
{
    // TAKE WIN stays unusable while the next spin plays itself.
    takewin->setEnabled(false);
    m_services.events.letQueuedEventsRun();
    // Queued events run before the four-second wait is armed.
    Timerrespin->setEnabled(true);
}

void FreeSpinSeries::stopAutoPlay()
{
    Timerrespin->setEnabled(false);
}

platform::PictureButton* FreeSpinSeries::BetButtonOfBet()
{
    // betButtonOfBet gives 0 for a bet that has no button, and then PlayIndex keeps its last
    // value. An index outside first()..last() gives null.
    if (const int button = engine::betButtonOfBet(m_fields.BetPerLine))
        PlayIndex = static_cast<std::int16_t>(button);
    const bool found =
        PlayIndex >= SpinControls::BetButtons::first() && PlayIndex <= SpinControls::BetButtons::last();
    return found ? m_controls.play(PlayIndex) : nullptr;
}

void FreeSpinSeries::Timerrespin_Timer()
{
    m_services.events.letQueuedEventsRun();
    // The current win is cleared before the press, because the press runs the whole spin.
    m_displays.setCurrentWin(QString());
    // The whole free spin runs inside the press; its start-of-spin reset
    // switches this timer off.
    if (platform::PictureButton* button = BetButtonOfBet())
        button->press();
    // Keys stay off after the spin, since only TAKE WIN hands the controls back.
    m_controls.setKeyPreview(false);
}

void FreeSpinSeries::stopOnClosing()
{
    // Outside a series there is nothing to stop.
    if (m_fields.FreeSpinsAwarded <= 0)
        return;
    // The count-up's end would start the auto-play again.
    m_presentation.countUp.stop();
    stopAutoPlay();
    takewin->hide();
}

void FreeSpinSeries::takewin_Click()
{
    // Only a series still running has winnings to bank: banking twice would
    // leave DOUBLE UP nothing of the series to stake.
    if (m_fields.FreeSpinsAwarded <= 0)
        return;
    m_sounds.play(Sound::Click); // cuts the looping free-spin music
    m_sounds.play(Sound::Win9);

    // The banked amount is shown as the win, and the credit is read from the bank the engine has
    // just updated.
    const std::int32_t banked = engine::BankFreeSpinSeries(m_fields, m_record);
    m_displays.showWin(banked);
    m_displays.showCredit(m_record.bank);
    m_displays.hideSpinsLeft();

    m_controls.showAfterSeries();
    // DOUBLE UP is offered on the banked total.
    m_controls.showDoubleUp();
    m_controls.setDoubleUpEnabled(true);
    takewin->hide();

    // Keys come back, and focus goes to the current bet's button if one has been found.
    m_controls.setKeyPreview(true);
    if (platform::PictureButton* button = BetButtonOfBet())
        button->setFocus();
}
