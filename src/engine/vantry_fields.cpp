/*
 * Gives reel-numbered access to the five separately named stop and target fields. Tables of member
 * pointers, indexed by reel - 1 after a range check, pick the field, and the returned references
 * let callers write it in place.
 */
#include "vantry_fields.h"

#include "checks/index_check.h"
#include "symbols.h"

#include <array>

namespace engine {

namespace {

// Entries follow reels 1..5, because reelIndex maps reel 1 to entry 0.
constexpr std::array<std::int16_t VantryFields::*, 5> ReelStops{
    &VantryFields::Reel1Stop, &VantryFields::Reel2Stop, &VantryFields::Reel3Stop, &VantryFields::Reel4Stop,
    &VantryFields::Reel5Stop};

constexpr std::array<std::int32_t VantryFields::*, 5> ReelTargets{
    &VantryFields::Reel1Target, &VantryFields::Reel2Target, &VantryFields::Reel3Target,
    &VantryFields::Reel4Target, &VantryFields::Reel5Target};

std::size_t reelIndex(int reel)
{
    checks::checkIndex(reel, 1, ReelCount, "reel");
    return static_cast<std::size_t>(reel - 1);
}

} // namespace

std::int16_t& VantryFields::reelStop(int reel)
{
    return this->*ReelStops[reelIndex(reel)];
}

std::int32_t& VantryFields::reelTarget(int reel)
{
    return this->*ReelTargets[reelIndex(reel)];
}

std::int32_t VantryFields::reelTarget(int reel) const
{
    return this->*ReelTargets[reelIndex(reel)];
}

} // namespace engine
