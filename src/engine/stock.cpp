#include "engine/stock.h"

#include "engine/card_location.h"
#include "engine/end_of_game.h"
#include "engine/game_completion.h"
#include "engine/gathering_redeal.h"
#include "engine/move_execution.h"
#include "engine/move_log.h"
#include "engine/selection_play.h"
#include "engine/table_moves.h"
#include "engine/table_queries.h"
#include "model/families.h"
#include "model/rule_index.h"
#include "model/sound_events.h"
#include "model/text.h"

namespace vis {

namespace {

constexpr PileRef kStock{PileList::Mazzo, kStockIndex};
constexpr PileRef kWaste{PileList::Mazzo, kWasteIndex};
constexpr PileRef kSecondWaste{PileList::Mazzo, kSecondWasteIndex};

constexpr int kGatherOnEveryPress = gathering::kFillEachPileEveryPress;
constexpr int kCardsForLastRow = 8;
constexpr int kDealsPerTurn = 3;
constexpr int kRoundsOfFour = 4;

constexpr int kDealPauseMs = 10;
constexpr int kRedealPauseMs = 100;

std::string& Pile(GameContext& ctx, PileRef pile) {
    return ctx.piles.Pile(pile);
}

void RedealGathered(GameContext& ctx) {
    const bool stockWasEmpty = ctx.piles.mazzo[kStockIndex].empty();
    PushSnapshot(ctx, HistoryDirection::kUndo);
    ++ctx.game.passNumber;
    GatheringRedeal(ctx);
    // Undoing a step that refills an empty stock already takes the pass
    // back; marking it too would take it back twice.
    if (!stockWasEmpty || ctx.piles.mazzo[kStockIndex].empty()) MarkStepEvent(ctx, kEventRedeal);
}

// The waste goes back to the stock, its bottom card on top.
void TurnWasteOver(GameContext& ctx) {
    ++ctx.game.passNumber;
    PushSnapshot(ctx, HistoryDirection::kUndo);
    Pile(ctx, kStock).clear();
    const bool animate = ctx.state.GetSettings().redealAnimation;
    if (animate)
        PlaySoundLoop(ctx.ui.Sounds(), ctx.state, "Redeal",
                      ctx.state.GetFlag(field::kSoundsRedeal));
    else
        PlaySoundWait(ctx.ui.Sounds(), ctx.state, "Red_no_a",
                      ctx.state.GetFlag(field::kSoundsRedealWithoutAnimation));
    const char face = ctx.rules[rule::kStockFaceDown] != 0 ? kFaceDown : kFaceUp;
    std::string& waste = Pile(ctx, kWaste);
    const std::string before = waste;
    AppliedMove change;
    while (!waste.empty()) {
        const CardNumber card = TopCard(waste);
        const int slot = CardCount(waste) - 1;
        LayCards(ctx, {OriginKind::kWaste, kWaste, slot}, 1, kStock, change, face);
        change.turnedCount = change.transferCount = 0;
        if (animate)
            ctx.ui.Motion().SlideCard(card, kWaste, slot, kStock, CardCount(Pile(ctx, kStock)) - 1);
    }
    ctx.ui.Table().RepaintPile(kWaste, before, waste);
    ctx.ui.Table().ShowStockRedealMark();
    WaitTicks(ctx.ui.Clock(), kRedealPauseMs);
    StopSound(ctx.ui.Sounds());
}

// The card that comes round again first leaves the selection.
void DropRedealtCardFromSelection(GameContext& ctx) {
    std::string& selection = ctx.piles.dest[0];
    if (selection.empty()) return;
    const int slot = FindCard(selection, BottomCard(Pile(ctx, kStock)));
    if (slot < 0) return;
    selection.erase(static_cast<std::size_t>(slot) * 3, 3);
    ctx.ui.Table().RepaintTable();
}

bool DealFromStock(GameContext& ctx, PileRef target) {
    const int perDeal = ctx.rules[rule::kCardsPerPress];
    std::string& stock = Pile(ctx, kStock);
    if (stock.empty() || perDeal < 1) return false;
    PushSnapshot(ctx, HistoryDirection::kUndo);
    const std::string before = Pile(ctx, target);
    const bool animate = ctx.state.GetSettings().cardsAnimate;
    AppliedMove change;
    for (int n = 0; n < perDeal && !stock.empty(); ++n) {
        const CardNumber card = TopCard(stock);
        const int slot = CardCount(stock) - 1;
        LayCards(ctx, {OriginKind::kStock, kStock, slot}, 1, target, change);
        change.turnedCount = change.transferCount = 0;
        ctx.ui.Table().RepaintStockSpot();
        if (animate) {
            ctx.ui.Motion().LiftCard(card, kStock, slot);
            WaitTicks(ctx.ui.Clock(), kDealPauseMs);
            ctx.ui.Motion().SlideCard(card, kStock, slot, target, CardCount(Pile(ctx, target)) - 1);
        }
    }
    ctx.ui.Table().RepaintPile(target, before, Pile(ctx, target));
    PlaySoundEvent(ctx.ui.Sounds(), ctx.state, "Stock", field::kSoundsStock);
    ctx.flags[Flag::kGameWon] = IsGameComplete(ctx);
    if (FamilyOf(ctx.rules[rule::kFamily]) == Family::kCountedDeals) {
        ++ctx.game.dealCounter;
        MarkStepEvent(ctx, kEventReserveDeal);
    }
    return true;
}

int LastTableauDealCode(const GameContext& ctx) {
    const int piles = UsedTableauPiles(ctx);
    return piles > 0 ? ctx.rules[rule::kTableauStockDeal + piles - 1] : 0;
}

int LastReserveDealCode(const GameContext& ctx) {
    const int reserves = UsedReserves(ctx);
    return reserves > 0 ? ctx.rules[rule::kReserveStockDeal + reserves - 1] : 0;
}

bool AnyTableauPileEmpty(const GameContext& ctx) {
    for (int i = 0; i < UsedTableauPiles(ctx); ++i)
        if (ctx.piles.fila[static_cast<std::size_t>(i)].empty()) return true;
    return false;
}

// Three cards to the first two reserves in turn, one undo step that counts
// as a reserve deal.
void DealReservesInTurn(GameContext& ctx, PlayHooks& hooks) {
    ++ctx.game.dealCounter;
    const Move reserve =
        Move::Deal({PileDealKind::kOneReserve, ctx.game.dealCounter % 2 != 0 ? 0 : 1});
    const int stepsBefore = UndoStepCount(ctx);
    for (int n = 0; n < kDealsPerTurn && !ctx.piles.mazzo[kStockIndex].empty(); ++n)
        ExecuteMove(ctx, hooks, reserve);
    const int added = UndoStepCount(ctx) - stepsBefore;
    if (added > 1) DropSecondNewestLines(ctx, added - 1);
    if (added > 0) MarkStepEvent(ctx, kEventReserveDeal);
}

void DealFourRounds(GameContext& ctx, PlayHooks& hooks) {
    const int stepsBefore = UndoStepCount(ctx);
    for (int round = 0; round < kRoundsOfFour; ++round)
        for (int i = 0; i < UsedTableauPiles(ctx) && !ctx.piles.mazzo[kStockIndex].empty(); ++i)
            ExecuteMove(ctx, hooks, Move::Deal({PileDealKind::kOneTableau, i}));
    MergeStepsIntoOne(ctx, stepsBefore);
}

// What a press does in a game without a waste: the first action that
// applies.
enum class PressWithoutWaste {
    kNothing,
    kGatheringRedeal,
    kDealTableaus,
    kDealTableausAndReserves,
    kGapsFirst,  // a deal onto a full tableau waits for its gaps to be filled
    kDealReserves,
    kReservesOrLastRow,
    kReservesInTurn,
    kFourRounds,
    kToSecondWaste,
};

PressWithoutWaste WhatPressWithoutWasteDoes(const GameContext& ctx) {
    const GameRules& rules = ctx.rules;
    const int type = rules[rule::kGatheringRedeal];
    const bool stockEmpty = ctx.piles.mazzo[kStockIndex].empty();
    const int tableauAction = rules[rule::kTableauStockDeal];
    const int reserveAction = rules[rule::kReserveStockDeal];

    if ((type > 0 && stockEmpty) || type == kGatherOnEveryPress)
        return PressWithoutWaste::kGatheringRedeal;
    if (tableauAction == stock_deal::kToTableau ||
        LastTableauDealCode(ctx) == stock_deal::kToTableau)
        return reserveAction == stock_deal::kReserveFaceDown
                   ? PressWithoutWaste::kDealTableausAndReserves
                   : PressWithoutWaste::kDealTableaus;
    if (tableauAction == stock_deal::kToFullTableau ||
        LastTableauDealCode(ctx) == stock_deal::kToFullTableau)
        return AnyTableauPileEmpty(ctx) ? PressWithoutWaste::kGapsFirst
                                        : PressWithoutWaste::kDealTableaus;
    if (reserveAction == stock_deal::kToReserves ||
        LastReserveDealCode(ctx) == stock_deal::kToReserves)
        return PressWithoutWaste::kDealReserves;
    if (reserveAction == stock_deal::kReservesOrLastRow)
        return PressWithoutWaste::kReservesOrLastRow;
    if (reserveAction == stock_deal::kReservesInTurn)
        return stockEmpty ? PressWithoutWaste::kNothing : PressWithoutWaste::kReservesInTurn;
    if (tableauAction == stock_deal::kFourRounds) return PressWithoutWaste::kFourRounds;
    // A game with a second waste deals to it.
    if (rules[rule::kExtraStockArrangement] != 0) return PressWithoutWaste::kToSecondWaste;
    return PressWithoutWaste::kNothing;
}

void PressStockWithoutWaste(GameContext& ctx, PlayHooks& hooks) {
    switch (WhatPressWithoutWasteDoes(ctx)) {
        case PressWithoutWaste::kNothing:
            break;
        case PressWithoutWaste::kGatheringRedeal:
            ExecuteMove(ctx, hooks, Move::Stock(StockOperation::kRedeal));
            break;
        case PressWithoutWaste::kDealTableaus:
            ExecuteMove(ctx, hooks, Move::Deal({PileDealKind::kTableaus}));
            break;
        case PressWithoutWaste::kDealTableausAndReserves: {
            const int stepsBefore = UndoStepCount(ctx);
            ExecuteMove(ctx, hooks, Move::Deal({PileDealKind::kTableaus}));
            ExecuteMove(ctx, hooks, Move::Deal({PileDealKind::kReserves}));
            MergeStepsIntoOne(ctx, stepsBefore);
            break;
        }
        case PressWithoutWaste::kGapsFirst:
            ctx.ui.Dialogs().ShowMessage(std::string(kGapsBeforeDealingMessage));
            break;
        case PressWithoutWaste::kDealReserves:
            ExecuteMove(ctx, hooks, Move::Deal({PileDealKind::kReserves}));
            break;
        case PressWithoutWaste::kReservesOrLastRow:
            if (CardCount(ctx.piles.mazzo[kStockIndex]) == kCardsForLastRow) {
                ExecuteMove(ctx, hooks, Move::Deal({PileDealKind::kTableausLast}));
            } else {
                ExecuteMove(ctx, hooks, Move::Deal({PileDealKind::kReserves}));
                ExecuteMove(ctx, hooks, Move::Deal({PileDealKind::kReserves}));
            }
            break;
        case PressWithoutWaste::kReservesInTurn:
            DealReservesInTurn(ctx, hooks);
            break;
        case PressWithoutWaste::kFourRounds:
            DealFourRounds(ctx, hooks);
            break;
        case PressWithoutWaste::kToSecondWaste:
            ExecuteMove(ctx, hooks, Move::Stock(StockOperation::kToSecondWaste));
            break;
    }
}

bool PressWithWasteActs(const GameContext& ctx) {
    const bool stockEmpty = ctx.piles.mazzo[kStockIndex].empty();
    const int wasteCards = CardCount(ctx.piles.mazzo[kWasteIndex]);
    if (ctx.rules[rule::kStockWaitsForWaste] == 1 && wasteCards > 0) return false;
    if (GatheringRedealDue(ctx)) return true;
    if (!stockEmpty) return ctx.rules[rule::kCardsPerPress] >= 1;
    return wasteCards > 1 && PassesRemain(ctx);
}

bool PressWithoutWasteActs(const GameContext& ctx) {
    const PressWithoutWaste press = WhatPressWithoutWasteDoes(ctx);
    if (press == PressWithoutWaste::kGatheringRedeal) return GatheringRedealDue(ctx);
    if (ctx.piles.mazzo[kStockIndex].empty()) return false;
    return press != PressWithoutWaste::kNothing && press != PressWithoutWaste::kGapsFirst;
}

}  // namespace

bool GatheringRedealDue(const GameContext& ctx) {
    const int type = ctx.rules[rule::kGatheringRedeal];
    return type > 0 && PassesRemain(ctx) &&
           (ctx.piles.mazzo[kStockIndex].empty() || type == kGatherOnEveryPress);
}

bool StockPressActs(const GameContext& ctx) {
    // Until the first card has gone home in a fill-phase game, nothing but
    // that move is carried out.
    if (ctx.rules[rule::kFillPhase] == 1 && ctx.game.fillCounter == 0) return false;
    if (ctx.rules[rule::kSelectionGame] != 0) return StockPressActsInSelectionGame(ctx);
    // With a selection started, the pyramid's stock card joins it, or the
    // press is refused.
    if (FamilyOf(ctx.rules[rule::kFamily]) == Family::kPyramid &&
        !ctx.piles.mazzo[kStockIndex].empty() && !ctx.piles.dest[0].empty())
        return SelectionTakes(ctx, TopCard(ctx.piles.mazzo[kStockIndex]));
    return ctx.rules[rule::kHasWaste] == 1 ? PressWithWasteActs(ctx) : PressWithoutWasteActs(ctx);
}

std::optional<Move> StockPressMove(const GameContext& ctx) {
    if (!StockPressActs(ctx) || ctx.rules[rule::kSelectionGame] != 0) return std::nullopt;
    if (FamilyOf(ctx.rules[rule::kFamily]) == Family::kPyramid &&
        !ctx.piles.mazzo[kStockIndex].empty() && !ctx.piles.dest[0].empty())
        return std::nullopt;
    if (ctx.rules[rule::kHasWaste] == 1) return Move::Stock(StockOperation::kToWaste);
    switch (WhatPressWithoutWasteDoes(ctx)) {
        case PressWithoutWaste::kGatheringRedeal:
            return Move::Stock(StockOperation::kRedeal);
        case PressWithoutWaste::kDealTableaus:
            return Move::Deal({PileDealKind::kTableaus});
        case PressWithoutWaste::kDealReserves:
            return Move::Deal({PileDealKind::kReserves});
        case PressWithoutWaste::kToSecondWaste:
            return Move::Stock(StockOperation::kToSecondWaste);
        default:
            return std::nullopt;
    }
}

bool PassesRemain(const GameContext& ctx) {
    const int passes = ctx.rules[rule::kPasses];
    return passes == passes::kUnlimited || passes > ctx.game.passNumber;
}

void PressStock(GameContext& ctx, PlayHooks& hooks, CardNumber topCard) {
    if (ctx.rules[rule::kSelectionGame] != 0) {
        hooks.PressStockInSelectionGame(ctx);
        return;
    }
    const Family family = FamilyOf(ctx.rules[rule::kFamily]);
    if (family == Family::kPyramid && !ctx.piles.mazzo[kStockIndex].empty() &&
        !ctx.piles.dest[0].empty()) {
        hooks.SelectCard(ctx, topCard);
        return;
    }
    if (ctx.rules[rule::kHasWaste] == 1) {
        const bool waitsForWaste =
            ctx.rules[rule::kStockWaitsForWaste] == 1 && !ctx.piles.mazzo[kWasteIndex].empty();
        if (!waitsForWaste) ExecuteMove(ctx, hooks, Move::Stock(StockOperation::kToWaste));
    } else {
        PressStockWithoutWaste(ctx, hooks);
    }
    if ((family == Family::kDiscardNeighbours || family == Family::kDiscardWrapping) &&
        ctx.flags[Flag::kGameWon])
        EndGame(ctx);
}

void MarkStockPressed(GameContext& ctx) {
    ctx.game.stockPressed = true;
    ctx.ui.Table().ShowStockPressed();
}

void ReleaseStock(GameContext& ctx, PlayHooks& hooks) {
    if (!ctx.game.stockPressed) return;
    ctx.ui.Table().RepaintStockSpot();
    ExecuteMove(ctx, hooks, Move::Stock(StockOperation::kToWaste));
    ctx.game.stockPressed = false;
}

void CancelStockPress(GameContext& ctx) {
    if (!ctx.game.stockPressed) return;
    ctx.ui.Table().RepaintStockSpot();
    ctx.game.stockPressed = false;
}

bool RunStockOperation(GameContext& ctx, StockOperation operation) {
    if (GatheringRedealDue(ctx)) {
        if (!ctx.game.stockPressed) {
            MarkStockPressed(ctx);
            return false;
        }
        ctx.game.stockPressed = false;
        RedealGathered(ctx);
        return true;
    }
    const bool toWaste = operation == StockOperation::kToWaste;
    if (toWaste && ctx.piles.mazzo[kStockIndex].empty() &&
        CardCount(ctx.piles.mazzo[kWasteIndex]) > 1 && PassesRemain(ctx)) {
        if (!ctx.game.stockPressed) {
            MarkStockPressed(ctx);
            return false;
        }
        ctx.game.stockPressed = false;
        TurnWasteOver(ctx);
        if (FamilyOf(ctx.rules[rule::kFamily]) == Family::kPyramid)
            DropRedealtCardFromSelection(ctx);
        return true;
    }
    if (toWaste) return DealFromStock(ctx, kWaste);
    if (operation == StockOperation::kToSecondWaste) return DealFromStock(ctx, kSecondWaste);
    return false;
}

}  // namespace vis
