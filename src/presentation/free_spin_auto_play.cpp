// The free-spin series plays itself: four seconds after each count-up the
// bet button of the current bet is pressed in code. TAKE WIN banks the
// series and gives the player the controls back.

#include "shell/vantry.h"

#include "engine/bet_buttons.h"
#include "engine/free_spin_series.h"
#include "platform/label.h"
#include "platform/picture_button.h"

platform::PictureButton* vantry::BetButtonOfBet()
{
    if (const int button = engine::betButtonOfBet(BetPerLine))
        PlayIndex = static_cast<std::int16_t>(button);
    return PlayIndex >= play.first() && PlayIndex <= play.last() ? play(PlayIndex) : nullptr;
}

void vantry::Timerrespin_Timer()
{
    m_services.events.letQueuedEventsRun();
    Lblcurrentwin->setCaption(QString());
    // The whole free spin runs inside the press; its start-of-spin reset
    // switches this timer off.
    if (platform::PictureButton* button = BetButtonOfBet())
        button->press();
    KeyPreview = false;
}

void vantry::takewin_Click()
{
    PlaySound(mod.ClickSound); // cuts the looping free-spin music
    PlaySound(WinSound9);

    const std::int32_t banked = engine::BankFreeSpinSeries(*this, mod);
    LABWIN->setCaption(WholeText(banked));
    lblwin->setCaption(MoneyText(banked));
    ShowCredit();
    spinsleft->hide();

    for (int i = 1; i <= 6; ++i) {
        play(i)->setEnabled(true);
        play(i)->show();
    }
    for (int i = 1; i <= 5; ++i) {
        payline(i)->show();
        payline(i)->setEnabled(true);
    }
    COINSIN->show();
    // DOUBLE UP is offered on the banked total.
    doublebutton->show();
    doublebutton->setEnabled(true);
    takewin->hide();

    KeyPreview = true;
    if (platform::PictureButton* button = BetButtonOfBet())
        button->setFocus();
}
