#pragma once

#include "engine/line_codes.h"
#include "engine/vantry_fields.h"

#include <array>

namespace engine_test {

/// Stops of reels 1..5.
using Stops = std::array<int, 5>;

/// The fields after a spin's reels have been recorded at `stops`, as the
/// reel draws leave them.
inline engine::VantryFields recordedSpin(const Stops& stops)
{
    engine::VantryFields f;
    engine::clearSpinRecord(f);
    for (int reel = 1; reel <= 5; ++reel)
        engine::RecordReelRows(f, reel, stops[static_cast<std::size_t>(reel - 1)]);
    return f;
}

} // namespace engine_test
