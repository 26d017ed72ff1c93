#include "solver/selection_hint.h"

#include <algorithm>

#include "engine/play_commands.h"
#include "engine/selection_play.h"
#include "engine/selection_rules.h"
#include "model/pile_counts.h"

namespace vis {

namespace {

// No family asks for more cards at once.
constexpr std::size_t kMostCardsInASet = 4;
// Judgements tried before the search gives up: sums of many small cards
// stay open long.
constexpr int kMostJudgements = 100'000;

// The face-up cards a press would select: those the pointer reaches (the
// top of the waste, not the cards under it).
std::vector<CardNumber> SelectableCards(const GameContext& ctx) {
    std::vector<CardNumber> cards;
    for (const PlayCommand& command : LegalCommands(ctx))
        if (command.verb == PlayVerb::kPress && ctx.deck.IsFaceUp(command.card) &&
            std::find(cards.begin(), cards.end(), command.card) == cards.end())
            cards.push_back(command.card);
    return cards;
}

bool Extend(const GameContext& ctx, const std::vector<CardNumber>& candidates,
            std::vector<CardNumber>& set, int& judgements) {
    for (const CardNumber card : candidates) {
        if (std::find(set.begin(), set.end(), card) != set.end()) continue;
        if (++judgements > kMostJudgements) return false;
        set.push_back(card);
        const SelectionVerdict verdict = JudgeSelection(ctx, set);
        if (verdict == SelectionVerdict::kComplete) return true;
        if (verdict == SelectionVerdict::kOpen && set.size() < kMostCardsInASet &&
            Extend(ctx, candidates, set, judgements))
            return true;
        set.pop_back();
    }
    return false;
}

}  // namespace

std::optional<std::vector<CardNumber>> CompleteSelection(const GameContext& ctx) {
    const std::vector<CardNumber> candidates = SelectableCards(ctx);
    std::vector<CardNumber> set;
    int judgements = 0;
    if (Extend(ctx, candidates, set, judgements)) return set;
    return std::nullopt;
}

}  // namespace vis
