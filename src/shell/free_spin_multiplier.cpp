// The multiplier of a free spin: drawn on every spin of a series after the
// triggering one, kept only where a wild or the scatters earn it.

#include "vantry.h"

#include "engine/free_spin_multiplier.h"
#include "engine/symbols.h"

namespace {

constexpr int MultiplierDraws = 25;

} // namespace

void vantry::freespinbusiness()
{
    const int x = engine::drawWhole(MultiplierDraws, m_services.random.reseedAndDraw());
    engine::ApplyFreeSpinMultiplier(*this, x);
}
