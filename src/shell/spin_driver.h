#pragma once

#include "platform/services.h"

#include <cstdint>

class Displays;
class SoundBank;
class SpinControls;
class WinCountUp;
namespace engine {
struct PlayerRecord;
class SpinEffects;
struct VantryFields;
} // namespace engine

/// The one entry to a spin: a bet button, pressed by the player, the space
/// bar or the free-spin auto-play. The spin's controls are locked while it
/// runs.
class SpinDriver {
public:
    struct Collaborators {
        SoundBank& sounds;
        Displays& displays;
        SpinControls& controls;
        WinCountUp& countUp;
        /// Shows and plays the spin the engine runs.
        engine::SpinEffects& screen;
    };

    SpinDriver(engine::VantryFields& fields, engine::PlayerRecord& record, platform::EventPump& events,
               platform::RandomSource& random, Collaborators collaborators);

    void play_Click(std::int16_t Index);

private:
    engine::VantryFields& m_fields;
    engine::PlayerRecord& m_record;
    platform::EventPump& m_events;
    platform::RandomSource& m_random;
    Collaborators m_with;
};
