// The first hint of a deal must show at once (target: 100 ms for FreeCell and
// Klondike): the hint when the background verdict has not found a line yet,
// so a small search of its own and the rule of thumb; and, for comparison,
// the background verdict of the fresh deal. Each iteration is one deal; the
// median, the 99th percentile and the slowest deal are reported as counters.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "headless_game.h"
#include "solver/hint.h"
#include "solver/verdict.h"

namespace {

using namespace vis;
using namespace vis::bench;

void Report(benchmark::State& state, std::vector<double>& ms) {
    if (ms.empty()) return;
    std::sort(ms.begin(), ms.end());
    auto at = [&](double share) {
        return ms[static_cast<std::size_t>(share * static_cast<double>(ms.size() - 1))];
    };
    state.counters["median_ms"] = at(0.5);
    state.counters["p99_ms"] = at(0.99);
    state.counters["max_ms"] = ms.back();
}

template <typename Measure>
void EachDeal(benchmark::State& state, int gameNumber, Measure measure) {
    HeadlessGame game;
    if (!game.Load(state)) return;
    game.ctx.game.autoplaySwitch = false;
    std::vector<double> ms;
    long long deal = 0;
    for (auto _ : state) {
        state.PauseTiming();
        game.Deal(gameNumber, std::to_string(++deal));
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        measure(game.ctx);
        ms.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count());
    }
    Report(state, ms);
}

void BM_FirstHint(benchmark::State& state) {
    EachDeal(state, static_cast<int>(state.range(0)), [](GameContext& ctx) {
        benchmark::DoNotOptimize(ChooseHint(ctx, nullptr, kHintSearchLimits));
    });
}
BENCHMARK(BM_FirstHint)
    ->Arg(kFreeCell)
    ->Arg(kKlondike)
    ->Iterations(500)
    ->Unit(benchmark::kMillisecond);

void BM_VerdictOfAFreshDeal(benchmark::State& state) {
    EachDeal(state, static_cast<int>(state.range(0)), [](GameContext& ctx) {
        VerdictJob job;
        job.here = std::make_unique<PositionCopy>(ctx);
        job.hereIsStart = true;
        job.limits = {.maxPositions = 1'000'000};
        benchmark::DoNotOptimize(SearchVerdict(job));
    });
}
BENCHMARK(BM_VerdictOfAFreshDeal)
    ->Arg(kFreeCell)
    ->Arg(kKlondike)
    ->Iterations(200)
    ->Unit(benchmark::kMillisecond);

}  // namespace
