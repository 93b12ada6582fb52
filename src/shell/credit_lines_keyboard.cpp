/*
 * Handles the coin button, quick credit, the line buttons and key presses against the shared
 * VantryFields and PlayerRecord, reporting through the Cabinet's displays, reels, sounds and
 * controls. The constructor connects COINSIN and every line button to their handlers;
 * mnuquickcredit_Click and Form_KeyPress are not connected here. Bank and amountinvested change
 * only through engine::checkedAdd.
 */
#include "credit_lines_keyboard.h"

#include "cabinet/displays.h"
#include "cabinet/reel_windows.h"
#include "cabinet/sound_bank.h"
#include "cabinet/spin_controls.h"
#include "engine/bet_buttons.h"
#include "engine/checked_arithmetic.h"
#include "engine/player_record.h"
#include "engine/vantry_fields.h"
#include "platform/picture_button.h"

#include <QChar>

namespace {

// Quick credit adds 5000 and is refused if the bank would then exceed 50000: a bank of 46000 would
// reach 51000, so the credit is taken back and stays at 46000.
constexpr std::int32_t CoinsPerPress = 20;
constexpr std::int32_t QuickCredit = 5000;
constexpr std::int32_t QuickCreditLimit = 50000;
constexpr std::int16_t Space = 32;

/// Paylines played by line button 1..5; 0 for no button.
std::int16_t linesOfButton(int index)
{
    // Entry 0 is unused; any index outside 1 to 5 gives 0, which leaves NumLines as it was.
    constexpr std::int16_t lines[] = {0, 1, 5, 10, 15, 20};
    return index >= 1 && index <= 5 ? lines[index] : 0;
}

} // namespace

CreditLinesKeyboard::CreditLinesKeyboard(engine::VantryFields& fields, engine::PlayerRecord& record,
                                         platform::MessageBoxes& messages, Cabinet cabinet)
    : m_fields(fields), m_record(record), m_messages(messages), m_cabinet(cabinet)
{
    SpinControls& controls = m_cabinet.controls;
    QObject::connect(controls.COINSIN(), &QAbstractButton::clicked, controls.COINSIN(),
                     [this] { COINSIN_Click(); });
    for (int i = SpinControls::LineButtons::first(); i <= SpinControls::LineButtons::last(); ++i)
        QObject::connect(controls.payline(i), &QAbstractButton::clicked, controls.payline(i),
                         [this, i] { payline_Click(std::int16_t(i)); });
}

void CreditLinesKeyboard::COINSIN_Click()
{
    m_cabinet.controls.hideNoMoney();
    engine::checkedAdd(m_record.bank, CoinsPerPress);
    engine::checkedAdd(m_record.amountinvested, CoinsPerPress);
    m_cabinet.displays.showCredit(m_record.bank);
    m_cabinet.controls.refreshWindow();
    m_cabinet.controls.setKeyPreview(true);
}

void CreditLinesKeyboard::mnuquickcredit_Click()
{
    // No quick credit while free spins are awarded.
    if (m_fields.FreeSpinsAwarded > 0)
        return;
    m_cabinet.sounds.play(Sound::Click);
    // A credit so large that the addition cannot be made is refused like any
    // credit above the limit, and nothing is taken back that was not added.
    const bool added = engine::checkedAdd(m_record.bank, QuickCredit);
    if (added && m_record.bank <= QuickCreditLimit) {
        m_cabinet.controls.hideNoMoney();
        engine::checkedAdd(m_record.amountinvested, QuickCredit);
        m_cabinet.displays.showCredit(m_record.bank);
        m_cabinet.controls.setKeyPreview(true);
    }
    else {
        const QString prompt = QStringLiteral("Sorry... You've reached the limit, ") + QChar(13) +
                               QStringLiteral("Please lose some more first") + QChar(13) +
                               QStringLiteral("(Shouldn't take long !!!)");
        m_messages.show(prompt, QStringLiteral("Slots_Vantry"), platform::MessageBoxStyle::InformationOk);
        // Only an addition that was made is taken back.
        if (added)
            engine::checkedAdd(m_record.bank, -QuickCredit);
    }
}

void CreditLinesKeyboard::payline_Click(std::int16_t Index)
{
    engine::VantryFields& f = m_fields;
    if (const std::int16_t lines = linesOfButton(Index))
        f.NumLines = lines;
    // The badge loop counts with the presentation's FlashPhase.
    for (f.FlashPhase = 1; f.FlashPhase <= engine::PaylineArray::size(); ++f.FlashPhase)
        m_cabinet.reels.showBadgeLit(f.FlashPhase, f.FlashPhase <= f.NumLines);
    m_cabinet.reels.hideCells();
}

void CreditLinesKeyboard::Form_KeyPress(std::int16_t& KeyAscii)
{
    engine::VantryFields& f = m_fields;
    if (f.FreeSpinsAwarded > 0)
        return;
    // A key while the stake exceeds the bank only shows the no-money panel.
    if (f.stake() > m_record.bank) {
        m_cabinet.sounds.play(Sound::NoMoney);
        m_cabinet.controls.showNoMoney();
        m_cabinet.controls.refreshWindow();
        return;
    }
    // KeyGuard above 1 means a press is already being handled, so this one is dropped; it returns
    // to 0 after a bet button press or a rewritten key.
    engine::checkedAdd(f.KeyGuard, 1);
    if (f.KeyGuard > 1)
        return;
    if (KeyAscii == Space) {
        if (const int button = engine::betButtonOfBet(f.BetPerLine)) {
            // The bet button matching the current bet per line is pressed, as a click on it would
            // be.
            m_cabinet.controls.play(button)->press();
            f.KeyGuard = 0;
        }
        return;
    }
    // Any key other than space is handed back to the caller as a space.
    KeyAscii = Space;
    f.KeyGuard = 0;
}
