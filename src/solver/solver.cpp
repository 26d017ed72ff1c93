#include "solver/solver.h"

#include <algorithm>
#include <array>
#include <bitset>
#include <memory>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "engine/game_completion.h"
#include "engine/legal_moves.h"
#include "engine/move_rules.h"
#include "engine/pair_verdicts.h"
#include "engine/rank_relations.h"
#include "engine/table_moves.h"
#include "model/families.h"
#include "model/pile_counts.h"
#include "model/rule_index.h"
#include "solver/command_search.h"
#include "solver/position_key.h"
#include "solver/seen_positions.h"
#include "solver/waste_reach.h"

namespace vis {

namespace {

// Passes over a winning line that cut its detours; the first cuts most.
constexpr int kShorteningPasses = 3;

// The share of the positions each quick try may search.
constexpr int kQuickShare = 512;
// The share each order but the last may search. Their shares stay those of
// the usual bound: a larger one goes to the last search, the one that can
// tell a lost deal.
constexpr int kOrderShare = 8;

std::int64_t ShareOf(const SolveLimits& limits, int share) {
    return std::min(limits.maxPositions, SolveLimits{}.maxPositions) / share;
}
// Each order is tried as listed and shuffled this many times less one.
constexpr unsigned kQuickShuffles = 4;

struct Frame {
    std::vector<SearchStep> moves;
    std::size_t next = 0;
    AppliedMove applied;  // the move of this frame now on the table
};

// Whether the search knows a card the player has not seen: a face-down
// card, or one under the top of the stock, which shows its top card alone
// even where it lies face up.
bool AnyCardHidden(const GameContext& ctx) {
    if (CardCount(ctx.piles.mazzo[kStockIndex]) > 1) return true;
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
// it builds on seldom gains by leaving it. No one weighting suits every
// deal: where one search runs long, the next tries another.
struct OrderWeights {
    int leavingRun = 8;  // taken off a move that breaks a built run
    int digging = 24;    // most added for digging out an Ace
    // Only the moves that look useful: a quick search that finds most wins
    // early, but cannot tell a lost deal.
    bool hasty = false;
    // Other than 0, equal promises are ordered by this seed rather than as
    // listed: a quick try that looks at the same moves in another order.
    unsigned shuffle = 0;
    bool operator==(const OrderWeights&) const = default;
};

// Tuned on the first three hundred FreeCell deals: each solves deals the
// others leave undecided.
constexpr std::array kOrderWeights = {
    OrderWeights{8, 24},
    OrderWeights{8, 48},
    OrderWeights{8, 0},
    OrderWeights{0, 24},
};

// A step that presses the stock comes after every step that does not.
constexpr int kPressedStep = 100;

class MoveOrder {
public:
    MoveOrder(const GameContext& ctx, const TableauBuilds& builds, OrderWeights weights)
        : builds_(builds), weights_(weights) {
        bool digs = false;  // single cards go home
        for (int i = 0; i < UsedFoundations(ctx); ++i)
            if (ctx.rules[rule::kFoundationBuilding + i] != building::kNoCard) digs = true;
        // What the game gives no meaning weighs nothing.
        if (!digs) weights_.digging = 0;
        if (!builds.Known()) weights_.leavingRun = 0;
    }

    // The weights that count in this game.
    OrderWeights Weights() const { return weights_; }

    // Whether a hasty search leaves `move` out: a card taken off a
    // foundation; a whole pile moved to an empty one; a card taken off one
    // it builds on, unless it goes home or makes a longer run than it
    // leaves.
    bool Skips(const GameContext& ctx, const Move& move) const {
        if (!weights_.hasty || move.kind != MoveKind::kCards || !move.from) return false;
        if (move.from->list == PileList::Dest) return true;
        if (move.from->list != PileList::Fila || move.to.list == PileList::Dest) return false;
        const std::string& from = ctx.piles.Pile(*move.from);
        const int slot = FindCard(from, move.card);
        const bool toEmpty = ctx.piles.Pile(move.to).empty();
        if (slot == 0) return toEmpty && move.to.list == PileList::Fila;
        if (slot < 0 || !builds_.BuildsOn(move.card, CardAt(from, slot - 1))) return false;
        if (toEmpty || move.to.list != PileList::Fila) return true;
        const int moved = CardCount(from) - slot;
        return RunOnTop(ctx.piles.Pile(move.to)) + moved <= RunOnTop(from);
    }

    int Promise(const GameContext& ctx, const SearchStep& step) const {
        const int promise = Promise(ctx, step.move);
        if (step.presses == 0) return promise;
        return promise - kPressedStep;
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
                    promise -= weights_.leavingRun;
                if (weights_.digging != 0) promise += DigBonus(from, slot, weights_.digging);
            }
        }
        if (move.to.list == PileList::Appogg) promise -= 5;
        if (move.to.list != PileList::Dest && ctx.piles.Pile(move.to).empty()) promise -= 3;
        return promise;
    }

private:
    // How many cards on top of `pile` build one on another.
    int RunOnTop(std::string_view pile) const {
        int count = CardCount(pile);
        int run = count > 0 ? 1 : 0;
        while (count - run > 0 &&
               builds_.BuildsOn(CardAt(pile, count - run), CardAt(pile, count - run - 1)))
            ++run;
        return run;
    }

    // All of `weight` for lifting the cards above an Ace, less for higher
    // cards.
    static int DigBonus(std::string_view pile, int slot, int weight) {
        int lowest = kKing + 1;
        for (int i = 0; i < slot; ++i) lowest = std::min(lowest, RankOf(CardAt(pile, i)));
        return weight * (kKing + 1 - lowest) / kKing;
    }

    const TableauBuilds& builds_;
    OrderWeights weights_;
};

// Cards home for good: when no card still in play could ever be built on
// a card in the tableau, sending it home takes no chance away, and the
// search plays that move alone. Asked only where every tableau pile builds
// by the same rules, from the cards alone, and nothing else builds; and
// where each foundation judges a card by its top card alone, so that a card
// sent home decides nothing for the other foundations (as when the suit a
// foundation opens with decides what the next one takes).
//
// With one deck, where no more than a foundation's top card may leave it,
// a card is home for good also when each card that could still be built on
// it could go home itself, and the same for the cards built on that one: a
// line that would keep the card in the tableau to hold them can send them
// home instead. Red 5 goes when the black 4s could go home and the other
// red 3 is home, or could go and the black 2s are home.
class SafeHome {
public:
    SafeHome(const GameContext& ctx, const TableauBuilds& builds)
        : builds_(builds),
          asked_(builds.Known() && ctx.rules[rule::kFillPhase] != 1 &&
                 ctx.rules[rule::kWasteBuilds] == 0 && FoundationsJudgeByTopCards(ctx)),
          deep_(asked_ && ctx.rules[rule::kFoundationLift] <= 1 &&
                ctx.rules[rule::kDeckSize] <= kCardsInOneDeck) {}

    // The first move of the list that sends a card home for good, or none.
    const Move* FindSafe(const GameContext& ctx, const std::vector<Move>& moves) const {
        if (!asked_) return nullptr;
        std::optional<Home> home;  // read once, when a move goes home
        for (const Move& move : moves) {
            if (move.kind != MoveKind::kCards || move.to.list != PileList::Dest ||
                (move.from && move.from->list == PileList::Dest))
                continue;
            if (!home) home.emplace(ctx, deep_);
            if (HomeForGood(*home, move.card)) return &move;
        }
        return nullptr;
    }

    // The cards on the foundations, and the foundations' views that tell
    // which cards they would take now.
    struct Home {
        Home(const GameContext& game, bool withTargets) : ctx(game) {
            for (int i = 0; i < UsedFoundations(game); ++i) {
                const std::string& pile = game.piles.dest[static_cast<std::size_t>(i)];
                for (int slot = 0; slot < CardCount(pile); ++slot) {
                    const CardNumber card = CardAt(pile, slot);
                    if (card > 0 && card <= kLastCard) cards.set(static_cast<std::size_t>(card));
                }
                if (withTargets) targets.push_back(ViewTarget(game, {PileList::Dest, i}));
            }
        }
        bool Takes(CardNumber card) const {
            return std::any_of(targets.begin(), targets.end(), [&](const TargetPile& target) {
                if (target.closed) return false;
                BuildQuery query = target.query;
                query.card = card;
                return CanBuildOn(ctx, query);
            });
        }
        const GameContext& ctx;
        std::bitset<kLastCard + 1> cards;
        std::vector<TargetPile> targets;
    };

    // Whether `move` takes a card off a foundation that would be home for
    // good again at once: the search would send it straight back, so the
    // position it makes is the one it left. Asked only where the card's
    // leaving changes nothing that decides whether the cards built on it
    // are settled: neither it nor the card its foundation takes next is
    // among them.
    bool ReturnsAtOnce(const GameContext& ctx, const Move& move, std::optional<Home>& home) const {
        if (!asked_ || move.kind != MoveKind::kCards || !move.from ||
            move.from->list != PileList::Dest || move.to.list == PileList::Dest)
            return false;
        if (!home) home.emplace(ctx, deep_);
        const int depth = deep_ ? 2 : 0;
        const auto& builders = builds_.BuildersOf(move.card);
        const bool reads = std::any_of(builders.begin(), builders.end(), [&](CardNumber above) {
            return ReadsLeaving(*home, above, depth, move.card, move.from->index);
        });
        return !reads && HomeForGood(*home, move.card);
    }

private:
    static constexpr int kCardsInOneDeck = 52;

    // Whether no card still in play could ever need `card` in the tableau.
    bool HomeForGood(const Home& home, CardNumber card) const {
        const auto& builders = builds_.BuildersOf(card);
        const int depth = deep_ ? 2 : 0;
        return std::all_of(builders.begin(), builders.end(),
                           [&](CardNumber above) { return Settled(home, above, depth); });
    }

    // Whether judging `card` settled (`depth` left) reads what `leaving`
    // going off `foundation` changes: whether `leaving` is home, and which
    // card that foundation takes.
    bool ReadsLeaving(const Home& home, CardNumber card, int depth, CardNumber leaving,
                      int foundation) const {
        if (card == leaving) return true;
        if (depth == 0) return false;
        if (foundation < 0 || static_cast<std::size_t>(foundation) >= home.targets.size())
            return true;
        const TargetPile& target = home.targets[static_cast<std::size_t>(foundation)];
        BuildQuery query = target.query;
        query.card = card;
        if (!target.closed && CanBuildOn(home.ctx, query)) return true;
        const auto& builders = builds_.BuildersOf(card);
        return std::any_of(builders.begin(), builders.end(), [&](CardNumber above) {
            return ReadsLeaving(home, above, depth - 1, leaving, foundation);
        });
    }

    // Whether `card` is home, or (`depth` left) could go home now with
    // every card built on it settled one level less.
    bool Settled(const Home& home, CardNumber card, int depth) const {
        if (home.cards.test(static_cast<std::size_t>(card))) return true;
        if (depth == 0 || !home.Takes(card)) return false;
        const auto& builders = builds_.BuildersOf(card);
        return std::all_of(builders.begin(), builders.end(),
                           [&](CardNumber above) { return Settled(home, above, depth - 1); });
    }

    static bool FoundationsJudgeByTopCards(const GameContext& ctx) {
        for (int i = 0; i < UsedFoundations(ctx); ++i)
            if (!JudgesByTwoCardsAlone(ctx.rules[rule::kFoundationBuilding + i])) return false;
        return true;
    }

    const TableauBuilds& builds_;
    bool asked_;
    bool deep_;
};

// The steps from the position in play, the most promising first. False
// when some were left out (the search then cannot say the deal is lost).
bool ListOrdered(GameContext& ctx, const MoveOrder& order, const SafeHome& safe, bool wasteReach,
                 std::vector<SearchStep>& steps) {
    thread_local std::vector<Move> moves;
    ListLegalMoves(ctx, moves);
    steps.clear();
    if (const Move* safeMove = safe.FindSafe(ctx, moves)) {
        steps.push_back({*safeMove});
        return true;
    }
    bool whole = true;
    std::optional<SafeHome::Home> home;
    for (const Move& move : moves)
        if ((!wasteReach || move.kind != MoveKind::kStock) && !order.Skips(ctx, move) &&
            !safe.ReturnsAtOnce(ctx, move, home))
            steps.push_back({move});
    if (wasteReach) whole = AppendWasteReach(ctx, steps);
    // Each move's promise once, not once per comparison.
    thread_local std::vector<std::pair<int, SearchStep>> ranked;
    ranked.clear();
    const unsigned shuffle = order.Weights().shuffle;
    for (const SearchStep& step : steps) {
        int promise = order.Promise(ctx, step);
        if (shuffle != 0) {
            const unsigned mixed = (static_cast<unsigned>(step.move.card) * 2654435761u) ^
                                   (static_cast<unsigned>(step.move.to.index) * 40503u) ^
                                   (static_cast<unsigned>(step.presses) * 97u) ^
                                   shuffle * 2246822519u;
            promise = promise * 8 + static_cast<int>((mixed >> 13) & 7u);
        }
        ranked.emplace_back(promise, step);
    }
    std::stable_sort(ranked.begin(), ranked.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });
    for (std::size_t i = 0; i < steps.size(); ++i) steps[i] = ranked[i].second;
    return whole;
}

enum class SearchEnd { kWon, kExhausted, kBounded, kCancelled };

// One depth-first search in the given order. It runs within a budget of
// new positions and may then go on from where it stopped; between its runs
// the table is as it was found. On a win the line is in the result's line.
class OrderedSearch {
public:
    OrderedSearch(const MoveOrder& order, const SafeHome& safe, const PileSymmetry& symmetry,
                  const SolveLimits& limits, bool wasteReach)
        : order_(order),
          safe_(safe),
          symmetry_(symmetry),
          limits_(limits),
          wasteReach_(wasteReach),
          // Half the memory for the positions remembered (while it grows,
          // the set briefly holds half as much again), the rest for the
          // line being searched: its frames, each keeping what its move
          // takes back, and their lists of steps. A line that would go
          // deeper is cut there, and the search goes on elsewhere.
          seen_(limits.maxMemoryBytes / 2),
          lineBytes_(limits.maxMemoryBytes),
          deepest_(std::max<std::size_t>(1, lineBytes_ / 2 / sizeof(Frame))) {}

    const MoveOrder& Order() const { return order_; }

    SearchEnd Run(GameContext& ctx, std::int64_t budget, SolveResult& result) {
        // The table may have changed since the last run: every pile is
        // digested afresh.
        KeptPileDigests digests(symmetry_);
        if (!started_) {
            started_ = true;
            seen_.Insert(digests.Key(ctx));
            stack_.reserve(deepest_ + 1);
            stack_.emplace_back();
            whole_ &= ListOrdered(ctx, order_, safe_, wasteReach_, stack_.back().moves);
            stepBytes_ += StepsHeld(stack_.back());
        } else {
            // Every frame below the top makes its move again.
            for (std::size_t i = 0; i + 1 < stack_.size(); ++i) {
                Frame& frame = stack_[i];
                ApplyStep(ctx, frame.moves[frame.next - 1], frame.applied);
            }
        }
        const std::int64_t last = result.positions + budget;
        while (!stack_.empty()) {
            Frame& frame = stack_.back();
            if (frame.next == frame.moves.size()) {
                stepBytes_ -= StepsHeld(frame);
                stack_.pop_back();
                if (!stack_.empty()) {
                    TakeBack(ctx, stack_.back().applied);
                    digests.Touched(stack_.back().applied);
                }
                continue;
            }
            if (limits_.cancel != nullptr && limits_.cancel->load(std::memory_order_relaxed)) {
                Pause(ctx);
                return SearchEnd::kCancelled;
            }
            if (result.positions >= last) {
                Pause(ctx);
                return SearchEnd::kBounded;
            }
            const SearchStep step = frame.moves[frame.next++];
            if (!ApplyStep(ctx, step, frame.applied)) continue;
            digests.Touched(frame.applied);
            ++result.positions;
            if (IsGameComplete(ctx)) {
                for (const Frame& made : stack_)
                    AppendPlayerMoves(made.moves[made.next - 1], result.line);
                TakeBack(ctx, frame.applied);
                Stop(ctx);
                return SearchEnd::kWon;
            }
            const SeenPositions::Insertion insertion = seen_.Insert(digests.Key(ctx));
            if (insertion == SeenPositions::Insertion::kFull) {
                TakeBack(ctx, frame.applied);
                Stop(ctx);
                return SearchEnd::kBounded;
            }
            if (insertion == SeenPositions::Insertion::kSeen) {
                TakeBack(ctx, frame.applied);
                digests.Touched(frame.applied);
                continue;
            }
            if (stack_.size() >= deepest_ || stepBytes_ >= lineBytes_ / 2) {
                TakeBack(ctx, frame.applied);
                digests.Touched(frame.applied);
                whole_ = false;
                continue;
            }
            stack_.emplace_back();
            whole_ &= ListOrdered(ctx, order_, safe_, wasteReach_, stack_.back().moves);
            stepBytes_ += StepsHeld(stack_.back());
        }
        // Searched through, or stopped for good: a further run finds
        // nothing more.
        return whole_ && !full_ && !order_.Weights().hasty ? SearchEnd::kExhausted
                                                           : SearchEnd::kBounded;
    }

private:
    static std::size_t StepsHeld(const Frame& frame) {
        return frame.moves.capacity() * sizeof(SearchStep);
    }

    // Takes back the moves of every frame below the top, which stay for
    // the next run.
    void Pause(GameContext& ctx) {
        for (std::size_t i = stack_.size() - 1; i-- > 0;) TakeBack(ctx, stack_[i].applied);
    }

    // Takes back every move and ends the search: nothing was left to find,
    // or no room is left to remember what it finds.
    void Stop(GameContext& ctx) {
        Pause(ctx);
        stack_.clear();
        full_ = true;
    }

    MoveOrder order_;
    const SafeHome& safe_;
    PileSymmetry symmetry_;
    const SolveLimits& limits_;
    bool wasteReach_;
    SeenPositions seen_;
    std::size_t lineBytes_;
    std::size_t deepest_;
    std::vector<Frame> stack_;
    std::size_t stepBytes_ = 0;  // held by the lists of steps on the stack
    bool started_ = false;
    bool whole_ = true;  // no step was left out anywhere
    bool full_ = false;  // stopped before its end: a win, or no room left
};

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

bool SolverSearches(const GameContext& ctx) {
    return PlaysPurely(ctx) || SearchesByCommands(ctx);
}

SolveResult Solve(GameContext& ctx, const SolveLimits& limits) {
    SolveResult result;
    result.hiddenCardsKnown = AnyCardHidden(ctx);
    if (!PlaysPurely(ctx)) {
        if (!SearchesByCommands(ctx)) {
            result.searchable = false;
            return result;
        }
        const bool hidden = result.hiddenCardsKnown;
        result = SolveByCommands(ctx, limits);
        result.hiddenCardsKnown = hidden;
        return result;
    }
    if (IsGameComplete(ctx)) {
        result.verdict = Verdict::kWinnable;
        return result;
    }
    const PileSymmetry symmetry = SymmetryOf(ctx);
    const TableauBuilds builds(ctx, symmetry);
    const SafeHome safe(ctx, builds);
    const bool wasteReach = WasteReachApplies(ctx);
    // A hasty search where the tableau's builds are known: first where the
    // stock deals onto the piles or several cards a press, whose cards come
    // into play late, second elsewhere (measured on Klondike by one and by
    // three cards, Spider and FreeCell).
    const bool lateStock = ctx.rules[rule::kHasStock] == 1 &&
                           (symmetry.stockDealsByPlace || ctx.rules[rule::kCardsPerPress] > 1);
    // There, quick tries come first: a hasty search in each order, as
    // listed and shuffled, with a small budget. A deal one order wanders
    // in, another often wins at once.
    if (lateStock && builds.Known()) {
        std::vector<OrderWeights> tried;
        for (unsigned seed = 0; seed < kQuickShuffles; ++seed) {
            for (OrderWeights weights : kOrderWeights) {
                weights.hasty = true;
                weights.shuffle = seed;
                const MoveOrder order(ctx, builds, weights);
                if (std::find(tried.begin(), tried.end(), order.Weights()) != tried.end()) continue;
                tried.push_back(order.Weights());
                OrderedSearch quick(order, safe, symmetry, limits, wasteReach);
                const SearchEnd end = quick.Run(ctx, ShareOf(limits, kQuickShare), result);
                if (end == SearchEnd::kWon) {
                    result.verdict = Verdict::kWinnable;
                    return result;
                }
                if (end == SearchEnd::kCancelled) return result;
            }
        }
    }
    // The first order, the best on most deals, and then each other order
    // get an eighth of the usual bound; the first order then goes on from
    // where it stopped with the rest, so that a deal that cannot be won is
    // still searched through. An order whose weights all mean nothing in
    // this game, or that repeats another, is left out.
    std::vector<std::shared_ptr<OrderedSearch>> runs;
    const auto hasWeights = [&runs](const OrderWeights& weights) {
        return std::any_of(runs.begin(), runs.end(),
                           [&](const auto& run) { return run->Order().Weights() == weights; });
    };
    const auto add = [&](const MoveOrder& order) {
        runs.push_back(std::make_shared<OrderedSearch>(order, safe, symmetry, limits, wasteReach));
    };
    for (const OrderWeights& weights : kOrderWeights) {
        if (runs.size() == (lateStock ? 0 : 1) && builds.Known())
            add(MoveOrder(ctx, builds, OrderWeights{.hasty = true}));
        const MoveOrder order(ctx, builds, weights);
        const bool plain = order.Weights() == OrderWeights{0, 0};
        const bool anyWhole = std::any_of(runs.begin(), runs.end(), [](const auto& run) {
            return !run->Order().Weights().hasty;
        });
        if ((!plain || !anyWhole) && !hasWeights(order.Weights())) add(order);
    }
    const bool hastyFirst = runs.front()->Order().Weights().hasty;
    const auto wholeOrders = std::count_if(
        runs.begin(), runs.end(), [](const auto& run) { return !run->Order().Weights().hasty; });
    // From this run on, each gets all the positions left: the first whole
    // order again, where there are others, or else the first whole order.
    std::size_t rest = runs.size();
    if (wholeOrders > 1)
        runs.push_back(runs[hastyFirst ? 1 : 0]);
    else
        rest = hastyFirst ? 1 : 0;
    // A whole search too deep for its memory leaves positions over: the
    // hasty search, which keeps nearer the top, goes on with them.
    if (hastyFirst) runs.push_back(runs.front());
    for (std::size_t i = 0; i < runs.size(); ++i) {
        const std::int64_t budget =
            i >= rest ? limits.maxPositions - result.positions : ShareOf(limits, kOrderShare);
        // Each search's memory goes once it has no run to come.
        const std::shared_ptr<OrderedSearch> run = std::move(runs[i]);
        switch (run->Run(ctx, budget, result)) {
            case SearchEnd::kWon:
                result.verdict = Verdict::kWinnable;
                return result;
            case SearchEnd::kExhausted:
                result.verdict = Verdict::kUnwinnable;
                return result;
            case SearchEnd::kCancelled:
                return result;
            case SearchEnd::kBounded:
                break;
        }
    }
    return result;
}

}  // namespace vis
