// The six player slots and the name entry of the options window.

#include "frmvantryoptions.h"

#include "options_host.h"

#include "platform/label.h"
#include "platform/option_button.h"
#include "platform/text_box.h"

namespace {

// Caption of the message boxes that refuse a typed name.
const QString Title = QStringLiteral("Slots_Vantry");
// Counted in code points (toUcs4), so a character outside the Basic Multilingual Plane counts
// once; 12 characters pass and 13 are refused.
constexpr int LongestName = 12;

} // namespace

void frmvantryoptions::machine_Click(std::int16_t Index, bool /*Value*/)
{
    // A failing step sets the reel speed to 1, and the slot change goes on.
    const auto step = [this](bool succeeded) {
        if (!succeeded)
            m_record.reelspeed = 1;
    };

    // An index outside 1 to 6 leaves the slot as it was, so the same slot's record is reloaded
    // from the store.
    if (Index >= 1 && Index <= 6)
        m_PlayerSlot = QString::number(Index);
    // The record that was current is not saved: the opening saved it.
    m_record = engine::PlayerRecord{};
    const QString section = QString::fromStdString(engine::playerSection(m_PlayerSlot.toStdString()));
    for (std::string_view key : engine::PlayerRecordKeys) {
        const QString text = ReadSetting(section, QString::fromLatin1(key.data(), qsizetype(key.size())));
        // A key missing from the store reads as empty text and goes to applyRecordText like any
        // other value.
        step(engine::applyRecordText(m_record, key, text.toStdString()));
    }
    player1->setFocus();
    m_services.events.letQueuedEventsRun();
    lblcurrentplayer->setCaption(QStringLiteral("Current Player   ") + NAME());
    m_vantry.writeCredit();
    m_vantry.setMainWindowCaption(QStringLiteral("Current Player       ") + NAME());
    CaptionCurrentSlot();
    CaptionDeleteButton();
    // A failed statistics write sets reelspeed to 1, so the call below then selects setspeed(0).
    step(WriteStatistics(engine::StatisticsPath::SlotChange));
    // Comes after the record is loaded, because it selects options from that record's winroll and
    // reelspeed.
    SelectPlaySettings();
}

void frmvantryoptions::player1_KeyPress(std::int16_t& KeyAscii)
{
    // Only Enter (13) acts; every other key reaches the text box unchanged.
    if (KeyAscii != 13)
        return;
    // Zeroing the key stops the Enter itself from reaching the text box.
    KeyAscii = 0;
    const QString typed = player1->text();
    if (typed.isEmpty()) {
        m_services.messages.show(QStringLiteral("Nothing Entered"), Title,
                                 platform::MessageBoxStyle::InformationOk);
        player1->clear();
        CaptionCurrentSlot();
        lblcurrentplayer->setCaption(QStringLiteral("Current Player  ") + NAME());
        return;
    }
    if (typed.toUcs4().size() > LongestName) {
        m_services.messages.show(QStringLiteral("Name Too Long"), Title,
                                 platform::MessageBoxStyle::InformationOk);
        player1->clear();
        lblcurrentplayer->setCaption(QStringLiteral("Current Player  ") + NAME());
        return;
    }
    m_record.currentplayer = typed.toStdString();
    player1->clear();
    lblcurrentplayer->setCaption(QStringLiteral("Current Player  ") + NAME());
    m_vantry.writeCredit();
    m_vantry.setMainWindowCaption(QStringLiteral("Current Player       ") + NAME());
    CaptionCurrentSlot();
    // A typed name is saved to its slot at once.
    m_vantry.saveRecord();
    CaptionDeleteButton();
}
