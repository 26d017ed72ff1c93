#include "solver/hint.h"

#include <algorithm>
#include <utility>

#include "engine/family_play_hooks.h"
#include "engine/legal_moves.h"
#include "engine/play_commands.h"
#include "engine/selection_play.h"
#include "engine/selection_rules.h"
#include "model/families.h"
#include "model/rule_index.h"
#include "solver/gap_hint.h"
#include "solver/position_copy.h"
#include "solver/selection_hint.h"

namespace vis {

namespace {

// The same move, whoever listed it: where it comes from and whether
// autoplay made it do not matter.
bool SameMove(const Move& a, const Move& b) {
    return a.kind == b.kind && a.card == b.card && a.run == b.run && a.to == b.to &&
           a.stock == b.stock && a.deal == b.deal;
}

// A hint names the card it moves: never one the player cannot see.
bool ShowsOnlySeenCards(const GameContext& ctx, const Move& move) {
    return move.kind != MoveKind::kCards || ctx.deck.IsFaceUp(move.card);
}

constexpr int kNoHelp = 0;

// How much a move helps by the rule of thumb; kNoHelp for none.
int Promise(const GameContext& ctx, const Move& move) {
    if (move.kind == MoveKind::kStock || move.kind == MoveKind::kPileDeal) return 10;
    if (move.kind != MoveKind::kCards || !ctx.deck.IsFaceUp(move.card)) return kNoHelp;
    if (!move.from || move.from->list == PileList::Dest) return kNoHelp;
    if (move.to.list == PileList::Dest) return 100;
    const PileRef from = *move.from;
    const bool toEmpty = ctx.piles.Pile(move.to).empty();
    switch (from.list) {
        case PileList::Fila: {
            const std::string& pile = ctx.piles.Pile(from);
            const int slot = FindCard(pile, move.card);
            if (slot > 0 && !ctx.deck.IsFaceUp(CardAt(pile, slot - 1))) return 80;
            // A whole pile onto an empty one changes nothing.
            if (slot == 0 && !toEmpty) return 60;
            return kNoHelp;
        }
        case PileList::Appogg:
            return move.to.list == PileList::Fila && !toEmpty ? 50 : kNoHelp;
        case PileList::Mazzo:
            return move.to.list == PileList::Fila ? 40 : kNoHelp;
        case PileList::Dest:
            break;
    }
    return kNoHelp;
}

// The first move of `line` when the position allows it and it shows only
// seen cards.
std::optional<Move> FirstPlayable(const GameContext& ctx, const std::vector<Move>& line,
                                  const std::vector<Move>& legal) {
    if (line.empty()) return std::nullopt;
    for (const Move& move : legal)
        if (SameMove(move, line.front()) && ShowsOnlySeenCards(ctx, move)) return move;
    return std::nullopt;
}

}  // namespace

bool IsLegalNow(const GameContext& ctx, const Move& move) {
    const std::vector<Move> legal = LegalMoves(ctx);
    return std::any_of(legal.begin(), legal.end(),
                       [&](const Move& one) { return SameMove(one, move); });
}

std::optional<Move> RuleOfThumbMove(const GameContext& ctx) {
    std::optional<Move> best;
    int bestPromise = kNoHelp;
    for (const Move& move : LegalMoves(ctx)) {
        const int promise = Promise(ctx, move);
        if (promise > bestPromise) {
            best = move;
            bestPromise = promise;
        }
    }
    return best;
}

bool HintsAvailable(const GameContext& ctx) {
    if (IsSelectionGame(ctx.rules)) return true;
    const FamilyTraits& traits = TraitsOf(ctx.rules[rule::kFamily]);
    return !traits.selectsOnTableau && !traits.memoryGame;
}

namespace {

// The first set a winning line found within `limits` takes off, or its
// press on the stock: the cards pressed until the selection has left, or
// until the line does something else in between (then the cards so far:
// the next hint goes on from there).
std::optional<Hint> SelectionOfWinningLine(const GameContext& ctx, const SolveLimits& limits) {
    if (limits.maxPositions <= 0) return std::nullopt;
    PositionCopy copy(ctx);
    const SolveResult result = Solve(copy.Ctx(), limits);
    if (result.verdict != Verdict::kWinnable || result.commands.empty()) return std::nullopt;
    if (result.commands.front().verb == PlayVerb::kStock)
        return Hint{HintSource::kWinningLine, Move::Stock(StockOperation::kToWaste), {}, {}};
    // Played as the search played it.
    copy.Ctx().game.autoplaySwitch = false;
    FamilyPlayHooks hooks;
    std::vector<CardNumber> cards;
    for (const PlayCommand& command : result.commands) {
        // A press on the stock adds its top card to a selection started.
        const CardNumber card = command.verb == PlayVerb::kStock
                                    ? TopCard(copy.Ctx().piles.mazzo[kStockIndex])
                                    : command.card;
        const bool joins = command.verb == PlayVerb::kPress ||
                           (command.verb == PlayVerb::kStock && !cards.empty());
        if (!joins || card <= 0 || !copy.Ctx().deck.IsFaceUp(card) ||
            !CarryOutCommand(copy.Ctx(), hooks, command))
            break;
        cards.push_back(card);
        if (copy.Ctx().piles.dest[0].empty()) break;
    }
    if (cards.empty()) return std::nullopt;
    return Hint{HintSource::kSelection, {}, std::move(cards), {}};
}

// A set to select, else a press on the stock where it deals, else none.
Hint SelectionHint(const GameContext& ctx) {
    if (std::optional<std::vector<CardNumber>> cards = CompleteSelection(ctx))
        return {
            .source = HintSource::kSelection, .move = {}, .cards = std::move(*cards), .gap = {}};
    if (StockPressActsInSelectionGame(ctx))
        return {.source = HintSource::kRuleOfThumb,
                .move = Move::Stock(StockOperation::kToWaste),
                .cards = {},
                .gap = {}};
    return {};
}

}  // namespace

Hint ChooseHint(const GameContext& ctx, const std::vector<Move>* winningLine,
                const SolveLimits& limits) {
    // Better no hint than "no move helps" beside a pair to take.
    if (!HintsAvailable(ctx)) return {HintSource::kNotAvailable, {}, {}, {}};
    if (IsSelectionGame(ctx.rules)) {
        if (std::optional<Hint> hint = SelectionOfWinningLine(ctx, limits)) return *hint;
        return SelectionHint(ctx);
    }
    if (IsGapGame(ctx)) {
        if (const std::optional<GapMove> move = GapHintMove(ctx))
            return {.source = HintSource::kGapMove, .move = {}, .cards = {}, .gap = *move};
        return {};
    }
    const std::vector<Move> legal = LegalMoves(ctx);
    if (legal.empty()) return {};
    if (winningLine) {
        if (const auto move = FirstPlayable(ctx, *winningLine, legal))
            return {HintSource::kWinningLine, *move, {}, {}};
    }
    if (limits.maxPositions > 0) {
        PositionCopy copy(ctx);
        const SolveResult result = Solve(copy.Ctx(), limits);
        if (result.verdict == Verdict::kWinnable) {
            if (const auto move = FirstPlayable(ctx, result.line, legal))
                return {HintSource::kWinningLine, *move, {}, {}};
        }
    }
    if (const auto move = RuleOfThumbMove(ctx)) return {HintSource::kRuleOfThumb, *move, {}, {}};
    return {};
}

}  // namespace vis
