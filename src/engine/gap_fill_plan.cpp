#include "engine/gap_fill_plan.h"

#include <algorithm>

#include "engine/table_queries.h"
#include "model/families.h"
#include "model/pile_counts.h"
#include "model/rule_index.h"

namespace vis {

namespace {

using namespace gap_fill;

constexpr int kFirstPileFilledFromStock = 10;

constexpr PileRef kStock{PileList::Mazzo, kStockIndex};
constexpr PileRef kWaste{PileList::Mazzo, kWasteIndex};
constexpr PileRef kFirstReserve{PileList::Appogg, 0};

bool IsEmpty(const GameContext& ctx, PileRef pile) {
    return ctx.piles.Pile(pile).empty();
}

struct Plan {
    FillSource source;
    int cards;
};

// The plan of a rule for tableau pile `index`; none when the rule leaves
// that pile alone.
std::optional<Plan> PlanFor(int fillRule, int index, int gridPiles) {
    switch (fillRule) {
        case kFromFirstReserve:
            return Plan{FillSource::kFirstReserve, 1};
        case kWasteThenStock:
        case kWasteThenStockUntilCounted:
        case kWasteThenStockWithReserves:
            if (index < gridPiles) return std::nullopt;
            return Plan{FillSource::kWasteFirst, 1};
        case kStockThenWaste:
            return Plan{FillSource::kStockFirst, 1};
        case kThreeFromWaste:
            return Plan{FillSource::kWasteOnly, 3};
        case kWasteToCorners:
            if (!IsRowEndPile(index)) return std::nullopt;
            return Plan{FillSource::kWasteOnly, 1};
        case kStockFromPileTen:
            if (index < kFirstPileFilledFromStock) return std::nullopt;
            return Plan{FillSource::kStockOnly, 1};
        case kFourFromStock:
            return Plan{FillSource::kStockOnly, 4};
        default:
            return std::nullopt;
    }
}

}  // namespace

bool FillsSeveralCards(int fillRule) {
    return fillRule == kThreeFromWaste || fillRule == kFourFromStock;
}

PileRef FillSourcePile(const GameContext& ctx, FillSource source) {
    switch (source) {
        case FillSource::kWasteFirst:
            return !IsEmpty(ctx, kWaste) ? kWaste : kStock;
        case FillSource::kStockFirst:
            return !IsEmpty(ctx, kStock) ? kStock : kWaste;
        case FillSource::kWasteOnly:
            return kWaste;
        case FillSource::kStockOnly:
            return kStock;
        case FillSource::kFirstReserve:
            break;
    }
    return kFirstReserve;
}

std::vector<GapFill> GapsToFill(const GameContext& ctx, bool dropsLogged) {
    std::vector<GapFill> gaps;
    const int fillRule = ctx.rules[rule::kAutoFillTableau];
    if (fillRule == kNone) return gaps;
    if (ctx.rules[rule::kFillPhase] != 0 && ctx.game.fillCounter == 0) return gaps;
    if (fillRule == kFromFirstReserve && IsEmpty(ctx, kFirstReserve)) return gaps;
    const bool fromStockOrWaste = fillRule == kWasteThenStock || fillRule == kStockThenWaste ||
                                  fillRule == kWasteThenStockWithReserves ||
                                  fillRule == kFourFromStock;
    if (fromStockOrWaste && IsEmpty(ctx, kStock) && IsEmpty(ctx, kWaste)) return gaps;
    if (fillRule == kWasteThenStockUntilCounted && dropsLogged) return gaps;

    const int gridPiles = std::max(0, ctx.rules[rule::kGridRows] * ctx.rules[rule::kGridColumns]);
    for (int i = 0; i < UsedTableauPiles(ctx); ++i) {
        const PileRef pile{PileList::Fila, i};
        if (!IsEmpty(ctx, pile)) continue;
        if (const std::optional<Plan> plan = PlanFor(fillRule, i, gridPiles))
            gaps.push_back({pile, plan->source, plan->cards});
    }
    if (fillRule == kWasteThenStockWithReserves) {
        for (int i = gridPiles; i < UsedReserves(ctx); ++i) {
            const PileRef pile{PileList::Appogg, i};
            if (IsEmpty(ctx, pile)) gaps.push_back({pile, FillSource::kWasteFirst, 1});
        }
    }
    return gaps;
}

}  // namespace vis
