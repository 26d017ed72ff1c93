#include "engine/family_play_hooks.h"

#include "engine/gap_play.h"
#include "engine/joker_play.h"
#include "engine/memory_play.h"
#include "engine/poker_grid.h"
#include "engine/selection_play.h"
#include "model/families.h"
#include "model/rule_index.h"

namespace vis {

void FamilyPlayHooks::ScorePokerGrid(GameContext& ctx, CardNumber placed) {
    vis::ScorePokerGrid(ctx, placed);
}

bool FamilyPlayHooks::RemoveSelection(GameContext& ctx) {
    return vis::RemoveSelection(ctx);
}

bool FamilyPlayHooks::RefillFromStock(GameContext& ctx) {
    return vis::RefillFromStock(ctx);
}

bool FamilyPlayHooks::CloseUpAndRefill(GameContext& ctx) {
    return vis::CloseUpAndRefill(ctx);
}

void FamilyPlayHooks::PressStockInSelectionGame(GameContext& ctx) {
    vis::PressStockInSelectionGame(ctx, *this);
}

void FamilyPlayHooks::SelectCard(GameContext& ctx, CardNumber card) {
    vis::SelectCard(ctx, *this, card);
}

void FamilyPlayHooks::PressInSelectionGame(GameContext& ctx, std::string_view key, CardNumber card,
                                           bool rightButton) {
    // A right press in a selection game selects nothing.
    if (rightButton) return;
    vis::PressInSelectionGame(ctx, *this, key, card);
}

void FamilyPlayHooks::SelectOnTableau(GameContext& ctx, std::string_view key, CardNumber card) {
    vis::PressInSelectionGame(ctx, *this, key, card);
}

void FamilyPlayHooks::HandOnJoker(GameContext& ctx, int foundation, CardNumber card) {
    vis::HandOnJoker(ctx, foundation, card);
}

bool FamilyPlayHooks::SendToFirstGap(GameContext& ctx, CardNumber card) {
    return vis::SendToFirstGap(ctx, card);
}

bool FamilyPlayHooks::DropOnCardPlace(GameContext& ctx, CardNumber card, int tableau, int slot) {
    if (!IsGapGame(ctx)) return PlayHooks::DropOnCardPlace(ctx, card, tableau, slot);
    return MoveIntoGap(ctx, card, {tableau, slot}, true);
}

void FamilyPlayHooks::ShowDropCounter(GameContext& ctx) {
    if (TraitsOf(ctx.rules[rule::kFamily]).labelsOnTable) ctx.ui.Panels().ShowTableLabels();
}

void FamilyPlayHooks::PressInMemoryGame(GameContext& ctx, CardNumber card, int tableau, int slot) {
    vis::PressInMemoryGame(ctx, *this, card, tableau, slot);
}

void FamilyPlayHooks::FinishMemoryGame(GameContext& ctx) {
    FinishForgetMeNot(ctx);
}

}  // namespace vis
