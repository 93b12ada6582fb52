// Throughput of one paid spin through the engine, draws included.

#include "engine/line_codes.h"
#include "engine/payout_control.h"
#include "engine/player_record.h"
#include "engine/spin_evaluation.h"
#include "engine/symbols.h"
#include "engine/vantry_fields.h"
#include "platform/clock_mixed_random.h"

#include <benchmark/benchmark.h>

#include <functional>

namespace {

/// A spin of 20 paylines at 1 coin each: draw and record five reels, evaluate,
/// count, and let the payout control keep or void it, as a press of the
/// bet button does (without the redraw of a voided spin).
void PaidSpin(benchmark::State& state)
{
    platform::ClockMixedRandom random;
    const std::function<double()> draw = [&random] { return random.reseedAndDraw(); };
    engine::VantryFields f;
    f.NumLines = 20;
    f.BetPerLine = 1;
    engine::PlayerRecord player;
    player.reelspeed = 1;
    std::int64_t voided = 0;

    for (auto _ : state) {
        f.WinCount.fill(0);
        engine::clearSpinRecord(f);
        for (int reel = 1; reel <= engine::ReelCount; ++reel) {
            const int stop = engine::stopFromDraw(random.reseedAndDraw());
            f.reelStop(reel) = static_cast<std::int16_t>(stop);
            f.reelTarget(reel) = engine::targetTop(stop);
            engine::RecordReelRows(f, reel, stop);
        }
        engine::BeginEvaluation(f, player);
        engine::ScatterPay(f);
        engine::LinePays(f);
        engine::StartCountUpStep(f);
        engine::CountSpinStatistics(f, player);
        if (engine::PayoutControl(f, player, draw) == engine::PayoutDecision::Void) {
            engine::VoidSpin(f, player);
            ++voided;
        }
        benchmark::DoNotOptimize(f);
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["voided"] =
        benchmark::Counter(static_cast<double>(voided) / static_cast<double>(state.iterations()));
}
BENCHMARK(PaidSpin);

} // namespace

BENCHMARK_MAIN();
