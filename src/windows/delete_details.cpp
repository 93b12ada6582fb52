// Deleting the current player's money and statistics from the options window.

#include "frmvantryoptions.h"

#include "options_host.h"

#include "platform/label.h"

void frmvantryoptions::Btndeletedetails_Click()
{
    const platform::MessageBoxAnswer answer = m_services.messages.show(
        QStringLiteral("Are you sure you want to Delete Current Player's Details ?"),
        QStringLiteral("Slots_Vantry"), platform::MessageBoxStyle::CriticalYesNoDefaultNo);
    if (answer != platform::MessageBoxAnswer::Yes) {
        Unload();
        return;
    }
    // The player keeps the slot, the name and the two play settings.
    m_record.amountinvested = 0;
    m_record.wager = 0;
    m_record.total = 0;
    m_record.bank = 0;
    m_record.games = 0;
    m_vantry.saveRecord();
    WriteStatistics(engine::StatisticsPath::ConfirmedDelete);
    m_vantry.clearCredit();
}
