// How many tableau piles, foundations and reserves the game in play uses: the deal,
// the rules and the layout all count them the same way.
#pragma once

#include <algorithm>

#include "model/game_context.h"
#include "model/rule_index.h"

namespace vis {

// Inline, as the move rules count the piles on every question.

// The number of tableau piles the game uses (rule 300, kept within 0-28).
inline int UsedTableauPiles(const GameContext& ctx) {
    return std::clamp<int>(ctx.rules[rule::kTableauCount], 0, kFilaPileCount);
}
inline int UsedFoundations(const GameContext& ctx) {
    return std::clamp<int>(ctx.rules[rule::kFoundationCount], 0, kDestPileCount);
}
// Reserves the game uses (rule 301, kept within 0-8).
inline int UsedReserves(const GameContext& ctx) {
    return std::clamp<int>(ctx.rules[rule::kReserveCount], 0, kAppoggPileCount);
}

}  // namespace vis
