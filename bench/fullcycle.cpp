// Evaluates every combination of the five reels' stops at 20 paylines and
// 1 coin per payline, and prints the machine's return, hit frequency and
// share of free-spin triggers, then what the same combinations give as free
// spins: how often the multiplier stands, a free spin's return with the
// multiplier's expectation, and the free spins a free spin adds.

#include "engine/free_spin_multiplier.h"
#include "engine/free_spin_series.h"
#include "engine/line_codes.h"
#include "engine/spin_evaluation.h"
#include "engine/symbols.h"
#include "engine/vantry_fields.h"

#include <algorithm>
#include <cstdint>
#include <iomanip>
#include <iostream>
#include <thread>
#include <vector>

namespace {

constexpr int PaylinesPlayed = 20;

/// The multipliers of all the draws of the multiplier's table together: a
/// free spin's win where the multiplier stands, times this over the number
/// of draws, is its expectation.
const std::int64_t MultipliersOfAllDraws = [] {
    std::int64_t sum = 0;
    for (int x = 1; x <= engine::MultiplierDraws; ++x)
        sum += engine::multiplierOfDraw(x).multiplier;
    return sum;
}();

struct CycleTotals {
    std::int64_t combinations = 0;
    std::int64_t pays = 0;
    std::int64_t hits = 0;
    std::int64_t triggers = 0;
    std::int64_t multiplierStands = 0;
    /// Free-spin pays summed over every draw of the multiplier, so that the
    /// expectation stays a whole number until the final division.
    std::int64_t freeSpinPaysOverDraws = 0;
    std::int64_t freeSpinsAdded = 0;

    void add(const CycleTotals& other)
    {
        combinations += other.combinations;
        pays += other.pays;
        hits += other.hits;
        triggers += other.triggers;
        multiplierStands += other.multiplierStands;
        freeSpinPaysOverDraws += other.freeSpinPaysOverDraws;
        freeSpinsAdded += other.freeSpinsAdded;
    }
};

/// What the evaluated combination `spin` gives as a free spin.
void addFreeSpin(CycleTotals& totals, engine::VantryFields& spin)
{
    // The multiplier stands only where something pays, so a spin without a
    // win needs no test.
    const bool stands = spin.SpinWin > 0 && engine::multiplierStands(spin);
    totals.multiplierStands += stands ? 1 : 0;
    totals.freeSpinPaysOverDraws += spin.SpinWin * (stands ? MultipliersOfAllDraws : engine::MultiplierDraws);
    totals.freeSpinsAdded += engine::freeSpinAward(spin.ScatterCount);
}

/// Records `reel` at `stop` on a copy of the reels recorded so far.
engine::VantryFields withReel(const engine::VantryFields& recorded, int reel, int stop)
{
    engine::VantryFields next = recorded;
    engine::RecordReelRows(next, reel, stop);
    return next;
}

/// All combinations with reel 1 at `firstStop`; reels recorded once per
/// prefix and reused by the loops below them.
CycleTotals evaluateFirstStop(int firstStop)
{
    engine::VantryFields cleared;
    cleared.NumLines = PaylinesPlayed;
    cleared.BetPerLine = 1;
    engine::clearSpinRecord(cleared);

    CycleTotals totals;
    const engine::VantryFields one = withReel(cleared, 1, firstStop);
    for (int s2 = 1; s2 <= engine::StopCount; ++s2) {
        const engine::VantryFields two = withReel(one, 2, s2);
        for (int s3 = 1; s3 <= engine::StopCount; ++s3) {
            const engine::VantryFields three = withReel(two, 3, s3);
            for (int s4 = 1; s4 <= engine::StopCount; ++s4) {
                const engine::VantryFields four = withReel(three, 4, s4);
                for (int s5 = 1; s5 <= engine::StopCount; ++s5) {
                    engine::VantryFields spin = withReel(four, 5, s5);
                    engine::ScatterPay(spin);
                    engine::LinePays(spin);
                    ++totals.combinations;
                    totals.pays += spin.SpinWin;
                    totals.hits += spin.SpinWin > 0 ? 1 : 0;
                    totals.triggers += spin.ScatterCount >= 3 ? 1 : 0;
                    addFreeSpin(totals, spin);
                }
            }
        }
    }
    return totals;
}

} // namespace

int main()
{
    // One task per stop of reel 1; the integer totals make the result the
    // same whatever the number of threads.
    std::vector<CycleTotals> perFirstStop(engine::StopCount);
    const unsigned threadCount =
        std::max(1u, std::min<unsigned>(std::thread::hardware_concurrency(), engine::StopCount));
    std::vector<std::thread> workers;
    for (unsigned worker = 0; worker < threadCount; ++worker) {
        workers.emplace_back([worker, threadCount, &perFirstStop] {
            for (int stop = 1 + static_cast<int>(worker); stop <= engine::StopCount;
                 stop += static_cast<int>(threadCount))
                perFirstStop[static_cast<std::size_t>(stop - 1)] = evaluateFirstStop(stop);
        });
    }
    for (std::thread& worker : workers)
        worker.join();

    CycleTotals totals;
    for (const CycleTotals& part : perFirstStop)
        totals.add(part);

    const auto combinations = static_cast<double>(totals.combinations);
    std::cout << std::fixed << std::setprecision(12);
    std::cout << "combinations: " << totals.combinations << '\n';
    std::cout << "return: " << static_cast<double>(totals.pays) / (combinations * PaylinesPlayed) << '\n';
    std::cout << "hit frequency: " << static_cast<double>(totals.hits) / combinations << '\n';
    std::cout << "three or more scatters: " << static_cast<double>(totals.triggers) / combinations << '\n';
    std::cout << "multiplier stands: " << static_cast<double>(totals.multiplierStands) / combinations << '\n';
    std::cout << "free spin return: "
              << static_cast<double>(totals.freeSpinPaysOverDraws) /
                     (combinations * PaylinesPlayed * engine::MultiplierDraws)
              << '\n';
    std::cout << "free spins added per free spin: "
              << static_cast<double>(totals.freeSpinsAdded) / combinations << '\n';
    return 0;
}
