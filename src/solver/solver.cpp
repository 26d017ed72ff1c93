#include "solver/solver.h"

#include <algorithm>
#include <array>
#include <bitset>
#include <optional>
#include <string_view>
#include <unordered_set>
#include <utility>

#include "engine/game_completion.h"
#include "engine/legal_moves.h"
#include "engine/move_rules.h"
#include "engine/rank_relations.h"
#include "engine/table_moves.h"
#include "model/families.h"
#include "model/pile_counts.h"
#include "model/rule_index.h"
#include "solver/position_key.h"

namespace vis {

namespace {

// Bytes one remembered position takes in the hash set, with its node.
constexpr std::size_t kBytesPerPosition = 40;

struct Frame {
    std::vector<Move> moves;
    std::size_t next = 0;
    AppliedMove applied;  // the move of this frame now on the table
};

bool AnyCardHidden(const GameContext& ctx) {
    auto hidden = [&](const std::string& pile) {
        for (int i = 0; i < CardCount(pile); ++i) {
            const CardNumber card = CardAt(pile, i);
            if (card > 0 && !ctx.deck.IsFaceUp(card)) return true;
        }
        return false;
    };
    return std::any_of(ctx.piles.mazzo.begin(), ctx.piles.mazzo.end(), hidden) ||
           std::any_of(ctx.piles.fila.begin(), ctx.piles.fila.end(), hidden) ||
           std::any_of(ctx.piles.appogg.begin(), ctx.piles.appogg.end(), hidden);
}

// Which card builds on which in the tableau, where every tableau pile
// builds by the same rules from the two cards alone.
class TableauBuilds {
public:
    TableauBuilds(const GameContext& ctx, const PileSymmetry& symmetry) : known_(symmetry.tableau) {
        if (!known_) return;
        const TargetPile pile = ViewTarget(ctx, {PileList::Fila, 0});
        BuildQuery query = pile.query;
        for (CardNumber base = 1; base <= kLastCard; ++base) {
            query.top = base;
            for (CardNumber card = 1; card <= kLastCard; ++card) {
                query.card = card;
                if (card != base && CanBuildOn(ctx, query)) {
                    builders_[static_cast<std::size_t>(base)].push_back(card);
                    on_[static_cast<std::size_t>(base)].set(static_cast<std::size_t>(card));
                }
            }
        }
    }

    bool Known() const { return known_; }
    // The cards that build on `base`.
    const std::vector<CardNumber>& BuildersOf(CardNumber base) const {
        return builders_[static_cast<std::size_t>(base)];
    }
    bool BuildsOn(CardNumber card, CardNumber base) const {
        return known_ && base >= 1 && base <= kLastCard && card >= 1 && card <= kLastCard &&
               on_[static_cast<std::size_t>(base)].test(static_cast<std::size_t>(card));
    }

private:
    bool known_;
    std::array<std::vector<CardNumber>, kLastCard + 1> builders_;
    std::array<std::bitset<kLastCard + 1>, kLastCard + 1> on_;
};

// How promising a move looks, higher first: cards home, then moves that
// turn a card up, clear a pile or dig towards the low cards the
// foundations wait for; the stock last. A card that already lies on a card
// it builds on seldom gains by leaving it. The weights were tuned on the
// first hundred FreeCell deals and checked on the other games.
class MoveOrder {
public:
    MoveOrder(const GameContext& ctx, const TableauBuilds& builds) : builds_(builds) {
        for (int i = 0; i < UsedFoundations(ctx); ++i)
            if (ctx.rules[rule::kFoundationBuilding + i] != building::kNoCard) digs_ = true;
    }

    int Promise(const GameContext& ctx, const Move& move) const {
        if (move.kind != MoveKind::kCards) return 0;
        // A card from one foundation to another seldom helps.
        if (move.from && move.from->list == PileList::Dest) return -10;
        if (move.to.list == PileList::Dest) return 40;
        int promise = 10;
        if (move.from && move.from->list == PileList::Fila) {
            const std::string& from = ctx.piles.Pile(*move.from);
            const int slot = FindCard(from, move.card);
            if (slot == 0) promise += 15;
            if (slot > 0) {
                const CardNumber below = CardAt(from, slot - 1);
                if (!ctx.deck.IsFaceUp(below))
                    promise += 20;
                else if (builds_.BuildsOn(move.card, below))
                    promise -= 8;
                if (digs_) promise += DigBonus(from, slot);
            }
        }
        if (move.to.list == PileList::Appogg) promise -= 5;
        if (move.to.list != PileList::Dest && ctx.piles.Pile(move.to).empty()) promise -= 3;
        return promise;
    }

private:
    // Up to 24 for lifting the cards above an Ace, less for higher cards.
    static int DigBonus(std::string_view pile, int slot) {
        int lowest = kKing + 1;
        for (int i = 0; i < slot; ++i) lowest = std::min(lowest, RankOf(CardAt(pile, i)));
        return 24 * (kKing + 1 - lowest) / kKing;
    }

    const TableauBuilds& builds_;
    bool digs_ = false;  // single cards go home
};

// Cards home for good: when no card still in play could ever be built on
// a card in the tableau, sending it home takes no chance away, and the
// search plays that move alone. Asked only where every tableau pile builds
// by the same rules, from the cards alone, and nothing else builds.
class SafeHome {
public:
    SafeHome(const GameContext& ctx, const TableauBuilds& builds)
        : builds_(builds),
          asked_(builds.Known() && ctx.rules[rule::kFillPhase] != 1 &&
                 ctx.rules[rule::kWasteBuilds] == 0) {}

    // The first move of the list that sends a card home for good, or none.
    const Move* FindSafe(const GameContext& ctx, const std::vector<Move>& moves) const {
        if (!asked_) return nullptr;
        std::optional<std::bitset<kLastCard + 1>> home;  // read once, when a move goes home
        for (const Move& move : moves) {
            if (move.kind != MoveKind::kCards || move.to.list != PileList::Dest ||
                (move.from && move.from->list == PileList::Dest))
                continue;
            if (!home) home = CardsHome(ctx);
            const auto& builders = builds_.BuildersOf(move.card);
            if (std::all_of(builders.begin(), builders.end(), [&](CardNumber card) {
                    return home->test(static_cast<std::size_t>(card));
                }))
                return &move;
        }
        return nullptr;
    }

private:
    static std::bitset<kLastCard + 1> CardsHome(const GameContext& ctx) {
        std::bitset<kLastCard + 1> home;
        for (int i = 0; i < UsedFoundations(ctx); ++i) {
            const std::string& pile = ctx.piles.dest[static_cast<std::size_t>(i)];
            for (int slot = 0; slot < CardCount(pile); ++slot) {
                const CardNumber card = CardAt(pile, slot);
                if (card > 0 && card <= kLastCard) home.set(static_cast<std::size_t>(card));
            }
        }
        return home;
    }

    const TableauBuilds& builds_;
    bool asked_;
};

void ListOrdered(const GameContext& ctx, const MoveOrder& order, const SafeHome& safe,
                 std::vector<Move>& moves) {
    ListLegalMoves(ctx, moves);
    if (const Move* safeMove = safe.FindSafe(ctx, moves)) {
        moves = {*safeMove};
        return;
    }
    // Each move's promise once, not once per comparison.
    thread_local std::vector<std::pair<int, Move>> ranked;
    ranked.clear();
    for (const Move& move : moves) ranked.emplace_back(order.Promise(ctx, move), move);
    std::stable_sort(ranked.begin(), ranked.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });
    for (std::size_t i = 0; i < moves.size(); ++i) moves[i] = ranked[i].second;
}

}  // namespace

SolveResult Solve(GameContext& ctx, const SolveLimits& limits) {
    SolveResult result;
    result.hiddenCardsKnown = AnyCardHidden(ctx);
    if (!PlaysPurely(ctx)) {
        result.searchable = false;
        return result;
    }
    if (IsGameComplete(ctx)) {
        result.verdict = Verdict::kWinnable;
        return result;
    }
    const PileSymmetry symmetry = SymmetryOf(ctx);
    const TableauBuilds builds(ctx, symmetry);
    const SafeHome safe(ctx, builds);
    const MoveOrder order(ctx, builds);
    std::unordered_set<std::uint64_t> seen;
    seen.insert(PositionKey(ctx, symmetry));
    const std::size_t mostPositions = limits.maxMemoryBytes / kBytesPerPosition;

    std::vector<Frame> stack(1);
    ListOrdered(ctx, order, safe, stack.back().moves);
    bool bounded = false;
    while (!stack.empty()) {
        Frame& frame = stack.back();
        if (frame.next == frame.moves.size()) {
            stack.pop_back();
            if (!stack.empty()) TakeBack(ctx, stack.back().applied);
            continue;
        }
        if (result.positions >= limits.maxPositions || seen.size() >= mostPositions ||
            (limits.cancel != nullptr && limits.cancel->load(std::memory_order_relaxed))) {
            bounded = true;
            break;
        }
        const Move move = frame.moves[frame.next++];
        if (!ApplyMove(ctx, move, frame.applied)) continue;
        ++result.positions;
        if (IsGameComplete(ctx)) {
            for (const Frame& step : stack) result.line.push_back(step.moves[step.next - 1]);
            for (auto step = stack.rbegin(); step != stack.rend(); ++step)
                TakeBack(ctx, step->applied);
            result.verdict = Verdict::kWinnable;
            return result;
        }
        if (!seen.insert(PositionKey(ctx, symmetry)).second) {
            TakeBack(ctx, frame.applied);
            continue;
        }
        stack.emplace_back();
        ListOrdered(ctx, order, safe, stack.back().moves);
    }
    if (bounded) {
        // Every frame below the top has its move on the table.
        stack.pop_back();
        for (auto step = stack.rbegin(); step != stack.rend(); ++step) TakeBack(ctx, step->applied);
        return result;
    }
    result.verdict = Verdict::kUnwinnable;
    return result;
}

}  // namespace vis
