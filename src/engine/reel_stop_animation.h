#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace engine {

/// Strip step per frame and base pauses for a stored reel speed. A speed
/// other than 1, 2, 4, 8 and 10 takes the listed speed just below it (1 for
/// anything below 1) for its step and its pauses alike, so a stored 32767
/// runs as 10 and every stored value gives an animation that ends.
struct ReelSpeedProfile {
    int speed = 1;   ///< the listed speed the stored value maps to
    int step = 1000; ///< twips per frame
};
ReelSpeedProfile reelSpeedProfile(std::int16_t reelspeed);

/// One painted frame: the new Top of each strip that moves (index 1..5;
/// `moves` says which), then a pause.
struct ReelFrame {
    std::array<std::int32_t, 6> top{};
    std::array<bool, 6> moves{};
    int pauseMs = 0;
};

/// A reel has come in (after its phase): the moment its stop sound and
/// landed sound play.
struct ReelLanded {
    int reel = 0;
};

/// The whole reel-stop animation as data, in order: frames and landings.
struct ReelStopStep {
    enum class Kind { Frame, Landed } kind = Kind::Frame;
    ReelFrame frame;
    ReelLanded landed;
};
std::vector<ReelStopStep> reelStopAnimation(const std::array<std::int32_t, 6>& targets,
                                            std::int16_t reelspeed);

/// Whether reel 1..5 plays its landed sound after its stop sound (base game).
bool playsLandedSound(int reel, std::int16_t scatterCell, std::int16_t wildCell, std::int16_t scatterCount);

} // namespace engine
