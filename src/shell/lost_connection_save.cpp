/*
 * Keeps a snapshot of the window's fields, the player record, its slot and the open gamble
 * whenever the event loop is about to block outside a handler. save refreshes that snapshot when
 * no handler is running, settles unfinished play on copies of it, and writes the player record. A
 * save made while a handler runs therefore uses the last state seen between handlers.
 */
#include "lost_connection_save.h"

#include "engine_random.h"
#include "player_record_store.h"
#include "vantry.h"

#include "gamble/gamble_panel.h"
#include "platform/handler_scope.h"

#include <QAbstractEventDispatcher>

LostConnectionSave::LostConnectionSave(const vantry& window, const ModuleValues& module,
                                       platform::Services services)
    : m_window(window), mod(module), m_services(services)
{
    connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, this, [this] {
        if (!platform::HandlerScope::instance().handlerRunning())
            keep();
    });
}

void LostConnectionSave::keep()
{
    m_kept = BetweenHandlers{m_window.fields(), mod, mod.PlayerSlot, m_window.gamblePanel().openGamble()};
}

void LostConnectionSave::save()
{
    if (!platform::HandlerScope::instance().handlerRunning())
        keep();
    // Nothing has been kept yet, so there is nothing to save.
    if (!m_kept)
        return;
    // Settled on copies: the state kept stays as it was, and the window's is left alone.
    engine::VantryFields fields = m_kept->fields;
    ModuleValues saved;
    // Only the PlayerRecord part and the slot come from the snapshot; the rest of saved keeps its
    // default values.
    static_cast<engine::PlayerRecord&>(saved) = m_kept->record;
    saved.PlayerSlot = m_kept->slot;
    EngineRandom random(m_services.random);
    engine::SettleUnfinishedPlay(fields, saved, m_kept->gamble, random);
    PlayerRecordStore(saved, m_services).SavePlayerRecord();
}
