#pragma once

#include "engine/random_source.h"
#include "platform/services.h"

/// The platform's random source as the engine draws from it; the platform
/// library knows nothing of the engine.
class EngineRandom final : public engine::RandomSource {
public:
    explicit EngineRandom(platform::RandomSource& source) : m_source(source) {}
    double reseedAndDraw() override { return m_source.reseedAndDraw(); }

private:
    platform::RandomSource& m_source;
};
