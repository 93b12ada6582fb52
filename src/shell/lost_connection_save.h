#pragma once

#include "module_values.h"

#include "engine/closing_settlement.h"
#include "engine/vantry_fields.h"
#include "platform/services.h"

#include <QObject>
#include <QString>

#include <optional>

class vantry;

/// The record's save when the X connection breaks. Qt then ends the program
/// at once, perhaps inside a handler with a spin or a bet half done, and no
/// widget can be used any more. So each time the game waits for input
/// between handlers, this keeps what closing settles and saves: the record
/// and its slot, the spin state and an open gamble. The save settles that
/// state by the engine's rules alone, as every other way of closing settles
/// the window's (an open gamble's amount at risk returned, a series played
/// out and banked), and stores the record.
class LostConnectionSave final : public QObject {
public:
    LostConnectionSave(const vantry& window, const ModuleValues& module, platform::Services services);

    /// Saves the settled record of the game as it stood last between
    /// handlers: now, when no handler runs; nothing when the game has never
    /// yet waited for input.
    void save();

private:
    /// What the game holds between handlers that closing settles and saves.
    struct BetweenHandlers {
        engine::VantryFields fields;
        engine::PlayerRecord record;
        QString slot;
        std::optional<engine::OpenGamble> gamble;
    };
    void keep();

    const vantry& m_window;
    const ModuleValues& mod;
    platform::Services m_services;
    std::optional<BetweenHandlers> m_kept;
};
