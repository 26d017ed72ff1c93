// One game of Klondike played by 1,000 random legal moves: through the
// player's command layer (every press, drag and release, the move executor,
// the history and the follow-ups, with a headless port), and through the
// pure functions that search uses (the list of legal moves, apply, and take
// back where a position offers no move).
#include <benchmark/benchmark.h>

#include "engine/legal_moves.h"
#include "engine/table_moves.h"
#include "headless_game.h"

namespace {

using namespace vis;
using namespace vis::bench;

constexpr int kMostSteps = 1000;

// Deals the next Klondike of the run, outside the timing.
void DealNext(benchmark::State& state, HeadlessGame& game, long long& deal) {
    state.PauseTiming();
    game.Deal(kKlondike, std::to_string(++deal * 104729));
    state.ResumeTiming();
}

void BM_RandomKlondikePlayout(benchmark::State& state) {
    HeadlessGame game;
    if (!game.Load(state)) return;
    std::mt19937 random(20261210);
    long long deal = 0;
    long long steps = 0;
    for (auto _ : state) {
        DealNext(state, game, deal);
        steps += game.PlayRandomCommands(kMostSteps, random);
    }
    state.counters["commands"] =
        benchmark::Counter(static_cast<double>(steps), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_RandomKlondikePlayout)->Unit(benchmark::kMillisecond);

// A random walk of 1,000 moves: a position without moves takes the last
// move back and chooses again.
void BM_PureKlondikePlayout(benchmark::State& state) {
    HeadlessGame game;
    if (!game.Load(state)) return;
    std::mt19937 random(20261213);
    std::vector<Move> moves;
    std::vector<AppliedMove> line(kMostSteps);
    long long deal = 0;
    long long takenBack = 0;
    for (auto _ : state) {
        DealNext(state, game, deal);
        std::size_t depth = 0;
        for (int step = 0; step < kMostSteps; ++step) {
            ListLegalMoves(game.ctx, moves);
            if (moves.empty()) {
                if (depth == 0) break;
                TakeBack(game.ctx, line[--depth]);
                ++takenBack;
                continue;
            }
            std::uniform_int_distribution<std::size_t> pick(0, moves.size() - 1);
            if (ApplyMove(game.ctx, moves[pick(random)], line[depth])) ++depth;
        }
        state.PauseTiming();
        while (depth > 0) TakeBack(game.ctx, line[--depth]);
        state.ResumeTiming();
    }
    state.counters["taken back"] =
        benchmark::Counter(static_cast<double>(takenBack), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_PureKlondikePlayout)->Unit(benchmark::kMillisecond);

}  // namespace
