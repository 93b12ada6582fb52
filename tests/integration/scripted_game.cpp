// The game as a player runs it, but for its draws: they are the values of VANTRY_SCRIPTED_DRAWS (numbers
// in [0, 1) separated by commas), in order, and 0.5 once those run out. Each draw is reported on standard
// error as "draw N", so that a test can tell where the play has got to.

#include "game.h"

#include "platform/services.h"

#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

namespace {

class ScriptedDraws final : public platform::RandomSource {
public:
    explicit ScriptedDraws(const char* script)
    {
        std::istringstream values(script ? script : "");
        for (std::string value; std::getline(values, value, ',');)
            m_values.push_back(std::stod(value));
    }

    double reseedAndDraw() override
    {
        const double u = m_drawn < m_values.size() ? m_values[m_drawn] : 0.5;
        ++m_drawn;
        std::fprintf(stderr, "draw %zu\n", m_drawn);
        std::fflush(stderr);
        return u;
    }

private:
    std::vector<double> m_values;
    std::size_t m_drawn = 0;
};

} // namespace

int main(int argc, char** argv)
{
    ScriptedDraws random(std::getenv("VANTRY_SCRIPTED_DRAWS"));
    return runGame(argc, argv, random);
}
