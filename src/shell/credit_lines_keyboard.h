/*
 * Declares the handler for coins, quick credit, line buttons and the keyboard. It keeps references
 * to the fields, player record, message boxes and the four cabinet parts, so all of them must
 * outlive it.
 */
#pragma once

#include "platform/services.h"

#include <cstdint>

class ReelWindows;
class SoundBank;
class Displays;
class SpinControls;
namespace engine {
struct PlayerRecord;
struct VantryFields;
} // namespace engine

/// Coins, quick credit, the line buttons and the keyboard.
class CreditLinesKeyboard {
public:
    // Holds references only; it is copied into m_cabinet as a bundle.
    struct Cabinet {
        SoundBank& sounds;
        Displays& displays;
        ReelWindows& reels;
        SpinControls& controls;
    };

    CreditLinesKeyboard(engine::VantryFields& fields, engine::PlayerRecord& record,
                        platform::MessageBoxes& messages, Cabinet cabinet);

    void COINSIN_Click();
    void mnuquickcredit_Click();
    void payline_Click(std::int16_t Index);
    void Form_KeyPress(std::int16_t& KeyAscii);

private:
    engine::VantryFields& m_fields;
    engine::PlayerRecord& m_record;
    platform::MessageBoxes& m_messages;
    Cabinet m_cabinet;
};
