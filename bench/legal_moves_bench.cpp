// Listing every legal move of a position in the middle of a game, and
// applying and taking back one: FreeCell, Klondike and two-deck Spider,
// each dealt and played 30 random legal commands in. The player's command
// list (with the pointer's view of the table) is measured beside the pure
// list of moves that search and random play use.
#include <benchmark/benchmark.h>

#include "engine/legal_moves.h"
#include "engine/table_moves.h"
#include "headless_game.h"

namespace {

using namespace vis;
using namespace vis::bench;

constexpr int kMovesIn = 30;

bool MidGame(benchmark::State& state, HeadlessGame& game) {
    if (!game.Load(state)) return false;
    game.Deal(static_cast<int>(state.range(0)), "20261211");
    std::mt19937 random(20261211);
    game.PlayRandomCommands(kMovesIn, random);
    return true;
}

void BM_LegalCommands(benchmark::State& state) {
    HeadlessGame game;
    if (!MidGame(state, game)) return;
    std::size_t listed = 0;
    for (auto _ : state) {
        const std::vector<PlayCommand> legal = LegalCommands(game.ctx);
        listed = legal.size();
        benchmark::DoNotOptimize(legal.data());
    }
    state.counters["commands"] = static_cast<double>(listed);
}

void BM_LegalMoves(benchmark::State& state) {
    HeadlessGame game;
    if (!MidGame(state, game)) return;
    std::vector<Move> moves;
    for (auto _ : state) {
        ListLegalMoves(game.ctx, moves);
        benchmark::DoNotOptimize(moves.data());
    }
    state.counters["moves"] = static_cast<double>(moves.size());
}

// Each iteration applies the next legal move of the position and takes it
// back, round the list.
void BM_ApplyAndTakeBack(benchmark::State& state) {
    HeadlessGame game;
    if (!MidGame(state, game)) return;
    const std::vector<Move> moves = LegalMoves(game.ctx);
    if (moves.empty() || !PlaysPurely(game.ctx)) {
        state.SkipWithError("no move to apply");
        return;
    }
    AppliedMove applied;
    std::size_t next = 0;
    for (auto _ : state) {
        ApplyMove(game.ctx, moves[next], applied);
        TakeBack(game.ctx, applied);
        next = next + 1 == moves.size() ? 0 : next + 1;
    }
    state.counters["moves"] = static_cast<double>(moves.size());
}

BENCHMARK(BM_LegalCommands)
    ->Arg(kFreeCell)
    ->Arg(kKlondike)
    ->Arg(kSpider)
    ->ArgName("game")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LegalMoves)
    ->Arg(kFreeCell)
    ->Arg(kKlondike)
    ->Arg(kSpider)
    ->ArgName("game")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ApplyAndTakeBack)
    ->Arg(kFreeCell)
    ->Arg(kKlondike)
    ->Arg(kSpider)
    ->ArgName("game")
    ->Unit(benchmark::kNanosecond);

}  // namespace
