#include "engine/fill_gaps.h"

#include <string>
#include <vector>

#include "engine/card_location.h"
#include "engine/gap_fill_plan.h"
#include "engine/move_execution.h"
#include "engine/move_log.h"
#include "engine/pointer_lift.h"
#include "model/families.h"
#include "model/rule_index.h"
#include "view/geometry/card_position.h"

namespace vis {

namespace {

// One card from `from` to `to`, slid there and taken back with the move
// that caused the fill.
bool FillOne(GameContext& ctx, PlayHooks& hooks, PileRef from, PileRef to) {
    const std::string& source = ctx.piles.Pile(from);
    const CardNumber card = TopCard(source);
    if (card <= 0) return false;
    const int slot = CardCount(source) - 1;
    const int stepsBefore = UndoStepCount(ctx);
    ctx.ui.Motion().LiftCard(card, from, slot);
    ctx.ui.Motion().SlideCard(card, from, slot, to, CardCount(ctx.piles.Pile(to)));
    const std::string before = source;
    MoveOptions options;
    options.blockTop = CardPosition(ctx, to, 0, true).y;
    options.blockHeight = ctx.game.layout.cardHeight;
    if (!ExecuteMove(ctx, hooks, Move::Cards(card, to), options)) return false;
    ctx.ui.Table().RepaintPile(from, before, ctx.piles.Pile(from));
    MergeStepsSince(ctx, stepsBefore);
    return true;
}

}  // namespace

bool FillGaps(GameContext& ctx, PlayHooks& hooks) {
    // Only one rule reads the log, and the log grows with the game.
    const bool dropsLogged =
        ctx.rules[rule::kAutoFillTableau] == gap_fill::kWasteThenStockUntilCounted &&
        CountLogEvents(ctx.history.undo.log, kEventTableauDrop) != 0;
    const std::vector<GapFill> gaps = GapsToFill(ctx, dropsLogged);
    for (const GapFill& gap : gaps)
        for (int n = 0; n < gap.cards; ++n)
            if (!FillOne(ctx, hooks, FillSourcePile(ctx, gap.source), gap.pile)) break;
    return !gaps.empty();
}

}  // namespace vis
