// The current player's record in the settings store.

#include "player_record_store.h"

namespace {
const QString Application = QStringLiteral("vesk");
}

void PlayerRecordStore::SavePlayerRecord()
{
    const QString section = QString::fromStdString(engine::playerSection(mod.PlayerSlot.toStdString()));
    const auto texts = engine::recordTexts(mod);
    QList<std::pair<QString, QString>> values;
    for (std::size_t i = 0; i < engine::PlayerRecordKeys.size(); ++i)
        values.append({QString::fromLatin1(engine::PlayerRecordKeys[i].data(),
                                           qsizetype(engine::PlayerRecordKeys[i].size())),
                       QString::fromStdString(texts[i])});
    // The eight values reach the store together or not at all, so a record
    // never comes back half old and half new; a failed save leaves the last
    // one whole and the game runs on.
    m_services.settings.writeSection(Application, section, values);
}

void PlayerRecordStore::LoadPlayerRecord()
{
    const QString section = QString::fromStdString(engine::playerSection(mod.PlayerSlot.toStdString()));
    for (std::string_view key : engine::PlayerRecordKeys) {
        const QString text = m_services.settings.read(Application, section,
                                                      QString::fromLatin1(key.data(), qsizetype(key.size())));
        engine::applyRecordText(mod, key, text.toStdString());
    }
}
