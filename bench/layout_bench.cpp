// The table layout of a Klondike table and of a two-deck table of ten piles
// with eight foundations, and what a full repaint pays when it asks again
// for the layout of an unchanged table.
#include <benchmark/benchmark.h>

#include "model/game_context.h"
#include "model/headless_ui.h"
#include "model/rule_index.h"
#include "view/geometry/card_size.h"
#include "view/geometry/compute_layout.h"
#include "view/geometry/update_layout.h"

namespace {

using namespace vis;

struct Groups {
    int stockRow, stockArrangement, stockPiles;
    int foundationRow, foundationArrangement, foundations;
    int tableauRow, tableauArrangement, tableauPiles;
};

void SetGroups(GameRules& rules, const Groups& g) {
    rules.Set(rule::kStockRow, g.stockRow);
    rules.Set(rule::kStockArrangement, g.stockArrangement);
    rules.Set(rule::kStockGroupPlaced, g.stockPiles);
    rules.Set(rule::kHasStock, 1);
    rules.Set(rule::kHasWaste, 1);
    rules.Set(rule::kFoundationRow, g.foundationRow);
    rules.Set(rule::kFoundationArrangement, g.foundationArrangement);
    rules.Set(rule::kFoundationCount, g.foundations);
    rules.Set(rule::kTableauRow, g.tableauRow);
    rules.Set(rule::kTableauArrangement, g.tableauArrangement);
    rules.Set(rule::kTableauCount, g.tableauPiles);
    rules.Set(rule::kTableauFan, 1);
}

constexpr Groups kKlondike{1, 5, 2, 1, 8, 4, 2, 1, 7};
constexpr TableWindow kWindow{.top = 40, .width = 1008, .bottom = 700, .formHeight = 768};
constexpr ScreenSize kScreen{1024, 768};

void SetUpTable(GameContext& ctx, const Groups& groups) {
    ctx.state.Set(field::kCardSize, "B");
    SetGroups(ctx.rules, groups);
    ApplyCardSize(ctx);
    SetFanSteps(ctx);
}

void RunLayout(benchmark::State& state, const Groups& groups) {
    HeadlessUi ui;
    GameContext ctx(ui);
    SetUpTable(ctx, groups);
    for (auto _ : state) {
        benchmark::DoNotOptimize(ComputeLayout(ctx, kWindow, kScreen));
        benchmark::ClobberMemory();
    }
}

void BM_ComputeLayoutKlondike(benchmark::State& state) {
    RunLayout(state, kKlondike);
}

void BM_ComputeLayoutTwoDeckTenPiles(benchmark::State& state) {
    RunLayout(state, {5, 13, 2, 1, 1, 8, 2, 14, 10});
}

// The table laid out once; every later request finds nothing changed.
void BM_UpdateLayoutUnchangedKlondike(benchmark::State& state) {
    HeadlessUi ui;
    GameContext ctx(ui);
    SetUpTable(ctx, kKlondike);
    UpdateLayout(ctx, kWindow, kScreen);
    for (auto _ : state) {
        benchmark::DoNotOptimize(UpdateLayout(ctx, kWindow, kScreen));
        benchmark::ClobberMemory();
    }
}

BENCHMARK(BM_ComputeLayoutKlondike);
BENCHMARK(BM_ComputeLayoutTwoDeckTenPiles);
BENCHMARK(BM_UpdateLayoutUnchangedKlondike);

}  // namespace
