#include "engine/legal_moves.h"

#include <algorithm>

#include "engine/card_location.h"
#include "engine/lift_rules.h"
#include "engine/pointer_events.h"
#include "engine/stock.h"
#include "model/families.h"
#include "model/pile_counts.h"
#include "model/rule_index.h"
#include "model/table_layout.h"

namespace vis {

namespace {

DropKind KindOf(PileList list) {
    switch (list) {
        case PileList::Dest:
            return DropKind::kFoundation;
        case PileList::Fila:
            return DropKind::kTableau;
        case PileList::Appogg:
            return DropKind::kReserve;
        case PileList::Mazzo:
            break;
    }
    return DropKind::kWaste;
}

bool OnTable(const GameContext& ctx, PileRef pile) {
    return IsOnTable(ctx.game.layout, pile);
}

// The lowest slot of a pile a press may lift from: any card of a tableau
// pile (alone or with the run above it), the top card elsewhere.
int LowestPressableSlot(const GameContext& ctx, PileRef pile, int count) {
    const bool anySlot =
        pile.list == PileList::Fila ||
        (pile.list == PileList::Appogg && ctx.rules[rule::kReserveLift] == lift::kAnyReserveCard);
    return anySlot ? 0 : count - 1;
}

// The piles a press may lift from, in the order their moves are listed.
template <typename Visit>
void ForEachSourcePile(const GameContext& ctx, Visit visit) {
    auto visitIfOnTable = [&](PileRef pile) {
        if (OnTable(ctx, pile)) visit(pile);
    };
    visitIfOnTable({PileList::Mazzo, kWasteIndex});
    for (int i = 0; i < UsedFoundations(ctx); ++i) visitIfOnTable({PileList::Dest, i});
    for (int i = 0; i < UsedTableauPiles(ctx); ++i) visitIfOnTable({PileList::Fila, i});
    for (int i = 0; i < UsedReserves(ctx); ++i) visitIfOnTable({PileList::Appogg, i});
}

// Most cards are refused by a pile that takes nothing more, or that judges
// by its top card and the card alone: the kept answer settles them without
// the whole judgement.
bool RefusedAtOnce(const DropTarget& target, CardNumber card) {
    const TargetPile& pile = target.pile;
    if (target.candidate.slot >= 0) return false;
    if (TakesNothing(pile)) return true;
    return pile.pairs != nullptr && PairVerdicts::Covers(pile.top, card) &&
           !pile.pairs->Accepts(pile.top, card);
}

void AppendCardMoves(const GameContext& ctx, PileRef pile, const std::vector<DropTarget>& all,
                     std::vector<std::optional<Lift>>& lifts, std::vector<Move>& out) {
    const std::string& text = ctx.piles.Pile(pile);
    const int count = CardCount(text);
    const int lowest = LowestPressableSlot(ctx, pile, count);
    const bool discards = TraitsOf(ctx.rules[rule::kFamily]).discardsByRank;
    if (discards && pile.list == PileList::Fila) {
        const CardNumber top = TopCard(text);
        if (top > 0 && ctx.deck.IsFaceUp(top) && DiscardTakes(ctx, top)) {
            Move discard = Move::Cards(top, {PileList::Mazzo, kSecondWasteIndex});
            discard.from = pile;
            out.push_back(discard);
        }
        return;
    }
    LiftsFromPile(ctx, pile, lifts);
    // Built once: an optional made afresh for every call is written a byte
    // at a time and read back whole, which stalls the loop below.
    const std::optional<PileRef> from = pile;
    for (int slot = std::max(lowest, 0); slot < count; ++slot) {
        const CardNumber card = CardAt(text, slot);
        const std::optional<Lift> lift = lifts[static_cast<std::size_t>(slot)];
        if (card <= 0 || !lift || !ctx.deck.IsFaceUp(card)) continue;
        const bool run = lift == Lift::kRun;
        const DropFilter filter = FillPhaseFilter(ctx, card);
        if (!filter.any) continue;
        for (const DropTarget& target : all) {
            const PileRef to = target.pile.pile;
            if (to == pile || RefusedAtOnce(target, card) ||
                !DropAccepts(ctx, card, target, run, from, filter))
                continue;
            Move move = Move::Cards(card, to, run);
            move.from = pile;
            out.push_back(move);
        }
    }
}

}  // namespace

void AppendDropTargets(const GameContext& ctx, PileList list, PileRef own,
                       std::vector<DropCandidate>& out) {
    auto add = [&](PileRef pile) {
        if (pile != own && OnTable(ctx, pile)) out.push_back({KindOf(list), pile.index});
    };
    switch (list) {
        case PileList::Dest:
            for (int i = 0; i < UsedFoundations(ctx); ++i) add({PileList::Dest, i});
            break;
        case PileList::Fila:
            for (const bool wantEmpty : {false, true})
                for (int i = 0; i < UsedTableauPiles(ctx); ++i)
                    if (ctx.piles.fila[static_cast<std::size_t>(i)].empty() == wantEmpty)
                        add({PileList::Fila, i});
            break;
        case PileList::Appogg:
            for (int i = 0; i < UsedReserves(ctx); ++i) add({PileList::Appogg, i});
            break;
        case PileList::Mazzo:
            if (PileRef waste{PileList::Mazzo, kWasteIndex}; waste != own && OnTable(ctx, waste))
                out.push_back({DropKind::kWaste, 0});
            break;
    }
}

void ViewDropTargets(const GameContext& ctx, std::vector<DropTarget>& out) {
    // Scratch kept between calls: a search lists moves millions of times.
    thread_local std::vector<DropCandidate> candidates;
    candidates.clear();
    for (PileList list : {PileList::Dest, PileList::Fila, PileList::Appogg, PileList::Mazzo})
        AppendDropTargets(ctx, list, {PileList::Mazzo, kStockIndex}, candidates);
    out.clear();
    for (const DropCandidate& candidate : candidates) out.push_back(ViewDropTarget(ctx, candidate));
}

namespace {

const std::vector<DropTarget>& AllDropTargets(const GameContext& ctx) {
    thread_local std::vector<DropTarget> all;
    ViewDropTargets(ctx, all);
    return all;
}

}  // namespace

void ListLegalMoves(const GameContext& ctx, std::vector<Move>& out) {
    out.clear();
    if (!ctx.flags[Flag::kGameInProgress]) return;
    if (!PressPlaysByItself(ctx)) {
        thread_local std::vector<std::optional<Lift>> lifts;
        const std::vector<DropTarget>& all = AllDropTargets(ctx);
        ForEachSourcePile(ctx, [&](PileRef pile) { AppendCardMoves(ctx, pile, all, lifts, out); });
    }
    if (OnTable(ctx, {PileList::Mazzo, kStockIndex}))
        if (const std::optional<Move> press = StockPressMove(ctx)) out.push_back(*press);
}

namespace {

// Whether cards may move from `pile` at all.
bool MovesFrom(const GameContext& ctx, PileRef pile) {
    return ctx.flags[Flag::kGameInProgress] && !PressPlaysByItself(ctx) && OnTable(ctx, pile);
}

void AppendCardMovesFrom(const GameContext& ctx, PileRef pile,
                         const std::vector<DropTarget>& targets, std::vector<Move>& out) {
    thread_local std::vector<std::optional<Lift>> lifts;
    AppendCardMoves(ctx, pile, targets, lifts, out);
}

}  // namespace

void AppendLegalMovesFrom(const GameContext& ctx, PileRef pile, std::vector<Move>& out) {
    // The targets are viewed only where a card may move.
    if (MovesFrom(ctx, pile)) AppendCardMovesFrom(ctx, pile, AllDropTargets(ctx), out);
}

void AppendLegalMovesFrom(const GameContext& ctx, PileRef pile,
                          const std::vector<DropTarget>& targets, std::vector<Move>& out) {
    if (MovesFrom(ctx, pile)) AppendCardMovesFrom(ctx, pile, targets, out);
}

std::vector<Move> LegalMoves(const GameContext& ctx) {
    std::vector<Move> moves;
    ListLegalMoves(ctx, moves);
    return moves;
}

}  // namespace vis
