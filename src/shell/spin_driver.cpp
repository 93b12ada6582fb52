// The one entry to a spin: a bet button, pressed by the player, the space
// bar or the free-spin auto-play.

#include "vantry.h"

#include "engine/bet_buttons.h"
#include "platform/interval_timer.h"
#include "platform/label.h"
#include "platform/panel.h"
#include "platform/picture_button.h"

#include <utility>

void vantry::SetSpinControlsEnabled(bool enabled)
{
    COINSIN->setEnabled(enabled);
    for (int i = 1; i <= 6; ++i)
        play(i)->setEnabled(enabled);
    for (int i = 1; i <= 5; ++i)
        payline(i)->setEnabled(enabled);
}

void vantry::play_Click(std::int16_t Index)
{
    if (FreeSpinsAwarded <= 0) {
        PlaySound(mod.ClickSound);

        ScatterFrame = 1;
        BadgeLastFrame = 0;
        FreeWildFrame = 0;
        WildFrame = 0;
        BadgeFrame = 0;
        CurLine = 0;

        TakenWin = 0;
        AtRisk = 0;
        FreeSpinWin = 0;
        WinShown = 0;

        if (const std::int16_t bet = engine::betOfBetButton(Index))
            BetPerLine = bet;

        if (stake() > mod.bank) {
            PlaySound(NoMoneySound);
            pannomoney->show();
            COINSIN->setEnabled(true);
            return;
        }
    }

    m_spinning = true;
    SetSpinControlsEnabled(false);
    Timer1->setEnabled(false);
    Timer2->setEnabled(false);
    Timer4->setEnabled(false);

    if (FreeSpinsAwarded < 1) {
        doublebutton->show();
        LABWIN->setCaption(QStringLiteral("Good Luck"));
        lblwin->setCaption(QStringLiteral(" "));
        lbllast->setCaption(WholeText(stake()));
        ShowCredit();
        Timerwincounter->setEnabled(false);
    }

    for (CurLine = 1; CurLine <= 5; ++CurLine)
        ScatterCell(CurLine) = 0;
    for (int line = 1; line <= 20; ++line)
        WinCount(line) = 0;

    SpinReel1();

    KeyGuard = 0;
    m_services.events.letQueuedInputRun();

    SetSpinControlsEnabled(true);
    m_spinning = false;
    for (const auto command : std::exchange(m_menuCommandsAfterSpin, {}))
        (this->*command)();
}

void vantry::RunMenuCommand(void (vantry::*command)())
{
    if (m_spinning)
        m_menuCommandsAfterSpin.push_back(command);
    else
        (this->*command)();
}
