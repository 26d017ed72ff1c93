#include "solver/command_search.h"

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "engine/family_play_hooks.h"
#include "engine/play_commands.h"
#include "engine/saved_play.h"
#include "engine/table_moves.h"
#include "model/families.h"
#include "model/rule_index.h"
#include "solver/digest_mix.h"
#include "solver/position_copy.h"
#include "solver/seen_positions.h"

namespace vis {

namespace {

// Deeper lines are cut: the search goes on elsewhere.
constexpr int kDeepestLine = 2000;
// Positions between two looks at the cancel flag.
constexpr std::int64_t kCancelCheckEvery = 256;

// Every pile with its faces, the counters and the rules: a deal may change
// some of its rules as it goes.
std::uint64_t KeyOf(const GameContext& ctx) {
    std::uint64_t key = kDigestSpread;
    const auto add = [&key](std::uint64_t value) { key = (key ^ value) * kDigestSpread; };
    const auto addPile = [&](const std::string& pile) {
        const int count = CardCount(pile);
        for (int i = 0; i < count; ++i) {
            const CardNumber card = CardAt(pile, i);
            add(static_cast<std::uint64_t>(card + 256) * 2 +
                (card > 0 && ctx.deck.IsFaceUp(card) ? 1 : 0));
        }
        key = MixDigest(key ^ static_cast<std::uint64_t>(count + 1));
    };
    for (const std::string& pile : ctx.piles.mazzo) addPile(pile);
    for (const std::string& pile : ctx.piles.dest) addPile(pile);
    for (const std::string& pile : ctx.piles.fila) addPile(pile);
    for (const std::string& pile : ctx.piles.appogg) addPile(pile);
    add(static_cast<std::uint64_t>(ctx.game.passNumber) << 48 |
        static_cast<std::uint64_t>(ctx.game.fillCounter) << 32 |
        static_cast<std::uint64_t>(ctx.game.attemptCounter) << 16 |
        static_cast<std::uint64_t>(ctx.game.dealCounter));
    for (int i = 0; i < rule::kRuleCount; ++i)
        add(static_cast<std::uint64_t>(ctx.rules[i] + 40000));
    // Where a score wins, the score so far is part of the position.
    if (ctx.rules[rule::kWinningScore] != 0)
        add(std::hash<std::string>{}(ctx.state.Get(field::kScore)));
    return MixDigest(key);
}

bool IsStep(const GameContext& ctx, const PlayCommand& command) {
    switch (command.verb) {
        case PlayVerb::kMove:
        case PlayVerb::kStock:
        case PlayVerb::kFlip:
            return true;
        case PlayVerb::kPress:
            // Taking a card out of the selection only goes back.
            return FindCard(ctx.piles.dest[0], command.card) < 0;
        default:
            // A right press sends a card where one of the moves takes it.
            return false;
    }
}

enum class End { kWon, kExhausted, kBounded, kCancelled };

class CommandSearch {
public:
    CommandSearch(GameContext& ctx, const SolveLimits& limits, SolveResult& result)
        : ctx_(ctx), limits_(limits), result_(result), seen_(limits.maxMemoryBytes / 2) {
        ctx_.recorder = &end_;
    }

    End From(int depth) {
        switch (seen_.Insert(KeyOf(ctx_))) {
            case SeenPositions::Insertion::kSeen:
                return End::kExhausted;
            case SeenPositions::Insertion::kFull:
                return End::kBounded;
            case SeenPositions::Insertion::kNew:
                break;
        }
        if (++result_.positions > limits_.maxPositions) return End::kBounded;
        if (limits_.cancel && result_.positions % kCancelCheckEvery == 0 &&
            limits_.cancel->load(std::memory_order_relaxed))
            return End::kCancelled;
        if (depth >= kDeepestLine) return End::kBounded;
        const std::vector<PlayCommand> commands = LegalCommands(ctx_);
        // Kept off the stack: a line may be long.
        if (states_.size() <= static_cast<std::size_t>(depth)) states_.emplace_back();
        SavedPlay& before = states_[static_cast<std::size_t>(depth)];
        before.Keep(ctx_);
        End end = End::kExhausted;
        for (const PlayCommand& command : commands) {
            if (!IsStep(ctx_, command)) continue;
            end_.Forget();
            const bool made = CarryOutCommand(ctx_, play_, command);
            if (made && end_.Won()) {
                result_.commands.push_back(command);
                return End::kWon;
            }
            if (!made) continue;
            const End below = From(depth + 1);
            if (below == End::kWon) {
                result_.commands.insert(result_.commands.begin(), command);
                return End::kWon;
            }
            if (below == End::kCancelled) return below;
            if (below == End::kBounded) end = End::kBounded;
            before.PutBack(ctx_);
        }
        return end;
    }

private:
    GameContext& ctx_;
    const SolveLimits& limits_;
    SolveResult& result_;
    SeenPositions seen_;
    // One a step of the line; a deque keeps them in place as it grows.
    std::deque<SavedPlay> states_;
    GameEndNoted end_;
    FamilyPlayHooks play_;
};

}  // namespace

bool SearchesByCommands(const GameContext& ctx) {
    return !PlaysPurely(ctx) && !TraitsOf(ctx.rules[rule::kFamily]).memoryGame;
}

SolveResult SolveByCommands(const GameContext& ctx, const SolveLimits& limits) {
    SolveResult result;
    PositionCopy copy(ctx);
    GameContext& own = copy.Ctx();
    // The line makes every move itself, as "Finish it for me" plays it.
    own.game.autoplaySwitch = false;
    CommandSearch search(own, limits, result);
    switch (search.From(0)) {
        case End::kWon:
            result.verdict = Verdict::kWinnable;
            break;
        case End::kExhausted:
            result.verdict = Verdict::kUnwinnable;
            break;
        case End::kBounded:
        case End::kCancelled:
            result.commands.clear();
            break;
    }
    return result;
}

}  // namespace vis
