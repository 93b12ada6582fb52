#pragma once

namespace engine {

/// Where the rules take their random draws from. Every draw reseeds the
/// generator first and returns u in [0, 1); the game's whole numbers are then
/// 1 + floor(n u) (`drawWhole`). The window's platform source keeps the same
/// contract and stands behind this interface through a small adapter, as the
/// platform library knows nothing of the engine.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual double reseedAndDraw() = 0;
};

} // namespace engine
