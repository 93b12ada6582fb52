#pragma once

#include "engine/random_source.h"

#include <array>
#include <deque>
#include <initializer_list>
#include <stdexcept>

namespace engine_test {

/// Returns the scripted u values in order and throws once they run out, so
/// a spin that draws more than its test expects fails instead of looping.
class ScriptedRandom final : public engine::RandomSource {
public:
    double reseedAndDraw() override
    {
        if (m_values.empty())
            throw std::logic_error("the scripted draws ran out");
        const double u = m_values.front();
        m_values.pop_front();
        return u;
    }
    void push(std::initializer_list<double> values) { m_values.insert(m_values.end(), values); }
    /// Scripts five reel stops.
    void pushStops(const std::array<int, 5>& stops)
    {
        for (int stop : stops)
            m_values.push_back(forWhole(stop, 22));
    }
    std::size_t remaining() const { return m_values.size(); }
    /// u that makes 1 + floor(n u) come out as `whole` (1..n).
    static double forWhole(int whole, int n) { return (whole - 0.5) / n; }

private:
    std::deque<double> m_values;
};

} // namespace engine_test
