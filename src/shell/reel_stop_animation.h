#pragma once

#include "platform/services.h"

class ReelWindows;
class SoundBank;
namespace engine {
struct PlayerRecord;
struct VantryFields;
} // namespace engine

/// The reels run and stop one after another, each frame painted before its
/// pause, with the stop and landed sounds of the base game.
class ReelStopAnimator {
public:
    ReelStopAnimator(const engine::VantryFields& fields, const engine::PlayerRecord& record,
                     ReelWindows& reels, SoundBank& sounds, platform::EventPump& events)
        : m_fields(fields), m_record(record), m_reels(reels), m_sounds(sounds), m_events(events)
    {
    }

    void ReelStopAnimation();

private:
    const engine::VantryFields& m_fields;
    const engine::PlayerRecord& m_record;
    ReelWindows& m_reels;
    SoundBank& m_sounds;
    platform::EventPump& m_events;
};
