#include "solver/solver.h"

#include <algorithm>
#include <array>
#include <bitset>
#include <optional>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "engine/game_completion.h"
#include "engine/legal_moves.h"
#include "engine/move_rules.h"
#include "engine/table_moves.h"
#include "model/families.h"
#include "model/pile_counts.h"
#include "model/rule_index.h"
#include "solver/position_key.h"

namespace vis {

namespace {

// Bytes one remembered position takes in the hash set, with its node.
constexpr std::size_t kBytesPerPosition = 40;
// Passes over a winning line that cut its detours; the first cuts most.
constexpr int kShorteningPasses = 3;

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

// Higher first: cards home, then moves that turn a card up or clear a
// pile, then the rest; the stock last.
int Promise(const GameContext& ctx, const Move& move) {
    if (move.kind != MoveKind::kCards) return 0;
    // A card from one foundation to another seldom helps.
    if (move.from && move.from->list == PileList::Dest) return -10;
    if (move.to.list == PileList::Dest) return 40;
    int promise = 10;
    if (move.from && move.from->list == PileList::Fila) {
        const std::string& from = ctx.piles.Pile(*move.from);
        const int slot = FindCard(from, move.card);
        if (slot == 0) promise += 15;
        if (slot > 0 && !ctx.deck.IsFaceUp(CardAt(from, slot - 1))) promise += 20;
    }
    if (move.to.list == PileList::Appogg) promise -= 5;
    if (move.to.list != PileList::Dest && ctx.piles.Pile(move.to).empty()) promise -= 3;
    return promise;
}

// Cards home for good: when no card still in play could ever be built on
// a card in the tableau, sending it home takes no chance away, and the
// search plays that move alone. Asked only where every tableau pile builds
// by the same rules, from the cards alone, and nothing else builds.
class SafeHome {
public:
    SafeHome(const GameContext& ctx, const PileSymmetry& symmetry)
        : asked_(symmetry.tableau && ctx.rules[rule::kFillPhase] != 1 &&
                 ctx.rules[rule::kWasteBuilds] == 0) {
        if (!asked_) return;
        const TargetPile pile = ViewTarget(ctx, {PileList::Fila, 0});
        BuildQuery query = pile.query;
        for (CardNumber base = 1; base <= kLastCard; ++base) {
            query.top = base;
            for (CardNumber card = 1; card <= kLastCard; ++card) {
                query.card = card;
                if (card != base && CanBuildOn(ctx, query))
                    builders_[static_cast<std::size_t>(base)].push_back(card);
            }
        }
    }

    // The first move of the list that sends a card home for good, or none.
    const Move* FindSafe(const GameContext& ctx, const std::vector<Move>& moves) const {
        if (!asked_) return nullptr;
        std::optional<std::bitset<kLastCard + 1>> home;  // read once, when a move goes home
        for (const Move& move : moves) {
            if (move.kind != MoveKind::kCards || move.to.list != PileList::Dest ||
                (move.from && move.from->list == PileList::Dest))
                continue;
            if (!home) home = CardsHome(ctx);
            const auto& builders = builders_[static_cast<std::size_t>(move.card)];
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

    bool asked_;
    std::array<std::vector<CardNumber>, kLastCard + 1> builders_;
};

void ListOrdered(const GameContext& ctx, const SafeHome& safe, std::vector<Move>& moves) {
    ListLegalMoves(ctx, moves);
    if (const Move* safeMove = safe.FindSafe(ctx, moves)) {
        moves = {*safeMove};
        return;
    }
    // Each move's promise once, not once per comparison.
    thread_local std::vector<std::pair<int, Move>> ranked;
    ranked.clear();
    for (const Move& move : moves) ranked.emplace_back(Promise(ctx, move), move);
    std::stable_sort(ranked.begin(), ranked.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });
    for (std::size_t i = 0; i < moves.size(); ++i) moves[i] = ranked[i].second;
}

// Detours cut from a winning line: from each position the line passes, the
// move that reaches the latest position of the line at once is taken. The
// positions are told apart without folding, as the line names piles by
// their place.
void ShortenLine(GameContext& ctx, std::vector<Move>& line) {
    const PileSymmetry inPlace{};
    std::unordered_map<std::uint64_t, std::size_t> reached;  // the latest index of each
    std::vector<AppliedMove> applied(line.size());
    reached[PositionKey(ctx, inPlace)] = 0;
    for (std::size_t i = 0; i < line.size(); ++i) {
        ApplyMove(ctx, line[i], applied[i]);
        reached[PositionKey(ctx, inPlace)] = i + 1;
    }
    for (std::size_t i = line.size(); i-- > 0;) TakeBack(ctx, applied[i]);

    std::vector<Move> shorter;
    std::vector<AppliedMove> walked;
    walked.reserve(line.size());
    std::vector<Move> moves;
    for (std::size_t at = 0; at < line.size();) {
        std::size_t furthest = at + 1;
        Move chosen = line[at];
        ListLegalMoves(ctx, moves);
        for (const Move& move : moves) {
            AppliedMove trial;
            if (!ApplyMove(ctx, move, trial)) continue;
            const auto found = reached.find(PositionKey(ctx, inPlace));
            TakeBack(ctx, trial);
            if (found != reached.end() && found->second > furthest) {
                furthest = found->second;
                chosen = move;
            }
        }
        walked.emplace_back();
        ApplyMove(ctx, chosen, walked.back());
        shorter.push_back(chosen);
        at = furthest;
    }
    for (auto step = walked.rbegin(); step != walked.rend(); ++step) TakeBack(ctx, *step);
    line = std::move(shorter);
}

}  // namespace

void StraightenLine(GameContext& ctx, std::vector<Move>& line) {
    for (int pass = 0; pass < kShorteningPasses; ++pass) {
        const std::size_t before = line.size();
        ShortenLine(ctx, line);
        if (line.size() == before) break;
    }
}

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
    const SafeHome safe(ctx, symmetry);
    std::unordered_set<std::uint64_t> seen;
    seen.insert(PositionKey(ctx, symmetry));
    const std::size_t mostPositions = limits.maxMemoryBytes / kBytesPerPosition;

    std::vector<Frame> stack(1);
    ListOrdered(ctx, safe, stack.back().moves);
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
        ListOrdered(ctx, safe, stack.back().moves);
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
