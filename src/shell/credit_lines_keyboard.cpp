// Coins, quick credit, the line buttons and the keyboard.

#include "vantry.h"

#include "engine/bet_buttons.h"
#include "engine/checked_arithmetic.h"
#include "platform/image_control.h"
#include "platform/panel.h"
#include "platform/picture_box.h"
#include "platform/picture_button.h"

#include <QChar>

namespace {

constexpr std::int32_t CoinsPerPress = 20;
constexpr std::int32_t QuickCredit = 5000;
constexpr std::int32_t QuickCreditLimit = 50000;
constexpr std::int16_t Space = 32;

/// Paylines played by line button 1..5; 0 for no button.
std::int16_t linesOfButton(int index)
{
    constexpr std::int16_t lines[] = {0, 1, 5, 10, 15, 20};
    return index >= 1 && index <= 5 ? lines[index] : 0;
}

} // namespace

void vantry::COINSIN_Click()
{
    pannomoney->hide();
    engine::checkedAdd(mod.bank, CoinsPerPress);
    engine::checkedAdd(mod.amountinvested, CoinsPerPress);
    ShowCredit();
    Refresh();
    KeyPreview = true;
}

void vantry::mnuquickcredit_Click()
{
    if (FreeSpinsAwarded > 0)
        return;
    PlaySound(mod.ClickSound);
    // A credit so large that the addition cannot be made is refused like any
    // credit above the limit, and nothing is taken back that was not added.
    const bool added = engine::checkedAdd(mod.bank, QuickCredit);
    if (added && mod.bank <= QuickCreditLimit) {
        pannomoney->hide();
        engine::checkedAdd(mod.amountinvested, QuickCredit);
        ShowCredit();
        KeyPreview = true;
    }
    else {
        const QString prompt = QStringLiteral("Sorry... You've reached the limit, ") + QChar(13) +
                               QStringLiteral("Please lose some more first") + QChar(13) +
                               QStringLiteral("(Shouldn't take long !!!)");
        m_services.messages.show(prompt, QStringLiteral("Slots_Vantry"),
                                 platform::MessageBoxStyle::InformationOk);
        if (added)
            engine::checkedAdd(mod.bank, -QuickCredit);
    }
}

void vantry::payline_Click(std::int16_t Index)
{
    if (const std::int16_t lines = linesOfButton(Index))
        NumLines = lines;
    for (FlashPhase = 1; FlashPhase <= 20; ++FlashPhase)
        l(FlashPhase)->setPicture(linepics.picture(FlashPhase));
    for (FlashPhase = std::int16_t(NumLines + 1); FlashPhase <= 20; ++FlashPhase)
        l(FlashPhase)->setPicture(linepics.picture(FlashPhase + 20));
    for (int cell = 1; cell <= 15; ++cell)
        flasher(cell)->hide();
}

void vantry::Form_KeyPress(std::int16_t& KeyAscii)
{
    if (FreeSpinsAwarded > 0)
        return;
    if (stake() > mod.bank) {
        PlaySound(NoMoneySound);
        pannomoney->show();
        Refresh();
        return;
    }
    engine::checkedAdd(KeyGuard, 1);
    if (KeyGuard > 1)
        return;
    if (KeyAscii == Space) {
        if (const int button = engine::betButtonOfBet(BetPerLine)) {
            play(button)->press();
            KeyGuard = 0;
        }
        return;
    }
    KeyAscii = Space;
    KeyGuard = 0;
}
