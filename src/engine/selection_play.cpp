#include "engine/selection_play.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/card_removal.h"
#include "engine/end_of_game.h"
#include "engine/face_up.h"
#include "engine/game_completion.h"
#include "engine/move_execution.h"
#include "engine/move_log.h"
#include "engine/selection_rules.h"
#include "model/families.h"
#include "model/pile_counts.h"
#include "model/rule_index.h"
#include "model/sound_events.h"
#include "view/geometry/fan_types.h"

namespace vis {

namespace {

constexpr int kPauseBeforeRemovalMs = 150;
constexpr PileRef kStock{PileList::Mazzo, kStockIndex};
constexpr PileRef kWaste{PileList::Mazzo, kWasteIndex};
constexpr PileRef kDiscard{PileList::Mazzo, kSecondWasteIndex};

Family FamilyInPlay(const GameContext& ctx) {
    return FamilyOf(ctx.rules[rule::kFamily]);
}

std::string& Selection(GameContext& ctx) {
    return ctx.piles.dest[0];
}

void ShowMark(GameContext& ctx, CardNumber card, bool shown) {
    const CardOrigin origin = SelectedCardOrigin(ctx.piles, card);
    if (origin.kind == OriginKind::kNone) return;
    ctx.ui.Table().ShowSelectionMark(origin.pile, origin.slot, shown);
}

void Unselect(GameContext& ctx, CardNumber card) {
    std::string& selection = Selection(ctx);
    const int slot = FindCard(selection, card);
    if (slot < 0) return;
    ShowMark(ctx, card, false);
    selection.erase(static_cast<std::size_t>(slot) * 3, 3);
}

void ClearSelection(GameContext& ctx) {
    for (CardNumber card : SelectedCards(ctx.piles)) Unselect(ctx, card);
}

// Families with a condition of their own; every other selection game
// removes cards that add up to its sum.
bool HasOwnCondition(Family family) {
    switch (family) {
        case Family::kSumFifteen:
        case Family::kSumFourteen:
        case Family::kPyramid:
        case Family::kSumTarget:
        case Family::kNeighbourPairs:
        case Family::kTopPairs:
        case Family::kTopPairsWithWaste:
        case Family::kElevens:
        case Family::kEighteens:
        case Family::kRowTens:
        case Family::kBetweenSameSuits:
        case Family::kQueenAndKing:
        case Family::kCountedDrops:
        case Family::kNines:
        case Family::kFaceUpPairs:
        case Family::kElevensFaceUp:
        case Family::kPathThroughGrid:
        case Family::kEmptyFoundations:
        case Family::kSuitInLine:
        case Family::kDiscardAll:
            return true;
        default:
            return false;
    }
}

// The adding games whose foundation cards may join a sum.
bool SelectsFoundationCards(Family family) {
    switch (family) {
        case Family::kSumFifteen:
        case Family::kSumTarget:
        case Family::kElevens:
        case Family::kEighteens:
        case Family::kNines:
        case Family::kEmptyFoundations:
            return true;
        default:
            return !HasOwnCondition(family);
    }
}

// In the pyramid a card is free once both cards of the row below that
// overlap it have gone.
bool CoveredInPyramid(const GameContext& ctx, PileRef pile, CardNumber card) {
    const int below = pile.index + 1;
    if (below >= UsedTableauPiles(ctx)) return false;
    const int slot = FindCard(ctx.piles.Pile(pile), card);
    const std::string& row = ctx.piles.fila[static_cast<std::size_t>(below)];
    for (int k = slot; k <= slot + 1; ++k)
        if (k >= 0 && k < CardCount(row) && CardAt(row, k) > 0) return true;
    return false;
}

bool SelectsFaceUpOnly(Family family) {
    return family == Family::kFaceUpPairs || family == Family::kElevensFaceUp;
}

enum class StockPress {
    kNothing,
    kDealToTableau,
    kDropSelectionAndDeal,
    kCloseUp,
    kDealToEmptyWaste,
};

StockPress StockPressOf(Family family) {
    switch (family) {
        case Family::kRowTens:
        case Family::kBetweenSameSuits:
        case Family::kQueenAndKing:
        case Family::kCountedDrops:
        case Family::kEmptyFoundations:
            return StockPress::kDealToTableau;
        case Family::kDiscardAll:
            return StockPress::kDropSelectionAndDeal;
        case Family::kNeighbourPairs:
        case Family::kSuitInLine:
            return StockPress::kCloseUp;
        case Family::kTopPairsWithWaste:
            return StockPress::kDealToEmptyWaste;
        default:
            return StockPress::kNothing;
    }
}

bool DealsToWaste(GameContext& ctx, PlayHooks& hooks) {
    if (!ctx.piles.mazzo[kWasteIndex].empty()) return false;
    return ExecuteMove(ctx, hooks, Move::Stock(StockOperation::kToWaste));
}

// Takes a selected card out of its pile: the side-by-side rows keep a gap
// in its place, the row of cells keeps it until every card has gone.
void TakeOut(GameContext& ctx, const CardOrigin& origin) {
    const bool rowOfCells = ctx.rules[rule::kTableauFan] == fan::kRowOfCells &&
                            origin.pile == PileRef{PileList::Fila, 0};
    if (rowOfCells) return;
    std::string& text = ctx.piles.Pile(origin.pile);
    const std::string before = text;
    const auto at = static_cast<std::size_t>(origin.slot) * 3;
    if (KeepsGaps(ctx, origin.pile))
        text.replace(at, 3, "000");
    else
        text.erase(at, 3);
    ctx.ui.Table().RepaintPile(origin.pile, before, text);
}

// The row of cells loses the cells of the removed cards: each card goes
// with the separator before it (the first card with the one after it).
void CloseRowOfCells(GameContext& ctx, const std::vector<CardNumber>& removed) {
    if (ctx.rules[rule::kTableauFan] != fan::kRowOfCells) return;
    std::string& row = ctx.piles.fila[0];
    const std::string before = row;
    for (CardNumber card : removed) {
        const int slot = FindCard(row, card);
        if (slot < 0) continue;
        const int from = slot > 0 ? slot - 1 : 0;
        const int count = slot + 1 < CardCount(row) || slot > 0 ? 2 : 1;
        row.erase(static_cast<std::size_t>(from) * 3, static_cast<std::size_t>(count) * 3);
    }
    ctx.ui.Table().RepaintPile({PileList::Fila, 0}, before, row);
}

// Lays `card`, already taken out of `from`, face up on `to` and slides it there.
void LayFaceUp(GameContext& ctx, PileRef to, PileRef from, int fromSlot, CardNumber card) {
    AppendCard(ctx.piles, ctx.deck, to, card, kFaceUp);
    ctx.ui.Motion().SlideCard(card, from, fromSlot, to, CardCount(ctx.piles.Pile(to)) - 1);
}

bool StandsBeforeGap(const GameContext& ctx) {
    bool gapSeen = false;
    for (int i = 0; i < UsedTableauPiles(ctx); ++i) {
        const bool empty = ctx.piles.fila[static_cast<std::size_t>(i)].empty();
        if (!empty && gapSeen) return true;
        gapSeen = gapSeen || empty;
    }
    return false;
}

bool HasEmptyTableauPile(const GameContext& ctx) {
    for (int i = 0; i < UsedTableauPiles(ctx); ++i)
        if (ctx.piles.fila[static_cast<std::size_t>(i)].empty()) return true;
    return false;
}

// Every card of `source`, bottom first, slides onto `target`.
void MovePileCards(GameContext& ctx, PileRef source, PileRef target) {
    for (CardNumber card : CardsOf(ctx.piles.Pile(source))) {
        const std::string before = ctx.piles.Pile(source);
        ctx.piles.Pile(source).erase(0, 3);
        ctx.ui.Table().RepaintPile(source, before, ctx.piles.Pile(source));
        LayFaceUp(ctx, target, source, 0, card);
        PlaySoundEvent(ctx.ui.Sounds(), ctx.state, "Shuffle", field::kSoundsTableau);
    }
}

// A row of seven piles that lost a card closes up to the left: its first
// empty pile takes the cards of the next pile that holds any, until no
// empty pile has cards to its right.
void CloseUpRowOfSeven(GameContext& ctx, int pileInRow) {
    constexpr int kRowLength = 7;
    const int first = pileInRow / kRowLength * kRowLength;
    const int end = std::min(first + kRowLength, UsedTableauPiles(ctx));
    for (;;) {
        int empty = -1;
        int next = -1;
        for (int i = first; i < end && next < 0; ++i) {
            const bool isEmpty = ctx.piles.fila[static_cast<std::size_t>(i)].empty();
            if (isEmpty && empty < 0) empty = i;
            if (!isEmpty && empty >= 0) next = i;
        }
        if (next < 0) return;
        MovePileCards(ctx, {PileList::Fila, next}, {PileList::Fila, empty});
    }
}

}  // namespace

void SelectCard(GameContext& ctx, PlayHooks& hooks, CardNumber card) {
    if (card <= 0) return;
    if (FindCard(Selection(ctx), card) >= 0) {
        Unselect(ctx, card);
        return;
    }
    Selection(ctx) += CardText(card);
    ShowMark(ctx, card, true);
    switch (JudgeSelection(ctx, SelectedCards(ctx.piles))) {
        case SelectionVerdict::kOpen:
            return;
        case SelectionVerdict::kRefused:
            ctx.ui.Dialogs().Beep();
            Unselect(ctx, card);
            return;
        case SelectionVerdict::kComplete:
            break;
    }
    ctx.ui.Commands().SetInputBlocked(true);
    ExecuteMove(ctx, hooks, Move::Operation(MoveKind::kRemoveSelection));
    const Family family = FamilyInPlay(ctx);
    if (!ctx.game.closeAfterAnimation && family != Family::kNeighbourPairs &&
        family != Family::kDiscardAll)
        ExecuteMove(ctx, hooks, Move::Operation(MoveKind::kRefillFromStock));
    if (ctx.flags[Flag::kGameWon]) EndGame(ctx);
    ctx.ui.Commands().SetInputBlocked(false);
}

SelectionPress PressActionFor(const GameContext& ctx, PileRef pile, CardNumber card) {
    const Family family = FamilyInPlay(ctx);
    const bool anyCard = family == Family::kEmptyFoundations;
    if (card <= 0) {
        // A press on an empty foundation of the court-card sums is refused.
        return anyCard && pile.list == PileList::Dest ? SelectionPress::kRefuse
                                                      : SelectionPress::kNothing;
    }
    switch (pile.list) {
        case PileList::Fila:
            if (family == Family::kPyramid && CoveredInPyramid(ctx, pile, card))
                return SelectionPress::kRefuse;
            if (SelectsFaceUpOnly(family) && !ctx.deck.IsFaceUp(card)) {
                const std::string& text = ctx.piles.Pile(pile);
                return FindCard(text, card) == CardCount(text) - 1 ? SelectionPress::kTurnUp
                                                                   : SelectionPress::kRefuse;
            }
            return SelectionPress::kSelect;
        case PileList::Dest:
            if (pile.index == 0) return SelectionPress::kNothing;
            if (family == Family::kTopPairs || family == Family::kTopPairsWithWaste)
                return SelectionPress::kDealToWaste;
            return SelectsFoundationCards(family) ? SelectionPress::kSelect
                                                  : SelectionPress::kRefuse;
        case PileList::Mazzo:
            return pile == kWaste && (family == Family::kTopPairsWithWaste ||
                                      family == Family::kPyramid || anyCard)
                       ? SelectionPress::kSelect
                       : SelectionPress::kRefuse;
        case PileList::Appogg:
            return anyCard ? SelectionPress::kSelect : SelectionPress::kRefuse;
    }
    return SelectionPress::kNothing;
}

bool SelectionTakes(const GameContext& ctx, CardNumber card) {
    std::vector<CardNumber> cards = SelectedCards(ctx.piles);
    if (std::find(cards.begin(), cards.end(), card) != cards.end()) return true;
    cards.push_back(card);
    return JudgeSelection(ctx, cards) != SelectionVerdict::kRefused;
}

bool PressWouldAct(const GameContext& ctx, PileRef pile, CardNumber card) {
    switch (PressActionFor(ctx, pile, card)) {
        case SelectionPress::kTurnUp:
            return true;
        case SelectionPress::kDealToWaste:
            return ctx.piles.mazzo[kWasteIndex].empty() && !ctx.piles.mazzo[kStockIndex].empty();
        case SelectionPress::kSelect:
            return SelectionTakes(ctx, card);
        default:
            return false;
    }
}

void PressInSelectionGame(GameContext& ctx, PlayHooks& hooks, std::string_view key,
                          CardNumber card) {
    const std::optional<PileRef> pile = PileByKey(key);
    if (!pile) return;
    switch (PressActionFor(ctx, *pile, card)) {
        case SelectionPress::kSelect:
            SelectCard(ctx, hooks, card);
            break;
        case SelectionPress::kTurnUp: {
            const int slot = FindCard(ctx.piles.Pile(*pile), card);
            TurnFaceUp(ctx, card, slot, pile->index);
            break;
        }
        case SelectionPress::kDealToWaste:
            if (!DealsToWaste(ctx, hooks)) ctx.ui.Dialogs().Beep();
            break;
        case SelectionPress::kRefuse:
            ctx.ui.Dialogs().Beep();
            break;
        case SelectionPress::kNothing:
            break;
    }
}

bool StockPressActsInSelectionGame(const GameContext& ctx) {
    const bool stockHolds = !ctx.piles.mazzo[kStockIndex].empty();
    switch (StockPressOf(FamilyInPlay(ctx))) {
        case StockPress::kDealToTableau:
        case StockPress::kDropSelectionAndDeal:
            return stockHolds;
        case StockPress::kCloseUp:
            return StandsBeforeGap(ctx) || (stockHolds && HasEmptyTableauPile(ctx));
        case StockPress::kDealToEmptyWaste:
            return stockHolds && ctx.piles.mazzo[kWasteIndex].empty();
        case StockPress::kNothing:
            return false;
    }
    return false;
}

void PressStockInSelectionGame(GameContext& ctx, PlayHooks& hooks) {
    switch (StockPressOf(FamilyInPlay(ctx))) {
        case StockPress::kDealToTableau:
            ExecuteMove(ctx, hooks, Move::Deal({PileDealKind::kTableaus}));
            break;
        case StockPress::kDropSelectionAndDeal:
            ClearSelection(ctx);
            ExecuteMove(ctx, hooks, Move::Deal({PileDealKind::kTableaus}));
            break;
        case StockPress::kCloseUp:
            ExecuteMove(ctx, hooks, Move::Operation(MoveKind::kCloseUpAndRefill));
            break;
        case StockPress::kDealToEmptyWaste:
            DealsToWaste(ctx, hooks);
            break;
        case StockPress::kNothing:
            return;
    }
    if (ctx.flags[Flag::kGameWon]) EndGame(ctx);
}

bool RemoveSelection(GameContext& ctx) {
    const std::vector<CardNumber> cards = SelectedCards(ctx.piles);
    if (cards.empty()) return false;
    PlaySoundEvent(ctx.ui.Sounds(), ctx.state, "Pairing", field::kSoundsPairing);
    PushSnapshot(ctx, HistoryDirection::kUndo);
    WaitTicks(ctx.ui.Clock(), kPauseBeforeRemovalMs);
    std::vector<CardNumber> removed;
    std::vector<int> emptiedPiles;
    for (CardNumber card : cards) {
        const CardOrigin origin = SelectedCardOrigin(ctx.piles, card);
        Unselect(ctx, card);
        if (origin.kind == OriginKind::kNone) continue;
        ctx.ui.Motion().LiftCard(card, origin.pile, origin.slot);
        TakeOut(ctx, origin);
        if (origin.kind == OriginKind::kTableau) emptiedPiles.push_back(origin.pile.index);
        LayFaceUp(ctx, kDiscard, origin.pile, origin.slot, card);
        removed.push_back(card);
    }
    CloseRowOfCells(ctx, removed);
    if (FamilyInPlay(ctx) == Family::kDiscardAll)
        for (int pile : emptiedPiles) CloseUpRowOfSeven(ctx, pile);
    ctx.ui.Table().RepaintTable();
    ctx.ui.Panels().RefreshCardCounter();
    ctx.flags[Flag::kGameWon] = IsGameComplete(ctx);
    return !removed.empty();
}

bool RefillFromStock(GameContext& ctx) {
    bool dealt = false;
    for (int i = 0; i < UsedTableauPiles(ctx); ++i) {
        std::string& stock = ctx.piles.mazzo[kStockIndex];
        if (stock.empty()) break;
        const PileRef pile{PileList::Fila, i};
        if (!ctx.piles.Pile(pile).empty()) continue;
        const CardNumber card = TopCard(stock);
        stock.resize(stock.size() - 3);
        LayFaceUp(ctx, pile, kStock, CardCount(stock), card);
        PlaySoundEvent(ctx.ui.Sounds(), ctx.state, "Shuffle", field::kSoundsShuffle);
        dealt = true;
    }
    if (dealt) {
        ctx.ui.Table().RepaintStockSpot();
        ctx.ui.Panels().RefreshCardCounter();
    }
    ctx.flags[Flag::kGameWon] = IsGameComplete(ctx);
    return dealt;
}

bool CloseUpAndRefill(GameContext& ctx) {
    const bool refills = HasEmptyTableauPile(ctx) && !ctx.piles.mazzo[kStockIndex].empty();
    if (!StandsBeforeGap(ctx) && !refills) return false;
    PushSnapshot(ctx, HistoryDirection::kUndo);
    int next = 0;
    for (int i = 0; i < UsedTableauPiles(ctx); ++i) {
        if (ctx.piles.fila[static_cast<std::size_t>(i)].empty()) continue;
        if (i != next) MovePileCards(ctx, {PileList::Fila, i}, {PileList::Fila, next});
        ++next;
    }
    RefillFromStock(ctx);
    ctx.ui.Table().RepaintTable();
    return true;
}

}  // namespace vis
