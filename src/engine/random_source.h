#pragma once

namespace engine {

/// Where the rules take their random draws from. Every draw reseeds the
/// generator first and returns u in [0, 1); the game's whole numbers are then
/// 1 + floor(n u) (`drawWhole`). The window's platform source keeps the same
/// contract, so it can stand behind this interface as it is.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual double reseedAndDraw() = 0;
};

} // namespace engine
