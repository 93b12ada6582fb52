#pragma once

#include <functional>

namespace engine {

struct VantryFields;
struct PlayerRecord;

enum class PayoutDecision { Accept, Void };

/// Decides whether an evaluated spin is kept. `draw` reseeds and returns the
/// next u in [0, 1); it is called only when the decision needs the
/// one-in-four draw (r = 1 + floor(4 u), r = 1 accepts).
PayoutDecision PayoutControl(const VantryFields& f, const PlayerRecord& p,
                             const std::function<double()>& draw);

/// Undoes a voided spin's statistics and stake exactly, and clears its
/// `SpinWin`, `ScatterCount`, multiplier and `WinCount`, ready for a redraw.
void VoidSpin(VantryFields& f, PlayerRecord& p);

} // namespace engine
